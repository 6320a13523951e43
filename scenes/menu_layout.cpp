// Layout of the menus of the game scene. Interface units: the canvas is 180 x 270 with its
// origin in the middle and y upwards. Picture pixels are drawn one unit each (icons, stars,
// slimes, the logo); buttons and panels are nine-slices of the button sheet at half a unit
// per pixel. Texts use the system font at 7 units a line (14 for headings), which the
// default 616 x 924 screen draws at whole multiples of the pixel font.
//
// Screen plan: a header band at the top (back button, title, star count), the board in the
// middle, and the bar of popup buttons (slime, colours, options) along the bottom of every
// menu board. The play's room stays visible behind the boards through a dimming veil.
#include "scenes/menu_layout.h"

#include <string>

#include "core/game_materials.h"
#include "engine/callback.h"
#include "engine/canvas.h"
#include "engine/object.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "engine/ui_button.h"
#include "engine/ui_image.h"
#include "engine/ui_scroll_view.h"
#include "engine/ui_slider.h"
#include "engine/ui_text.h"
#include "present/bitmap_font.h"
#include "present/init_text.h"
#include "progress/global.h"
#include "progress/settings_data.h"
#include "ui/credit_panel.h"
#include "scenes/play_layout.h"
#include "scenes/scene_layouts.h"
#include "ui/button_content_slider.h"
#include "ui/category_select_board.h"
#include "ui/clear_board.h"
#include "ui/color_edit_board.h"
#include "ui/content_rect.h"
#include "ui/key_board.h"
#include "ui/menu_focus.h"
#include "ui/menu_panel.h"
#include "ui/menu_world_hooks.h"
#include "ui/message_panel.h"
#include "ui/obj_anime.h"
#include "ui/on_enable_effector.h"
#include "ui/option_board.h"
#include "ui/pause_panel.h"
#include "ui/popup_panel.h"
#include "ui/secret_info.h"
#include "ui/sliced_image.h"
#include "ui/slider_view.h"
#include "ui/slime_select_board.h"
#include "ui/stage_detail_board.h"
#include "ui/stage_select_board.h"
#include "ui/star_board.h"
#include "ui/star_row.h"
#include "present/texts.h"
#include "ui/title_board.h"
#include "world/world_manager.h"

namespace gw {
namespace {

using engine::Callback;
using engine::Object;
using engine::Scene;
using engine::UiText;
using engine::Vec2;

constexpr float kFont = 7.0f;
constexpr float kFontBig = 14.0f;
constexpr float kScreenW = 182.0f;  // a unit over the canvas on each side, so no seam shows
constexpr float kScreenH = 272.0f;
// The popup grids are drawn half again as large as their spacing says, for thumbs.
constexpr float kGridScale = 1.5f;
// The top 20 units belong to the advertising banner; the boards' headers sit below it.
constexpr float kBannerBottom = 115.0f;
constexpr float kHeaderY = kBannerBottom - 14.0f;

// Cells of the interface sheets.
enum Icon { ICON_BACK = 0, ICON_PAUSE = 1, ICON_OPTION = 2, ICON_SLIME = 3, ICON_COLOR = 4, ICON_SHARE = 5,
            ICON_PLAY = 6, ICON_PREV = 7, ICON_NEXT = 8, ICON_CLOSE = 9, ICON_VIDEO = 11, ICON_MUSIC = 12,
            ICON_SOUND = 13, ICON_STAR = 15, ICON_LANGUAGE = 17, ICON_DELETE = 18 };
enum ButtonCell { CELL_FILLED = 0, CELL_FRAME = 1, CELL_RAISED = 2 };

engine::Material* Back() { return GameMaterials::UiBack(); }
engine::Material* Front() { return GameMaterials::UiFront(); }
engine::Material* Accent() { return GameMaterials::UiAccent(); }

const engine::Sprite* Cell(const char* sheet, int i) {
  const auto& s = engine::LoadSprites(sheet);
  return i >= 0 && i < static_cast<int>(s.size()) ? s[static_cast<size_t>(i)] : nullptr;
}

Object* Obj(Scene& scene, Object* parent, const char* name, Vec2 pos = {}) {
  Object* o = scene.CreateObject(name, parent);
  o->SetLocalPosition({pos.x, pos.y, 0});
  return o;
}

UiText* Text(Scene& scene, Object* parent, const char* name, Vec2 pos, Vec2 size, float fontSize,
             engine::Material* material, const std::string& text = {},
             UiText::Align align = UiText::Align::Center) {
  Object* o = Obj(scene, parent, name, pos);
  auto* t = o->AddComponent<UiText>();
  t->size = size;
  t->fontSize = fontSize;
  t->material = material;
  t->align = align;
  if (align == UiText::Align::Left) t->pivot = {0, 0.5f};
  if (align == UiText::Align::Right) t->pivot = {1, 0.5f};
  t->text = text;
  return t;
}

// A label in the run's language.
UiText* Label(Scene& scene, Object* parent, const char* name, Vec2 pos, Vec2 size, float fontSize,
              engine::Material* material, TextId text) {
  return Text(scene, parent, name, pos, size, fontSize, material, Tx(text));
}

engine::UiImage* Image(Scene& scene, Object* parent, const char* name, Vec2 pos, const engine::Sprite* sprite,
                       Vec2 size, engine::Material* material) {
  Object* o = Obj(scene, parent, name, pos);
  auto* img = o->AddComponent<engine::UiImage>();
  img->sprite = sprite;
  img->size = size;
  img->material = material;
  img->raycastTarget = false;
  return img;
}

// A flat rectangle (no picture) in a material, at an opacity.
engine::UiImage* Fill(Scene& scene, Object* parent, const char* name, Vec2 pos, Vec2 size, engine::Material* material,
                      float alpha, bool catchesTouches) {
  engine::UiImage* img = Image(scene, parent, name, pos, nullptr, size, material);
  img->color.a = alpha;
  img->raycastTarget = catchesTouches;
  return img;
}

// A nine-slice of the button sheet.
SlicedImage* Slice(Scene& scene, Object* parent, const char* name, Vec2 pos, Vec2 size, int cell,
                   engine::Material* material) {
  Object* o = Obj(scene, parent, name, pos);
  return SlicedImage::Create(o, Cell("Sprites/UI/button", cell), 8, 0.5f, size, material);
}

// A panel: a back-coloured plate with a front-coloured rim. The plate is the panel's image.
engine::UiImage* Panel(Scene& scene, Object* parent, const char* name, Vec2 pos, Vec2 size, float alpha = 1.0f) {
  Object* o = Obj(scene, parent, name, pos);
  SlicedImage* plate = SlicedImage::Create(o, Cell("Sprites/UI/button", CELL_FILLED), 8, 0.5f, size, Back());
  plate->SetOpacity(alpha);
  auto* img = o->AddComponent<engine::UiImage>();
  img->size = size;
  img->color.a = 0;
  img->raycastTarget = true;
  Slice(scene, o, "Rim", {}, size, CELL_FRAME, Front());
  return img;
}

void PopIn(Object* o, float delay, float time) {
  auto* e = o->AddComponent<OnEnableEffector>();
  e->EFFECT_TYPE = OnEnableEffector::SCALE_XY_NYON;
  e->DELAY_TIME = delay;
  e->ACTION_TIME = time;
}

struct Btn {
  engine::UiButton* button = nullptr;
  SlicedImage* face = nullptr;
  UiText* label = nullptr;
  Object* content = nullptr;
};

// A raised button: the face in the front colour, the label and icon in the back colour; the
// content sinks a unit while the button is held. An icon stands alone in the middle, or at
// the left of a label; kLater marks a label that its board fills in.
const std::string kLater = " ";
Btn Button(Scene& scene, Object* parent, const char* name, Vec2 pos, Vec2 size, const std::string& text,
           int icon = -1, float fontSize = kFont, engine::Material* face = nullptr) {
  Btn b;
  Object* o = Obj(scene, parent, name, pos);
  auto* hit = o->AddComponent<engine::UiImage>();
  hit->size = size;
  hit->color.a = 0;
  b.face = Slice(scene, o, "Face", {}, size, CELL_RAISED, face ? face : Front());
  b.content = Obj(scene, o, "Content");
  float textX = 0;
  if (icon >= 0) {
    const bool alone = text.empty();
    const float ix = alone ? 0 : -size.x * 0.5f + 12;
    Image(scene, b.content, "Icon", {ix, 0.5f}, Cell("Sprites/UI/icons", icon), {16, 16}, Back());
    if (!alone) textX = 8;
  }
  b.label = Text(scene, b.content, "Label", {textX, 0.5f}, {size.x - 6, size.y}, fontSize, Back(),
                 text == kLater ? std::string() : text);
  b.button = o->AddComponent<engine::UiButton>();
  auto* slider = o->AddComponent<ButtonContentSlider>();
  slider->CONTENT = b.content;
  b.button->onDown = Callback::To<&ButtonContentSlider::ButtonDown>(slider);
  b.button->onUp = Callback::To<&ButtonContentSlider::ButtonUp>(slider);
  return b;
}

// A small mark in the accent colour with its word in the back colour (the text and its
// plate are one object, shown and hidden together).
UiText* Badge(Scene& scene, Object* parent, const char* name, Vec2 pos, Vec2 size, const std::string& text) {
  Object* o = Obj(scene, parent, name, pos);
  auto* plate = o->AddComponent<engine::UiImage>();
  plate->size = size;
  plate->material = Accent();
  plate->raycastTarget = false;
  auto* t = o->AddComponent<UiText>();
  t->size = size;
  t->fontSize = kFont;
  t->material = Back();
  t->text = text;
  return t;
}

template <auto Method, class T>
void OnClick(const Btn& b, T* target) {
  b.button->onClick = Callback::To<Method>(target);
}

// A row of star frames with bodies (StarBoard) at 16 units a star.
StarBoard* BuildStarBoard(Scene& scene, Object* parent, const char* name, Vec2 pos) {
  Object* o = Obj(scene, parent, name, pos);
  auto* board = o->AddComponent<StarBoard>();
  board->LIST_IMG_FRAME.push_back(Image(scene, o, "Frame", {}, Cell("Sprites/UI/star", 0), {16, 16}, Front()));
  board->LIST_IMG_BODY.push_back(Image(scene, o, "Body", {}, Cell("Sprites/UI/star", 1), {16, 16}, Accent()));
  return board;
}

// A closed canvas root: built inactive, so that no component wakes before it is wired.
Object* CanvasRoot(Scene& scene, const char* name, int order) {
  Object* o = scene.CreateObject(name);
  o->SetActive(false);
  o->AddComponent<engine::Canvas>()->sortingOrder = order;
  return o;
}

// The band under a board's header: opaque, so that the header reads whatever the room holds.
void HeaderBand(Scene& scene, Object* parent) {
  Fill(scene, parent, "HeaderBack", {0, kHeaderY + 4}, {kScreenW, 44}, Back(), 1, false);
}

// The header of a board: the back button at the top left and the title.
void Header(Scene& scene, Object* parent, MenuPanel* menu, TextId title) {
  HeaderBand(scene, parent);
  Btn back = Button(scene, parent, "BtnBack", {-72, kHeaderY}, {30, 24}, "", ICON_BACK);
  OnClick<&MenuPanel::ButtonBack>(back, menu);
  Label(scene, parent, "TxtTitle", {8, kHeaderY + 2}, {120, 10}, kFont, Front(), title);
}

// ------------------------------------------------------------------ the menu boards

TitleBoard* BuildTitle(Scene& scene, Object* boards, MenuPanel* menu, MenuFocus* focus) {
  Object* o = Obj(scene, boards, "TitleBoard");
  auto* title = o->AddComponent<TitleBoard>();
  title->MENU_PANEL = menu;
  // The logo: GOOP over WELL, 32 units a letter, on a plate of its own so that no block of
  // the room behind shows through it; the star ratio sits on the plate's foot.
  Panel(scene, o, "LogoPlate", {0, 51}, {146, 98});
  Object* logo = Obj(scene, o, "Logo", {0, 62});
  const int cells[8] = {0, 1, 2, 3, 4, 5, 6, 7};
  for (int i = 0; i < 8; ++i) {
    const float x = -48.0f + 32.0f * static_cast<float>(i % 4);
    const float y = i < 4 ? 18.0f : -16.0f;
    title->LIST_IMG_LOGO.push_back(Image(scene, logo, "Letter", {x, y}, Cell("Sprites/UI/logo", cells[i]), {32, 32},
                                         i < 4 ? Front() : Accent()));
  }
  // Two twinkling stars beside the logo, on the logo's beat.
  const auto& twinkle = engine::LoadSprites("Sprites/Trap/star");
  for (int k = 0; k < 2; ++k) {
    Object* a = Obj(scene, logo, "Twinkle", k == 0 ? Vec2{-78, 36} : Vec2{78, -34});
    auto* anime = a->AddComponent<ObjAnime>();
    for (size_t f = 0; f < twinkle.size(); ++f)
      anime->LIST_OBJ.push_back(&Image(scene, a, "Frame", {}, twinkle[f], {16, 16}, Accent())->GetObject());
    title->LIST_OBJ_ANIME.push_back(anime);
  }
  title->TXT_STAR_RATIO = Text(scene, o, "TxtStarRatio", {0, 14}, {120, 16}, kFontBig, Accent());
  title->TXT_STAR_RATIO->GetObject().SetActive(false);

  Btn start = Button(scene, o, "BtnStart", {0, -42}, {112, 30}, Tx(TextId::START), ICON_PLAY);
  OnClick<&TitleBoard::ButtonStart>(start, title);
  PopIn(&start.button->GetObject(), 0.2f, 0.35f);
  focus->BTN_TITLE_START = start.button;

  // The version bobs with the pulse around its anchor's 48 units.
  Object* versionAnchor = Obj(scene, o, "VersionAnchor", {0, -86 - TitleBoard::VERSION_BASE_Y});
  Fill(scene, versionAnchor, "VersionBack", {0, TitleBoard::VERSION_BASE_Y}, {48, 12}, Back(), 1, false);
  title->TXT_VERSION = Text(scene, versionAnchor, "TxtVersion", {0, TitleBoard::VERSION_BASE_Y}, {100, 10}, kFont,
                            Front());

  // The developer's switch: an unmarked corner, not on the keyboard's round.
  Object* dbg = Obj(scene, o, "BtnDebugSwitch", {-80, 125});
  auto* dbgHit = dbg->AddComponent<engine::UiImage>();
  dbgHit->size = {20, 20};
  dbgHit->color.a = 0;
  auto* dbgBtn = dbg->AddComponent<engine::UiButton>();
  dbgBtn->focusable = false;
  dbgBtn->onClick = Callback::To<&TitleBoard::ButtonDebugSwitch>(title);
  title->IMG_DEBUG_BTN = Fill(scene, dbg, "ImgDebug", {}, {6, 6}, Accent(), 1, false);
  return title;
}

// A scroll view over the board's middle with its content, whose rows stand on the
// content's bottom.
ContentRect* BuildList(Scene& scene, Object* parent, const char* name, Vec2 pos, Vec2 view, float rowsMargin,
                       Object*& rows, bool dragAnywhere = true) {
  Object* vp = Obj(scene, parent, name, pos);
  auto* img = vp->AddComponent<engine::UiImage>();
  img->size = view;
  img->color.a = 0;
  img->clipsChildren = true;
  // A drag on the list's empty parts scrolls it too (where that would not cover the bar).
  img->raycastTarget = dragAnywhere;
  auto* scroll = vp->AddComponent<engine::UiScrollView>();
  Object* content = Obj(scene, vp, "Content", {0, view.y * 0.5f});
  scroll->content = content;
  auto* rect = content->AddComponent<ContentRect>();
  rect->SCROLL_VIEW = scroll;
  rect->mWidth = view.x;
  rect->ROWS_MARGIN = rowsMargin;
  rows = Obj(scene, content, "Rows");
  rect->ROWS = rows;
  return rect;
}

CategorySelectBoard* BuildCategorySelect(Scene& scene, Object* boards, MenuPanel* menu, MessagePanel* msg) {
  Object* o = Obj(scene, boards, "CategorySelectBoard");
  auto* board = o->AddComponent<CategorySelectBoard>();
  Object* rows = nullptr;
  // The list covers the screen (its content is the screen's height, so it does not
  // scroll); the header and the bar are drawn over its ends and take their own touches.
  board->CONTENT_RECT = BuildList(scene, o, "List", {0, 0}, {180, 270}, 100, rows, false);
  rows->SetLocalPosition({-CategorySelectBoard::POS_START_X, rows->GetLocalPosition().y, 0});

  Btn b = Button(scene, rows, "CategoryButton", {CategorySelectBoard::POS_START_X, 0}, {150, 26}, "");
  b.label->SetText("");
  b.label->GetObject().SetActive(false);
  auto* btn = b.button->GetObject().AddComponent<CategorySelectButton>();
  btn->MENU_PANEL = menu;
  btn->MSG_PANEL = msg;
  btn->TXT_LABEL = Text(scene, b.content, "TxtLabel", {-68, 0.5f}, {90, 10}, kFont, Back(), "", UiText::Align::Left);
  btn->TXT_STAR = Text(scene, b.content, "TxtStar", {68, 0.5f}, {60, 10}, kFont, Back(), "", UiText::Align::Right);
  btn->TXT_NEW = Badge(scene, b.content, "TxtNew", {12, 0.5f}, {24, 11}, Tx(TextId::NEW_MARK));
  OnClick<&CategorySelectButton::ButtonAction>(b, btn);
  PopIn(&b.button->GetObject(), 0.15f, 0.3f);
  board->LIST_SELECT_BTN.push_back(btn);
  menu->LIST_CATEGORY_SELECT_BUTTON.push_back(btn);

  Header(scene, o, menu, TextId::HEADER_COURSE_SELECT);
  board->TXT_STAR_NUM = Text(scene, o, "TxtStarNum", {8, kHeaderY - 11}, {120, 10}, kFont, Front());
  return board;
}

StageSelectBoard* BuildStageSelect(Scene& scene, Object* boards, MenuPanel* menu) {
  Object* o = Obj(scene, boards, "StageSelectBoard");
  auto* board = o->AddComponent<StageSelectBoard>();
  Object* rows = nullptr;
  // The rows between the header and the bar: six whole rows, the lowest well clear of the bar.
  board->CONTENT_RECT = BuildList(scene, o, "List", {0, -5}, {180, StageSelectBoard::VIEW_ROWS * StageSelectBoard::POS_DIFF_Y},
                                  15, rows);
  rows->SetLocalPosition({-(StageSelectBoard::POS_START_X + StageSelectBoard::POS_DIFF_X), rows->GetLocalPosition().y, 0});

  Btn b = Button(scene, rows, "StageButton", {StageSelectBoard::POS_START_X, 0}, {40, 27}, "");
  b.label->GetObject().SetActive(false);
  auto* btn = b.button->GetObject().AddComponent<StageSelectButton>();
  btn->MENU_PANEL = menu;
  btn->TXT_LABEL = Text(scene, b.content, "TxtLabel", {0, 5}, {38, 10}, kFont, Back());
  // The star line as text is kept for what reads it; the pictures show it.
  btn->TXT_STAR = Text(scene, b.content, "TxtStar", {0, -6}, {38, 8}, kFont, Back());
  btn->TXT_STAR->GetObject().SetActive(false);
  Object* rowObj = Obj(scene, b.content, "StarRow", {0, -6});
  auto* row = rowObj->AddComponent<StarRow>();
  for (int k = 0; k < 4; ++k) {
    row->LIST_IMG_FRAME.push_back(Image(scene, rowObj, "Frame", {}, Cell("Sprites/UI/star", 0), {8, 8}, Back()));
    row->LIST_IMG_BODY.push_back(Image(scene, rowObj, "Body", {}, Cell("Sprites/UI/star", 1), {8, 8}, Accent()));
  }
  btn->STAR_ROW = row;
  OnClick<&StageSelectButton::ButtonAction>(b, btn);
  PopIn(&b.button->GetObject(), 0.15f, 0.3f);
  board->LIST_SELECT_BTN.push_back(btn);
  menu->LIST_STAGE_SELECT_BUTTON.push_back(btn);

  // The header over the list's top.
  HeaderBand(scene, o);
  Btn back = Button(scene, o, "BtnBack", {-72, kHeaderY}, {30, 24}, "", ICON_BACK);
  OnClick<&MenuPanel::ButtonBack>(back, menu);
  board->TXT_CATEGORY_NAME = Text(scene, o, "TxtCategoryName", {8, kHeaderY + 2}, {120, 10}, kFont, Front());
  board->TXT_STAR_NUM = Text(scene, o, "TxtStarNum", {8, kHeaderY - 9}, {120, 10}, kFont, Front());
  return board;
}

SecretInfo* BuildSecretInfo(Scene& scene, Object* parent) {
  Object* o = Obj(scene, parent, "SecretInfo", {0, 10});
  auto* info = o->AddComponent<SecretInfo>();
  Panel(scene, o, "Card", {}, {150, 160});
  Text(scene, o, "TxtGame", {0, 66}, {140, 10}, kFont, Accent(), "GOOP WELL");
  info->TXT_CLEAR_MSG = Text(scene, o, "TxtClearMsg", {0, 46}, {146, 18}, kFontBig, Front());
  info->STAR_BOARD = BuildStarBoard(scene, o, "StarBoard", {0, 24});
  info->TXT_CATEGORY_NAME = Text(scene, o, "TxtCategoryName", {0, 2}, {140, 10}, kFont, Front());
  info->TXT_STAGE_NAME = Text(scene, o, "TxtStageName", {0, -14}, {140, 18}, kFontBig, Front());
  info->TXT_CLEAR_TIME = Text(scene, o, "TxtClearTime", {0, -36}, {140, 18}, kFontBig, Accent());
  Object* bf = Obj(scene, o, "BfInfo", {0, -66});
  info->BF_INFO = bf->AddComponent<BitmapFont>(BitmapFont::FONT_3X5);
  info->BF_INFO->FONT_ALIGN = BitmapFont::CENTER;
  o->SetActive(false);
  return info;
}

ClearBoard* BuildClearBoard(Scene& scene, Object* detail, StageDetailBoard* detailBoard, MessagePanel* msg,
                            Object* common) {
  Object* o = Obj(scene, detail, "ClearBoard", {0, -25});
  auto* clear = o->AddComponent<ClearBoard>();
  clear->MSG_PANEL = msg;
  clear->IMG_CLEAR_BOARD_BACK = Panel(scene, o, "ClearBoardBack", {}, {164, 112});
  Object* group = Obj(scene, o, "GroupBoard");
  clear->GROUP_BOARD = group;
  // The rating is laid out twice as tall as it is drawn: its holder stretches it back, so
  // that the rating at half height reads at its natural size.
  Object* ratingHolder = Obj(scene, group, "Rating", {0, 40});
  ratingHolder->SetLocalScale({1, 2, 1});
  clear->TXT_MSG = Text(scene, ratingHolder, "TxtMsg", {}, {160, 16}, kFontBig, Accent());
  clear->STAR_BOARD = BuildStarBoard(scene, group, "StarBoard", {0, 20});
  // The slime stands beside the time, clear of the stars above and the button below.
  clear->IMG_SLIME = Image(scene, group, "ImgSlime", {-44, 0}, Cell("Sprites/Slime/Standard", 1), {22, 22}, Front());
  clear->TXT_CLEAR_TIME = Text(scene, group, "TxtClearTime", {14, 0}, {90, 16}, kFontBig, Front());
  clear->TXT_BEST_TIME = Text(scene, group, "TxtBestTime", {14, -13}, {90, 8}, kFont, Front());
  Btn next = Button(scene, group, "BtnNextStage", {0, -30}, {132, 24}, kLater, ICON_NEXT);
  clear->BTN_NEXT_STAGE = next.button;
  clear->TXT_BTN_NEXT_STAGE_LABEL = next.label;
  OnClick<&StageDetailBoard::ButtonNextOrBack>(next, detailBoard);
  Btn share = Button(scene, group, "BtnTweet", {62, 41}, {26, 20}, "", ICON_SHARE);
  clear->BTN_TWEET = share.button;
  OnClick<&ClearBoard::ButtonTweet>(share, clear);
  clear->TXT_SHARE_NOTICE = Text(scene, group, "TxtShareNotice", {0, -49}, {160, 8}, kFont, Accent());
  clear->TXT_SHARE_NOTICE->GetObject().SetActive(false);
  clear->IMG_FLASH = Fill(scene, o, "ImgFlash", {}, {164, 112}, Front(), 0, false);
  clear->SECRET_INFO = BuildSecretInfo(scene, o);
  clear->LIST_OBJ_HIDE_FOR_SHARE.push_back(common);
  o->SetActive(false);
  return clear;
}

StageDetailBoard* BuildStageDetail(Scene& scene, Object* boards, MenuPanel* menu, WorldManager* world,
                                   MessagePanel* msg, Object* common) {
  Object* o = Obj(scene, boards, "StageDetailBoard");
  auto* detail = o->AddComponent<StageDetailBoard>();
  detail->WORLD_MANAGER = world;
  detail->MENU_PANEL = menu;
  // The board's own plate carries all of it but the clear board, so that the share picture
  // can take it away at once.
  constexpr float kPlateY = kBannerBottom - 44;
  detail->IMG_BACK = Panel(scene, o, "ImgBack", {0, kPlateY}, {176, 84});
  Object* back = &detail->IMG_BACK->GetObject();
  Btn backBtn = Button(scene, back, "BtnBack", {-72, 30}, {30, 22}, "", ICON_BACK);
  OnClick<&MenuPanel::ButtonBack>(backBtn, menu);
  detail->TXT_CATEGORY_NAME = Text(scene, back, "TxtCategoryName", {8, 32}, {120, 10}, kFont, Front());
  detail->TXT_STAGE_NAME = Text(scene, back, "TxtStageName", {0, 4}, {100, 18}, kFontBig, Front());
  Btn prev = Button(scene, back, "BtnPrev", {-64, 4}, {28, 24}, "", ICON_PREV);
  detail->BTN_PREV = prev.button;
  OnClick<&StageDetailBoard::ButtonPrev>(prev, detail);
  Btn next = Button(scene, back, "BtnNext", {64, 4}, {28, 24}, "", ICON_NEXT);
  detail->BTN_NEXT = next.button;
  OnClick<&StageDetailBoard::ButtonNext>(next, detail);
  detail->STAR_BOARD = BuildStarBoard(scene, back, "StarBoard", {0, -24});
  detail->TXT_BEST_TIME = Text(scene, back, "TxtBestTime", {0, -37}, {120, 8}, kFont, Front());
  // The rewarded star: a video for one more star.
  Btn ad = Button(scene, back, "BtnAd", {62, -24}, {48, 22}, "+★", ICON_VIDEO, kFontBig, Accent());
  detail->BTN_AD = ad.button;
  OnClick<&StageDetailBoard::ButtonAd>(ad, detail);
  Btn play = Button(scene, back, "BtnPlay", {0, -95 - kPlateY}, {120, 26}, kLater, ICON_PLAY);
  detail->BTN_PLAY = play.button;
  detail->TXT_BTN_PLAY_LABEL = play.label;
  OnClick<&StageDetailBoard::ButtonPlayWithSe>(play, detail);
  // The clear board hides the button while it is open; the group is there when the stage has a demo.
  detail->DEMO_GROUP = Obj(scene, back, "DemoGroup", {0, -66 - kPlateY});
  Btn demo = Button(scene, detail->DEMO_GROUP, "BtnDemo", {}, {80, 20}, Tx(TextId::DEMO), ICON_PLAY);
  OnClick<&StageDetailBoard::ButtonDemo>(demo, detail);
  PopIn(&play.button->GetObject(), 0.2f, 0.3f);
  detail->CLEAR_BOARD = BuildClearBoard(scene, o, detail, msg, common);
  detail->CLEAR_BOARD->IMG_STAGE_DETAIL_BACK = detail->IMG_BACK;
  // The clear board leads on with its own button: the board's play button waits under it.
  detail->CLEAR_BOARD->LIST_OBJ_HIDE_WHILE_OPEN.push_back(&play.button->GetObject());
  detail->CLEAR_BOARD->LIST_OBJ_HIDE_WHILE_OPEN.push_back(&demo.button->GetObject());
  return detail;
}

// The bar of popup buttons along the bottom of every menu board.
void BuildCommon(Scene& scene, Object* common, PopupPanel* popup) {
  Fill(scene, common, "Veil", {}, {kScreenW, kScreenH}, Back(), 0.55f, false);
  Object* bar = Obj(scene, common, "Bar", {0, -120});
  Fill(scene, bar, "BarBack", {0, -2}, {kScreenW, 30}, Back(), 0.6f, false);
  Btn slime = Button(scene, bar, "BtnSlime", {-50, 0}, {36, 24}, "", ICON_SLIME);
  OnClick<&PopupPanel::ButtonSlimeSelect>(slime, popup);
  Btn color = Button(scene, bar, "BtnColor", {0, 0}, {36, 24}, "", ICON_COLOR);
  OnClick<&PopupPanel::ButtonColorEdit>(color, popup);
  Btn option = Button(scene, bar, "BtnOption", {50, 0}, {36, 24}, "", ICON_OPTION);
  OnClick<&PopupPanel::ButtonOption>(option, popup);
}

// ------------------------------------------------------------------ pause and messages

PausePanel* BuildPause(Scene& scene, Object* canvas, MenuPanel* menu, WorldManager* world) {
  Object* o = Obj(scene, canvas, "PausePanel");
  auto* pause = o->AddComponent<PausePanel>();
  pause->MENU_PANEL = menu;
  pause->WORLD_MANAGER = world;
  // In the room's top-right corner, clear of the banner and the pad.
  Btn btnPause = Button(scene, o, "BtnPause", {77, kBannerBottom - 14}, {24, 20}, "", ICON_PAUSE);
  pause->BTN_PAUSE = btnPause.button;
  OnClick<&PausePanel::OpenClosePausePanel>(btnPause, pause);

  Object* content = Obj(scene, o, "Content");
  pause->CONTENT = content;
  Fill(scene, content, "Veil", {}, {kScreenW, kScreenH}, Back(), 0.7f, true);
  Object* box = &Panel(scene, content, "Box", {0, 4}, {152, 156})->GetObject();
  PopIn(box, 0, 0.25f);
  Label(scene, box, "TxtTitle", {0, 62}, {140, 18}, kFontBig, Front(), TextId::PAUSE_TITLE);
  pause->STAR_BOARD = BuildStarBoard(scene, box, "StarBoard", {0, 40});
  Btn resume = Button(scene, box, "BtnResume", {0, 14}, {128, 24}, kLater, ICON_PLAY);
  pause->BTN_RESUME = resume.button;
  pause->TXT_BTN_RESUME_LABEL = resume.label;
  OnClick<&PausePanel::ButtonResume>(resume, pause);
  Btn back = Button(scene, box, "BtnBack", {0, -16}, {128, 24}, kLater, ICON_BACK);
  pause->TXT_BTN_BACK_LABEL = back.label;
  OnClick<&PausePanel::ButtonBack>(back, pause);
  Btn ad = Button(scene, box, "BtnAd", {0, -52}, {136, 32}, kLater, ICON_VIDEO, kFont, Accent());
  pause->BTN_AD = ad.button;
  pause->TXT_BTN_AD_LABEL = ad.label;
  OnClick<&PausePanel::ButtonAd>(ad, pause);
  content->SetActive(false);
  o->SetActive(false);
  return pause;
}

MessagePanel* BuildMessage(Scene& scene, Object* canvas, WorldManager* world) {
  Object* o = Obj(scene, canvas, "MessagePanel");
  auto* msg = o->AddComponent<MessagePanel>();
  msg->WORLD_MANAGER = world;
  // A touch anywhere beside the button lands on this veil.
  Object* touch = Obj(scene, o, "TouchArea");
  auto* veil = touch->AddComponent<engine::UiImage>();
  veil->size = {kScreenW, kScreenH};
  veil->material = Back();
  veil->color.a = 0.6f;
  auto* touchBtn = touch->AddComponent<engine::UiButton>();
  touchBtn->focusable = false;
  touchBtn->onClick = Callback::To<&MessagePanel::PanelTouchAction>(msg);
  Object* box = Obj(scene, o, "Box", {0, 8});
  PopIn(box, 0, 0.2f);
  Panel(scene, box, "Plate", {}, {164, 88})->raycastTarget = false;
  msg->TXT_MSG = Text(scene, box, "TxtMsg", {0, 16}, {156, 30}, kFont, Front());
  Btn ok = Button(scene, box, "BtnOk", {0, -24}, {104, 26}, "OK");
  msg->BTN_OK = ok.button;
  msg->TXT_BTN_LABEL = ok.label;
  OnClick<&MessagePanel::ButtonOk>(ok, msg);
  o->SetActive(false);
  return msg;
}

// ------------------------------------------------------------------ popups

// A popup board's plate, title and close button.
Object* PopupBoard(Scene& scene, Object* parent, const char* name, TextId title, Btn& close) {
  Object* o = Obj(scene, parent, name);
  PopIn(o, 0, 0.2f);
  Panel(scene, o, "Plate", {0, -3}, {174, 230});
  Label(scene, o, "TxtTitle", {0, 98}, {120, 18}, kFontBig, Front(), title);
  close = Button(scene, o, "BtnClose", {70, 98}, {26, 22}, "", ICON_CLOSE);
  return o;
}

SlimeSelectBoard* BuildSlimeSelect(Scene& scene, Object* parent, PopupPanel* popup, MessagePanel* msg,
                                   WorldManager* world) {
  Btn close;
  Object* o = PopupBoard(scene, parent, "SlimeSelectBoard", TextId::BOARD_SLIME, close);
  OnClick<&PopupPanel::ButtonClose>(close, popup);
  auto* board = o->AddComponent<SlimeSelectBoard>();
  board->WORLD_MANAGER = world;
  board->IMG_SLIME = Image(scene, o, "ImgSlime", {-52, 60}, Cell("Sprites/Slime/Standard", 1), {44, 44}, Front());
  board->TXT_STATUS = Text(scene, o, "TxtStatus", {-22, 60}, {100, 32}, kFont, Front(), "", UiText::Align::Left);
  board->TXT_TOTAL_STAR = Text(scene, o, "TxtTotalStar", {0, 30}, {120, 10}, kFont, Accent());
  Object* grid = Obj(scene, o, "Grid", {-SlimeSelectBoard::INTERVAL_X * kGridScale, 2});
  grid->SetLocalScale({kGridScale, kGridScale, 1});
  Btn b = Button(scene, grid, "SlimeButton", {}, {28, 22}, "");
  b.label->GetObject().SetActive(false);
  auto* btn = b.button->GetObject().AddComponent<SlimeSelectButton>();
  btn->MSG_PANEL = msg;
  btn->SLIME_SELECT_BOARD = board;
  btn->IMG_BUTTON = b.face;
  btn->IMG_SLIME = Image(scene, b.content, "ImgSlime", {0, 0}, Cell("Sprites/Slime/Standard", 1), {18, 18}, Back());
  btn->IMG_LOCK = Image(scene, b.content, "ImgLock", {0, 4}, Cell("Sprites/UI/lock", 0), {10, 10}, Back());
  // A locked slime's face is dimmed; the stars it needs sit on a plate of their own, in the
  // front colour, so that they read whatever the dimmed face gives behind them. The text
  // keeps an empty first line under the lock; the plate covers the second.
  {
    Object* star = Obj(scene, b.content, "TxtStar", {0, -1});
    auto* plate = star->AddComponent<engine::UiImage>();
    plate->size = {22, 7};
    plate->pivot = {0.5f, 1.1f};
    plate->material = Back();
    plate->raycastTarget = false;
    btn->TXT_STAR = star->AddComponent<UiText>();
    btn->TXT_STAR->size = {28, 12};
    btn->TXT_STAR->fontSize = kFont / kGridScale;
    btn->TXT_STAR->material = Front();
  }
  OnClick<&SlimeSelectButton::ButtonAction>(b, btn);
  board->LIST_BTN.push_back(btn);
  o->SetActive(false);
  return board;
}

ColorEditBoard* BuildColorEdit(Scene& scene, Object* parent, PopupPanel* popup, MessagePanel* msg,
                               BackCamera* backCamera) {
  Btn close;
  Object* o = PopupBoard(scene, parent, "ColorEditBoard", TextId::BOARD_COLOR, close);
  OnClick<&PopupPanel::ButtonClose>(close, popup);
  auto* board = o->AddComponent<ColorEditBoard>();
  board->OBJ_MATERIAL_BACK = GameMaterials::ObjBack();
  board->OBJ_MATERIAL_FRONT = GameMaterials::ObjFront();
  board->OBJ_MATERIAL_ACCENT = GameMaterials::ObjAccent();
  board->UI_MATERIAL_BACK = Back();
  board->UI_MATERIAL_FRONT = Front();
  board->UI_MATERIAL_ACCENT = Accent();
  board->BACK_CAMERA = backCamera;
  board->TXT_TOTAL_STAR = Text(scene, o, "TxtTotalStar", {0, 78}, {120, 10}, kFont, Accent());
  Object* grid = Obj(scene, o, "Grid", {-ColorEditBoard::INTERVAL_X * kGridScale, 50});
  grid->SetLocalScale({kGridScale, kGridScale, 1});
  // The set buttons keep their sets' own colours whatever the theme; the set numbers are
  // large, in black or white, whichever reads on the button.
  Btn b = Button(scene, grid, "ColorSetButton", {}, {28, 22}, "");
  b.face->SetMaterial(nullptr);
  b.label->material = nullptr;
  b.label->fontSize = kFontBig / kGridScale;
  b.label->size = {28, 14};
  b.label->GetObject().SetLocalPosition({0, 0, 0});
  auto* btn = b.button->GetObject().AddComponent<ColorSetButton>();
  btn->LABEL_FONT_OPEN = kFontBig / kGridScale;
  btn->LABEL_FONT_LOCKED = kFont / kGridScale;
  btn->UI_MATERIAL_BACK = Back();
  btn->UI_MATERIAL_FRONT = Front();
  btn->MSG_PANEL = msg;
  btn->COLOR_EDIT_BOARD = board;
  btn->TXT_LABEL = b.label;
  btn->IMG_BUTTON = b.face;
  btn->IMG_LOCK = Image(scene, b.content, "ImgLock", {0, 4}, Cell("Sprites/UI/lock", 0), {10, 10}, nullptr);
  OnClick<&ColorSetButton::ButtonAction>(b, btn);
  board->LIST_BTN.push_back(btn);
  // The set in use: a frame in the front colour around its button.
  Object* chosen = Obj(scene, grid, "Chosen");
  board->IMG_CHOSEN = SlicedImage::Create(chosen, Cell("Sprites/UI/button", CELL_FRAME), 8, 0.5f, {34, 28}, Front());
  o->SetActive(false);
  return board;
}

// A volume row: its icon, a large step down, the slider, the value as a number, a step up.
engine::UiSlider* VolumeRow(Scene& scene, Object* parent, const char* name, float y, int icon, Btn& down, Btn& up,
                            UiText*& value) {
  Object* row = Obj(scene, parent, name, {0, y});
  Image(scene, row, "Icon", {-72, 0}, Cell("Sprites/UI/icons", icon), {16, 16}, Front());
  down = Button(scene, row, "BtnDown", {-51, 0}, {22, 22}, "-", -1, kFontBig);
  up = Button(scene, row, "BtnUp", {70, 0}, {22, 22}, "+", -1, kFontBig);
  constexpr float kTrack = 64;
  Object* track = Obj(scene, row, "Slider", {-6, 0});
  auto* hit = track->AddComponent<engine::UiImage>();
  hit->size = {kTrack, 20};
  hit->color.a = 0;
  auto* slider = track->AddComponent<engine::UiSlider>();
  slider->minValue = 0;
  slider->maxValue = 10;
  slider->wholeNumbers = true;
  Slice(scene, track, "Groove", {}, {kTrack, 8}, CELL_FRAME, Front());
  auto* view = track->AddComponent<SliderView>();
  view->SLIDER = slider;
  view->TRACK_WIDTH = kTrack - 4;
  engine::UiImage* fill = Fill(scene, track, "Fill", {-(kTrack - 4) * 0.5f, 0}, {0, 4}, Accent(), 1, false);
  fill->pivot = {0, 0.5f};
  view->IMG_FILL = fill;
  view->KNOB = &Image(scene, track, "Knob", {}, Cell("Sprites/UI/button_small", 0), {12, 12}, Front())->GetObject();
  value = Text(scene, row, "TxtValue", {42, 0.5f}, {20, 14}, kFontBig, Front());
  return slider;
}

OptionBoard* BuildOption(Scene& scene, Object* parent, PopupPanel* popup, CreditPanel* credit, MenuFocus* focus) {
  Btn close;
  Object* o = PopupBoard(scene, parent, "OptionBoard", TextId::BOARD_OPTION, close);
  auto* board = o->AddComponent<OptionBoard>();
  board->POPUP_PANEL = popup;
  board->CREDIT_PANEL = credit;
  OnClick<&OptionBoard::ButtonClose>(close, board);
  focus->BTN_OPTION_CLOSE = close.button;
  Btn down, up;
  board->SLIDER_BGM = VolumeRow(scene, o, "RowBgm", 72, ICON_MUSIC, down, up, board->TXT_BGM_VALUE);
  board->SLIDER_BGM->onValueChanged = Callback::To<&OptionBoard::OnSliderBgmValueChanged>(board);
  OnClick<&OptionBoard::ButtonBgmDown>(down, board);
  OnClick<&OptionBoard::ButtonBgmUp>(up, board);
  board->SLIDER_SE = VolumeRow(scene, o, "RowSe", 46, ICON_SOUND, down, up, board->TXT_SE_VALUE);
  board->SLIDER_SE->onValueChanged = Callback::To<&OptionBoard::OnSliderSeValueChanged>(board);
  OnClick<&OptionBoard::ButtonSeDown>(down, board);
  OnClick<&OptionBoard::ButtonSeUp>(up, board);

  // Two buttons a row, 26 units apart.
  constexpr float kHalfX = 40, kHalfW = 78, kFullW = 158, kH = 22;
  // Each language button names its language in that language.
  Btn jpn = Button(scene, o, "BtnJapanese", {-kHalfX, 20}, {kHalfW, kH}, "にほんご");
  OnClick<&OptionBoard::ButtonJapanese>(jpn, board);
  Btn eng = Button(scene, o, "BtnEnglish", {kHalfX, 20}, {kHalfW, kH}, "ENGLISH");
  OnClick<&OptionBoard::ButtonEnglish>(eng, board);
  Btn keys = Button(scene, o, "BtnKeys", {-kHalfX, -6}, {kHalfW, kH}, Tx(TextId::OPTION_KEYS));
  OnClick<&OptionBoard::ButtonKeys>(keys, board);
  if (credit) {
    Btn creditBtn = Button(scene, o, "BtnCredit", {kHalfX, -6}, {kHalfW, kH}, Tx(TextId::OPTION_CREDIT));
    OnClick<&OptionBoard::ButtonCredit>(creditBtn, board);
  }
  Btn motion = Button(scene, o, "BtnMotion", {-kHalfX, -32}, {kHalfW, kH}, kLater);
  board->TXT_MOTION_LABEL = motion.label;
  OnClick<&OptionBoard::ButtonMotion>(motion, board);
  Btn screen = Button(scene, o, "BtnScreen", {kHalfX, -32}, {kHalfW, kH}, kLater);
  board->TXT_SCREEN_LABEL = screen.label;
  OnClick<&OptionBoard::ButtonScreen>(screen, board);
  Btn review = Button(scene, o, "BtnReview", {-kHalfX, -58}, {kHalfW, kH}, Tx(TextId::OPTION_REVIEW), ICON_STAR);
  OnClick<&OptionBoard::ButtonReview>(review, board);
  Btn watch = Button(scene, o, "BtnWatchRun", {kHalfX, -58}, {kHalfW, kH}, kLater);
  board->TXT_WATCH_LABEL = watch.label;
  OnClick<&OptionBoard::ButtonWatchRun>(watch, board);
  Btn del = Button(scene, o, "BtnDataDelete", {0, -84}, {kFullW, kH}, kLater, ICON_DELETE, kFont, Accent());
  board->TXT_DELETE_LABEL = del.label;
  OnClick<&OptionBoard::ButtonDataDeleteConfirm>(del, board);

  Object* dbg = Obj(scene, o, "DebugGroup", {0, -106});
  board->DEBUG_GROUP = dbg;
  Btn star = Button(scene, dbg, "BtnGetStar", {}, {60, 16}, "★", -1);
  OnClick<&OptionBoard::ButtonGetStar>(star, board);
  dbg->SetActive(false);
  o->SetActive(false);
  return board;
}

// The key board: a tab for each device, an action a row with its two slots, a hint, and
// the reset.
KeyBoard* BuildKeyBoard(Scene& scene, Object* parent, PopupPanel* popup) {
  Btn close;
  Object* o = PopupBoard(scene, parent, "KeyBoard", TextId::KEYS_TITLE, close);
  auto* board = o->AddComponent<KeyBoard>();
  board->POPUP_PANEL = popup;
  board->TAB_MATERIAL_ON = Accent();
  board->TAB_MATERIAL_OFF = Front();
  OnClick<&KeyBoard::ButtonClose>(close, board);
  Btn tabKeys = Button(scene, o, "BtnTabKeyboard", {-40, 72}, {78, 20}, Tx(TextId::KEYS_KEYBOARD));
  board->IMG_TAB_KEYBOARD = tabKeys.face;
  OnClick<&KeyBoard::ButtonKeyboard>(tabKeys, board);
  Btn tabPad = Button(scene, o, "BtnTabController", {40, 72}, {78, 20}, Tx(TextId::KEYS_CONTROLLER));
  board->IMG_TAB_CONTROLLER = tabPad.face;
  OnClick<&KeyBoard::ButtonController>(tabPad, board);
  const TextId names[] = {TextId::ACTION_LEFT, TextId::ACTION_RIGHT, TextId::ACTION_JUMP, TextId::ACTION_BACK};
  for (int a = 0; a < static_cast<int>(GameAction::NUM); ++a) {
    const float y = 44 - 26.0f * static_cast<float>(a);
    Text(scene, o, "TxtAction", {-81, y + 0.5f}, {44, 10}, kFont, Front(), Tx(names[a]), UiText::Align::Left);
    for (int slot = 0; slot < SettingsData::SLOT_NUM; ++slot) {
      Btn cell = Button(scene, o, "KeyCell", {slot == 0 ? -6.0f : 52.0f, y}, {54, 22}, kLater);
      auto* c = cell.button->GetObject().AddComponent<KeyCell>();
      c->KEY_BOARD = board;
      c->TXT_LABEL = cell.label;
      c->mAction = static_cast<GameAction>(a);
      c->mSlot = slot;
      OnClick<&KeyCell::ButtonAction>(cell, c);
      board->LIST_CELL.push_back(c);
    }
  }
  board->TXT_HINT = Text(scene, o, "TxtHint", {0, -62}, {160, 10}, kFont, Front());
  Btn reset = Button(scene, o, "BtnReset", {0, -88}, {120, 22}, Tx(TextId::KEYS_RESET));
  OnClick<&KeyBoard::ButtonReset>(reset, board);
  o->SetActive(false);
  return board;
}

}  // namespace

MenuParts BuildMenus(Scene& scene, const PlayParts& play, BackCamera* backCamera, MenuWorldHooks& hooks) {
  MenuParts parts;
  Object* pauseCanvas = CanvasRoot(scene, "PauseCanvas", kPauseCanvasOrder);
  Object* menuCanvas = CanvasRoot(scene, "MenuCanvas", kMenuCanvasOrder);
  Object* popupCanvas = CanvasRoot(scene, "PopupCanvas", kPopupCanvasOrder);
  Object* msgCanvas = CanvasRoot(scene, "MessageCanvas", kMessageCanvasOrder);
  Object* focusCanvas = CanvasRoot(scene, "FocusCanvas", kFocusCanvasOrder);
  Object* maskCanvas = CanvasRoot(scene, "MenuMaskCanvas", kMaskCanvasOrder);

  Object* focusObj = Obj(scene, focusCanvas, "MenuFocus");
  auto* focus = focusObj->AddComponent<MenuFocus>();
  Object* marker = Obj(scene, focusObj, "Marker");
  focus->MARKER = SlicedImage::Create(marker, Cell("Sprites/UI/button", CELL_FRAME), 8, 1.0f, {40, 30}, Accent());
  focus->MARKER->GetObject().SetActive(false);

  Object* menuObj = Obj(scene, menuCanvas, "MenuPanel");
  auto* menu = menuObj->AddComponent<MenuPanel>();
  menu->CURTAIN_PANEL = play.curtain;
  Object* popupObj = Obj(scene, popupCanvas, "PopupPanel");
  auto* popup = popupObj->AddComponent<PopupPanel>();
  MessagePanel* msg = BuildMessage(scene, msgCanvas, play.world);
  msg->POPUP_PANEL = popup;
  PausePanel* pause = BuildPause(scene, pauseCanvas, menu, play.world);
  menu->PAUSE_PANEL = pause;

  Object* common = Obj(scene, menuCanvas, "CommonBoard");
  menu->COMMON_BOARD = common;
  BuildCommon(scene, common, popup);
  Object* boards = Obj(scene, menuCanvas, "Boards");
  menu->TITLE_BOARD = BuildTitle(scene, boards, menu, focus);
  menu->CATEGORY_SELECT_BOARD = BuildCategorySelect(scene, boards, menu, msg);
  menu->STAGE_SELECT_BOARD = BuildStageSelect(scene, boards, menu);
  menu->STAGE_DETAIL_BOARD = BuildStageDetail(scene, boards, menu, play.world, msg, common);
  // The title stands ready under the first curtain; the others wait.
  menu->CATEGORY_SELECT_BOARD->GetObject().SetActive(false);
  menu->STAGE_SELECT_BOARD->GetObject().SetActive(false);
  menu->STAGE_DETAIL_BOARD->GetObject().SetActive(false);
  for (Object* b : {&menu->TITLE_BOARD->GetObject(), &menu->CATEGORY_SELECT_BOARD->GetObject(),
                    &menu->STAGE_SELECT_BOARD->GetObject(), &menu->STAGE_DETAIL_BOARD->GetObject()})
    PopIn(b, 0.12f, 0.3f);

  menu->IMG_INPUT_MASK = Fill(scene, maskCanvas, "ImgInputMask", {}, {kScreenW, kScreenH}, nullptr, 0, true);
  menu->IMG_INPUT_MASK->GetObject().SetActive(false);

  popup->IMG_PANEL_BACK = Fill(scene, popupObj, "ImgPanelBack", {}, {kScreenW, kScreenH}, Back(), 0.75f, true);
  popup->IMG_PANEL_BACK->GetObject().SetActive(false);
  popup->SLIME_SELECT_BOARD = BuildSlimeSelect(scene, popupObj, popup, msg, play.world);
  popup->COLOR_EDIT_BOARD = BuildColorEdit(scene, popupObj, popup, msg, backCamera);
  CreditPanel* credit = BuildCreditPanel(scene, popupCanvas);
  popup->OPTION_BOARD = BuildOption(scene, popupObj, popup, credit, focus);
  popup->OPTION_BOARD->STAGE_DETAIL_BOARD = menu->STAGE_DETAIL_BOARD;
  popup->KEY_BOARD = BuildKeyBoard(scene, popupObj, popup);

  focus->MENU_PANEL = menu;
  focus->POPUP_PANEL = popup;
  focus->MSG_PANEL = msg;
  focus->PAUSE_PANEL = pause;
  focus->CREDIT_PANEL = credit;
  focus->CATEGORY_SELECT_BOARD = menu->CATEGORY_SELECT_BOARD;
  focus->STAGE_SELECT_BOARD = menu->STAGE_SELECT_BOARD;
  focus->STAGE_DETAIL_BOARD = menu->STAGE_DETAIL_BOARD;
  focus->CLEAR_BOARD = menu->STAGE_DETAIL_BOARD->CLEAR_BOARD;
  focus->SLIME_SELECT_BOARD = popup->SLIME_SELECT_BOARD;
  focus->COLOR_EDIT_BOARD = popup->COLOR_EDIT_BOARD;
  if (credit)
    if (Object* closeObj = credit->GetObject().FindChild("BtnCreditClose"))
      focus->BTN_CREDIT_CLOSE = closeObj->GetComponent<engine::UiButton>();

  hooks.MENU_PANEL = menu;
  hooks.PAUSE_PANEL = pause;
  hooks.MSG_PANEL = msg;

  for (Object* c : {pauseCanvas, menuCanvas, popupCanvas, msgCanvas, focusCanvas, maskCanvas}) c->SetActive(true);
  parts.menu = menu;
  parts.popup = popup;
  parts.pause = pause;
  parts.message = msg;
  parts.focus = focus;
  return parts;
}

}  // namespace gw

// Layout of the ending scene on the 180 x 270 canvas (y up, centre 0): the message at the top,
// below it the landscape with the walking slime, and the three buttons, which wait off the
// screen on the right until they slide in. The top 20 units stay free for the banner.
#include <initializer_list>
#include <vector>

#include "core/game_materials.h"
#include "engine/camera.h"
#include "engine/canvas.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "engine/ui_button.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"
#include "scenes/ending_field_panel.h"
#include "scenes/ending_scene_manager.h"
#include "scenes/framed_button.h"
#include "scenes/scene_layouts.h"
#include "ui/obj_anime.h"

namespace gw {
namespace {

// Interface units per pixel of the usual 616 x 924 screen: text sizes in whole multiples of
// the 8-pixel font.
constexpr float kPx = 270.0f / 924.0f;
constexpr float kMsgFont = 32 * kPx;
constexpr float kLabelFont = 24 * kPx;

const engine::Sprite* EndingSprite(int frame) {
  const auto& sheet = engine::LoadSprites("Sprites/UI/ending");
  return frame >= 0 && frame < static_cast<int>(sheet.size()) ? sheet[frame] : nullptr;
}

engine::UiImage* Picture(engine::Scene& scene, engine::Object* parent, const char* name, const engine::Sprite* sprite,
                         engine::Vec2 pos, float size, engine::Material* material, float alpha) {
  engine::Object* o = scene.CreateObject(name, parent);
  o->SetLocalPosition({pos.x, pos.y, 0});
  auto* img = o->AddComponent<engine::UiImage>();
  img->sprite = sprite;
  img->size = {size, size};
  img->material = material;
  img->color.a = alpha;
  img->raycastTarget = false;
  return img;
}

// A flip-book of sheet frames, listed in the order the animation shows them.
ObjAnime* FlipBook(engine::Scene& scene, engine::Object* parent, const char* name, std::initializer_list<int> frames,
                   engine::Vec2 pos, float size, engine::Material* material, float alpha) {
  engine::Object* o = scene.CreateObject(name, parent);
  o->SetLocalPosition({pos.x, pos.y, 0});
  auto* anime = o->AddComponent<ObjAnime>();
  std::vector<engine::Object*> shown;
  for (int f : frames) shown.push_back(&Picture(scene, o, name, EndingSprite(f), {0, 0}, size, material, alpha)->GetObject());
  // ObjAnime steps through its list from the back.
  anime->LIST_OBJ.assign(shown.rbegin(), shown.rend());
  return anime;
}

EndingFieldPanel* BuildField(engine::Scene& scene, engine::Object* canvas) {
  engine::Material* front = GameMaterials::UiFront();
  engine::Material* accent = GameMaterials::UiAccent();

  engine::Object* root = scene.CreateObject("EndingFieldPanel", canvas);
  root->SetLocalPosition({0, -8, 0});
  auto* frame = root->AddComponent<engine::UiImage>();
  frame->size = {168, 84};
  frame->color = {1, 1, 1, 0};
  frame->raycastTarget = false;
  frame->clipsChildren = true;
  auto* panel = root->AddComponent<EndingFieldPanel>();

  // Far away: the sun, clouds, hills; then the village. The ground's top is at y = -18.
  Picture(scene, root, "Sun", EndingSprite(6), {-56, 24}, 32, accent, 1.0f);
  Picture(scene, root, "Cloud", EndingSprite(2), {34, 28}, 32, front, 0.4f);
  Picture(scene, root, "CloudSmall", EndingSprite(2), {-12, 34}, 20, front, 0.25f);
  Picture(scene, root, "HillBig", EndingSprite(0), {-40, 6}, 48, front, 0.25f);
  Picture(scene, root, "HillSmall", EndingSprite(1), {50, -2}, 32, front, 0.25f);
  Picture(scene, root, "Tree", EndingSprite(3), {-30, -2}, 32, front, 0.55f);
  Picture(scene, root, "Well", EndingSprite(5), {-62, -2}, 32, front, 0.55f);
  Picture(scene, root, "House", EndingSprite(4), {44, -2}, 32, front, 0.55f);

  panel->LIST_OBJ_ANIME.push_back(FlipBook(scene, root, "Smoke", {13, 14, 15}, {55, 21}, 32, front, 0.4f));
  panel->LIST_OBJ_ANIME.push_back(FlipBook(scene, root, "Bird", {10, 11, 12}, {8, 26}, 24, front, 0.8f));
  panel->LIST_OBJ_ANIME.push_back(FlipBook(scene, root, "FlowerLeft", {7, 8, 9}, {-14, -12}, 14, accent, 0.9f));
  panel->LIST_OBJ_ANIME.push_back(FlipBook(scene, root, "FlowerRight", {9, 8, 7}, {22, -12}, 14, accent, 0.9f));

  // The ground, which scrolls; the pattern repeats every 10 units.
  engine::Object* land = scene.CreateObject("Land", root);
  land->SetLocalPosition({5, -30, 0});
  auto* landImg = land->AddComponent<engine::UiImage>();
  const auto& landSheet = engine::LoadSprites("Sprites/UI/ending_land");
  landImg->sprite = landSheet.empty() ? nullptr : landSheet[0];
  landImg->size = {200, 24};
  landImg->material = front;
  landImg->raycastTarget = false;
  panel->IMG_LAND = landImg;

  // The player's slime walking: its still picture and three walking frames.
  engine::Object* slime = scene.CreateObject("Slime", root);
  slime->SetLocalPosition({0, -8, 0});
  auto* walk = slime->AddComponent<ObjAnime>();
  const auto& slimeSheet = engine::LoadSprites("Sprites/Slime/Standard");
  for (int i = 0, frames[4] = {1, 5, 6, 7}; i < 4; ++i) {
    const engine::Sprite* s = frames[i] < static_cast<int>(slimeSheet.size()) ? slimeSheet[frames[i]] : nullptr;
    engine::UiImage* pic = Picture(scene, slime, "SlimePic", s, {0, 0}, 22, front, 1.0f);
    panel->LIST_SLIME_PIC.push_back(pic);
    walk->LIST_OBJ.push_back(&pic->GetObject());
  }
  panel->LIST_OBJ_ANIME.push_back(walk);

  // The mask: strips of the back colour over the whole height, copied from the first.
  engine::Object* mask = scene.CreateObject("Mask", root);
  auto* strip = mask->AddComponent<engine::UiImage>();
  // A pixel wider than the spacing, so that no seam shows between neighbours.
  strip->size = {EndingFieldPanel::MASK_SIZE + 0.3f, 84};
  strip->material = GameMaterials::UiBack();
  strip->raycastTarget = false;
  panel->LIST_IMG_MASK.push_back(strip);
  return panel;
}

}  // namespace

void BuildEndingScene(engine::Scene& scene, const GameContext& context) {
  engine::Object* camObj = scene.CreateObject("BackCamera");
  auto* cam = camObj->AddComponent<engine::Camera>();
  cam->cullingMask = 0;
  cam->clearMaterial = GameMaterials::UiBack();

  engine::Object* canvas = scene.CreateObject("Canvas");
  canvas->AddComponent<engine::Canvas>();

  engine::Material* front = GameMaterials::UiFront();
  engine::Material* back = GameMaterials::UiBack();

  auto* mgr = scene.CreateObject("EndingSceneManager")->AddComponent<EndingSceneManager>();

  // A touch anywhere: the whole screen, behind everything else.
  engine::Object* touch = scene.CreateObject("TouchScreen", canvas);
  auto* touchImg = touch->AddComponent<engine::UiImage>();
  touchImg->size = {400, 600};
  touchImg->color = {1, 1, 1, 0};
  auto* touchBtn = touch->AddComponent<engine::UiButton>();
  touchBtn->focusable = false;
  touchBtn->onClick = engine::Callback::To<&EndingSceneManager::TouchScreenAction>(mgr);

  mgr->FIELD_PANEL = BuildField(scene, canvas);

  engine::Object* msg = scene.CreateObject("TxtMsg", canvas);
  msg->SetLocalPosition({EndingSceneManager::TXT_MSG_MOVE_VALUE, 74, 0});
  auto* txt = msg->AddComponent<engine::UiText>();
  txt->fontSize = kMsgFont;
  txt->size = {176, 72};
  txt->material = front;
  mgr->TXT_MSG = txt;

  const engine::Vec2 size{124, 22};
  const float x = EndingSceneManager::TXT_MSG_MOVE_VALUE;
  mgr->BTN_FOLLOW = BuildFramedButton(scene, canvas, "BtnFollow", {x, -70}, size, front, back, kLabelFont, "").button;
  mgr->BTN_REVIEW = BuildFramedButton(scene, canvas, "BtnReview", {x, -96}, size, front, back, kLabelFont, "").button;
  mgr->BTN_EXIT = BuildFramedButton(scene, canvas, "BtnExit", {x, -122}, size, front, back, kLabelFont, "").button;
  mgr->BTN_FOLLOW->onClick = engine::Callback::To<&EndingSceneManager::ButtonFollow>(mgr);
  mgr->BTN_REVIEW->onClick = engine::Callback::To<&EndingSceneManager::ButtonReview>(mgr);
  mgr->BTN_EXIT->onClick = engine::Callback::To<&EndingSceneManager::ButtonExit>(mgr);

  // The fade, in front of everything; it lets touches through.
  engine::Object* curtain = scene.CreateObject("Curtain", canvas);
  auto* curtainImg = curtain->AddComponent<engine::UiImage>();
  curtainImg->size = {400, 600};
  curtainImg->color = {0, 0, 0, 1};
  curtainImg->raycastTarget = false;
  mgr->IMG_CURTAIN = curtainImg;
  HandOutContext(scene, context);
}

}  // namespace gw

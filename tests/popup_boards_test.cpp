// The popup boards: slimes and colour sets with their locks, the choice taking effect at
// once and being saved, the volumes in whole steps, the language, and deleting the data.
#include <filesystem>

#include "core/game_materials.h"
#include "engine/camera.h"
#include "engine/ui_slider.h"
#include "engine/ui_text.h"
#include "menu_fixture.h"
#include "ui/menu_focus.h"
#include "ui/category_select_board.h"
#include "progress/save_files.h"
#include "progress/color_set_master.h"
#include "progress/my_color_util.h"
#include "progress/ui_palette.h"
#include "ui/color_edit_board.h"
#include "ui/option_board.h"
#include "ui/sliced_image.h"
#include "ui/slime_select_board.h"

namespace {

using gw::CategoryId;
using gw::ColorSetId;
using gw::SlimeId;
using gw::SoundId;

struct PopupBoards : gwtest::MenuFixture {
  gw::SlimeSelectBoard* Slimes() const { return popup->SLIME_SELECT_BOARD; }
  gw::ColorEditBoard* Colors() const { return popup->COLOR_EDIT_BOARD; }
  gw::OptionBoard* Options() const { return popup->OPTION_BOARD; }
  gw::SystemSaveData& Sd() const { return gw::Global::Instance().GetSystemSD(); }
  // The system file as saved: read back through a fresh Global.
  gw::SystemSaveData Saved() const {
    gw::SaveFiles files(dir.path());
    gw::SystemSaveData s;
    files.Load(s);
    return s;
  }
};

TEST_F(PopupBoards, SlimesOpenWithStarsAndLockedOnesAskForMore) {
  GiveScores(CategoryId::SHORT, std::vector<int>(15, 2));  // 30 stars: standard, hop, rapid
  StartGame();
  popup->ButtonSlimeSelect();
  ASSERT_EQ(Slimes()->LIST_BTN.size(), 9u);
  EXPECT_TRUE(std::filesystem::exists(dir.file("goopwell_system.bytes"))) << "opening re-applies and saves";
  struct Case {
    SlimeId::ID id;
    int rest;
    std::string star;
  };
  for (const Case& c : {Case{SlimeId::STANDARD, 0, ""}, Case{SlimeId::RAPID, 0, ""}, Case{SlimeId::BOX, 20, "\r\n★50"},
                        Case{SlimeId::CAT, 170, "\r\n★200"}}) {
    SCOPED_TRACE(c.id);
    gw::SlimeSelectButton* b = Slimes()->LIST_BTN[static_cast<size_t>(c.id)];
    EXPECT_EQ(b->mSlimeId, c.id);
    EXPECT_EQ(b->mRestStarNum, c.rest);
    EXPECT_EQ(b->IMG_LOCK->GetObject().IsActiveSelf(), c.rest > 0);
    EXPECT_EQ(b->IMG_SLIME->GetObject().IsActiveSelf(), c.rest <= 0);
    EXPECT_FLOAT_EQ(b->IMG_BUTTON->GetColor().a, c.rest > 0 ? 0.5f : 1.0f);
    if (c.rest > 0) {
      EXPECT_EQ(b->TXT_STAR->text, c.star);
    }
    const int idx = static_cast<int>(c.id);
    EXPECT_EQ(b->GetObject().GetLocalPosition().x, 30.0f * static_cast<float>(idx % 3));
    EXPECT_EQ(b->GetObject().GetLocalPosition().y, -24.0f * static_cast<float>(idx / 3));
  }
  EXPECT_TRUE(Slimes()->TXT_TOTAL_STAR->GetObject().IsActiveSelf());
  EXPECT_EQ(Slimes()->TXT_TOTAL_STAR->text, "★30");

  // A locked one: the shortage message, and nothing changes.
  Slimes()->LIST_BTN[SlimeId::BOX]->ButtonAction();
  ASSERT_TRUE(msg->IsOpenMsg());
  EXPECT_EQ(msg->TXT_MSG->text, "YOU ARE ★20 SHORT.");
  EXPECT_EQ(Sd().GetSlimeId(), SlimeId::STANDARD);
  msg->CloseMsg();
  // An open one: the world's slime changes at once, the meters show it and it is saved.
  const int jumps = Se(SoundId::SE_JUMP);
  Slimes()->LIST_BTN[SlimeId::RAPID]->ButtonAction();
  EXPECT_EQ(Se(SoundId::SE_JUMP), jumps + 1);
  EXPECT_EQ(world->UNIT_SLIME->mPicSpriteArray, engine::LoadSprites(SlimeId::GetFilePath(SlimeId::RAPID)));
  EXPECT_EQ(Saved().mSlimeId, SlimeId::RAPID);
  EXPECT_EQ(Slimes()->TXT_STATUS->text,
            "LIFE " + gw::SlimeSelectBoard::CreateMeter(SlimeId::GetStatusLife(SlimeId::RAPID), 6) + "\r\nMOVE " +
                gw::SlimeSelectBoard::CreateMeter(SlimeId::GetStatusMove(SlimeId::RAPID), 6) + "\r\nJUMP " +
                gw::SlimeSelectBoard::CreateMeter(SlimeId::GetStatusJump(SlimeId::RAPID), 6));
  EXPECT_EQ(gw::SlimeSelectBoard::CreateMeter(4, 6), "●●●●○○");
  // The preview walks through frames 1 to 4, an eighth of a second each.
  const auto& sheet = engine::LoadSprites(SlimeId::GetFilePath(SlimeId::RAPID));
  std::vector<int> seen;
  for (int i = 0; i < 30; ++i) {
    Frames(1);
    const int f = Slimes()->IMG_SLIME->sprite->indexInSheet;
    if (seen.empty() || seen.back() != f) seen.push_back(f);
  }
  ASSERT_GE(sheet.size(), 5u);
  EXPECT_EQ(std::vector<int>(seen.begin(), seen.begin() + 4), (std::vector<int>{1, 2, 3, 4}));

  // With every slime open, no total is shown.
  GiveScores(CategoryId::SHORT, std::vector<int>(90, 2));
  GiveScores(CategoryId::MIDDLE, std::vector<int>(10, 3));
  popup->OpenPopup(gw::PopupPanel::BOARD_TYPE::SLIME_SELECT);
  EXPECT_FALSE(Slimes()->TXT_TOTAL_STAR->GetObject().IsActiveSelf());
}

TEST_F(PopupBoards, ColourSetsRecolourEverythingAndChangeTheMusic) {
  GiveScores(CategoryId::SHORT, std::vector<int>(11, 2));  // 22 stars: default, aqua, fire
  StartGame();
  popup->ButtonColorEdit();
  ASSERT_EQ(Colors()->LIST_BTN.size(), 12u);
  EXPECT_EQ(Colors()->LIST_BTN[0]->TXT_LABEL->text, "1");
  EXPECT_EQ(Colors()->LIST_BTN[2]->TXT_LABEL->text, "3");
  EXPECT_EQ(Colors()->LIST_BTN[3]->TXT_LABEL->text, "\r\n★40") << "locked: the threshold on a second line";
  EXPECT_EQ(Colors()->LIST_BTN[3]->TXT_LABEL->color, (engine::Color{1, 1, 1, 1}));
  EXPECT_TRUE(Colors()->LIST_BTN[3]->IMG_LOCK->GetObject().IsActiveSelf());
  // A set with the button flag shows its button in its back colour (AQUA).
  const gw::ColorSetData& aqua = gw::ColorSetMaster::GetColorSetData(ColorSetId::AQUA);
  EXPECT_EQ(Colors()->LIST_BTN[1]->IMG_BUTTON->GetColor(), gw::MyColorUtil::CreateColor(aqua.mBackColorValue));
  EXPECT_TRUE(Colors()->TXT_TOTAL_STAR->GetObject().IsActiveSelf());

  const int katis = Se(SoundId::SE_BTN_KATI);
  Colors()->LIST_BTN[ColorSetId::FIRE]->ButtonAction();
  EXPECT_EQ(Se(SoundId::SE_BTN_KATI), katis + 1);
  const gw::ColorSetData& fire = gw::ColorSetMaster::GetColorSetData(ColorSetId::FIRE);
  const engine::Color back = gw::MyColorUtil::CreateColor(fire.mBackColorValue);
  for (engine::Material* m : {gw::GameMaterials::ObjBack(), gw::GameMaterials::UiBack()}) EXPECT_EQ(m->color, back);
  EXPECT_EQ(gw::GameMaterials::UiFront()->color, gw::MyColorUtil::CreateColor(fire.mFrontColorValue));
  EXPECT_EQ(gw::GameMaterials::UiAccent()->color, gw::MyColorUtil::CreateColor(fire.mAccentColorValue));
  EXPECT_EQ(app->GetScene().Find("BackCamera")->GetComponent<engine::Camera>()->clearColor, back);
  EXPECT_EQ(gw::AudioManager::Instance().GetCurrentBgm(), SoundId::BGM_FIRE);
  EXPECT_EQ(Saved().mColorSet, ColorSetId::FIRE);
  EXPECT_EQ(Saved().mMyBgmColorSet, ColorSetId::FIRE);

  // Locked: only the shortage message.
  Colors()->LIST_BTN[ColorSetId::WOOD]->ButtonAction();
  EXPECT_TRUE(msg->IsOpenMsg());
  EXPECT_EQ(msg->TXT_MSG->text, "YOU ARE ★18 SHORT.");
  EXPECT_EQ(Sd().GetColorSet(), ColorSetId::FIRE);
  msg->CloseMsg();

  // The player's own set ("?") rolls new colours each time and keeps the last set's music.
  GiveScores(CategoryId::SHORT, std::vector<int>(90, 2));
  GiveScores(CategoryId::MIDDLE, std::vector<int>(36, 3));
  GiveScores(CategoryId::LONG, {4, 4, 4});
  popup->OpenPopup(gw::PopupPanel::BOARD_TYPE::COLOR_EDIT);
  EXPECT_EQ(Colors()->LIST_BTN[ColorSetId::ORIGINAL]->TXT_LABEL->text, "?");
  EXPECT_FALSE(Colors()->TXT_TOTAL_STAR->GetObject().IsActiveSelf()) << "all open";
  Colors()->ChangeColor(ColorSetId::ORIGINAL);
  const int firstBack = Sd().mMyColorBack, firstFront = Sd().mMyColorFront;
  // The stage objects take the drawn colours; the interface their readable palette.
  const gw::UiPalette ui = gw::MakeUiPalette(gw::MyColorUtil::CreateColor(firstBack),
                                             gw::MyColorUtil::CreateColor(firstFront),
                                             gw::MyColorUtil::CreateColor(Sd().mMyColorAccent));
  EXPECT_EQ(gw::GameMaterials::ObjBack()->color, gw::MyColorUtil::CreateColor(firstBack));
  EXPECT_EQ(gw::GameMaterials::UiBack()->color, ui.back);
  EXPECT_EQ(gw::GameMaterials::UiFront()->color, ui.front);
  EXPECT_EQ(gw::AudioManager::Instance().GetCurrentBgm(), SoundId::BGM_FIRE);
  Colors()->ChangeColor(ColorSetId::ORIGINAL);
  EXPECT_TRUE(Sd().mMyColorBack != firstBack || Sd().mMyColorFront != firstFront) << "a second roll gives new colours";
  EXPECT_EQ(Sd().GetMyBgmColorSet(), ColorSetId::FIRE);
  EXPECT_TRUE(gw::Global::Instance().GetShareData().mMenuPanelColorRefleshFlg);
}

TEST_F(PopupBoards, VolumesMoveInWholeStepsWithOneClickEach) {
  StartGame();
  popup->ButtonOption();
  EXPECT_FALSE(Options()->DEBUG_GROUP->IsActiveSelf()) << "debug mode is never on";
  EXPECT_EQ(Options()->SLIDER_BGM->GetValue(), 5.0f);
  const int katis = Se(SoundId::SE_BTN_KATI);
  // A drag across three steps, then one back.
  for (float v : {5.4f, 6.2f, 7.0f, 7.9f, 7.6f}) Options()->SLIDER_BGM->SetValue(v);
  EXPECT_EQ(Se(SoundId::SE_BTN_KATI), katis + 3);
  EXPECT_FLOAT_EQ(gw::AudioManager::Instance().GetBgmVolume(), 0.8f);
  Options()->ButtonSeDown();
  Options()->ButtonSeDown();
  EXPECT_FLOAT_EQ(gw::AudioManager::Instance().GetSeVolume(), 0.3f);
  Options()->ButtonClose();
  EXPECT_FALSE(popup->IsOpenPopup());
  EXPECT_EQ(Saved().mVolumeBgm, 8);
  EXPECT_EQ(Saved().mVolumeSe, 3);
  // Reopened, the sliders stand where they were left.
  popup->ButtonOption();
  EXPECT_EQ(Options()->SLIDER_SE->GetValue(), 3.0f);
  // The back key closes it the same way, keeping the volumes.
  Options()->ButtonBgmUp();
  Press(engine::Key::Escape);
  EXPECT_FALSE(popup->IsOpenPopup());
  EXPECT_EQ(Saved().mVolumeBgm, 9);
}

TEST_F(PopupBoards, TheLanguageButtonsRebuildTheSceneInTheOtherLanguage) {
  StartGame();
  popup->ButtonOption();
  Options()->ButtonJapanese();
  Frames(1);
  Bind();
  Seconds(0.5f);
  EXPECT_FALSE(gw::Global::Instance().IsEnglish());
  EXPECT_EQ(Current(), Board::TITLE) << "a new game scene";
  EXPECT_FALSE(popup->IsOpenPopup());
  menu->OpenCategorySelect();
  EXPECT_EQ(menu->CATEGORY_SELECT_BOARD->LIST_SELECT_BTN[0]->TXT_LABEL->text, "ショートコース");
  engine::UiButton* start = SceneButton("BtnStart");
  ASSERT_NE(start, nullptr);
  EXPECT_EQ(start->GetObject().FindChild("Content")->FindChild("Label")->GetComponent<engine::UiText>()->text, "スタート");
  EXPECT_EQ(Saved().mLanguageValue, 0) << "the choice lasts for the run only";
  popup->ButtonOption();
  Options()->ButtonEnglish();
  Frames(1);
  Bind();
  EXPECT_TRUE(gw::Global::Instance().IsEnglish());
}

// As a player with a keyboard and a controller would: the focus moves, a d-pad button is held
// and a finger touches a language button. The scene that held the focus and the finger's
// button is gone in the next frame; the new one takes the keys as usual.
TEST_F(PopupBoards, LanguageButtonTouchedWhileTheFocusMoves) {
  StartGame();
  Tap(SceneButton("BtnOption"));
  Settle();
  ASSERT_TRUE(popup->IsOpenPopup());
  Press(engine::Key::Tab);
  Press(engine::Key::Down);
  ASSERT_NE(app->GetEvents().GetFocus(), nullptr);
  engine::UiButton* japanese = SceneButton("BtnJapanese");
  ASSERT_NE(japanese, nullptr);
  Hold(engine::Key::PadDown, true);
  platform.Fingers().Down(1, ScreenCentre(japanese->GetObject()));
  Frames(1);
  platform.Fingers().Up(1);
  Hold(engine::Key::Tab, true);
  Frames(1);  // the click: the scene reloads at the end of this frame
  Hold(engine::Key::Tab, false);
  Hold(engine::Key::PadDown, false);
  Press(engine::Key::Down);
  Bind();
  Seconds(0.5f);
  EXPECT_FALSE(gw::Global::Instance().IsEnglish());
  EXPECT_EQ(Current(), Board::TITLE);
  Press(engine::Key::Tab);
  engine::UiButton* focus = app->GetEvents().GetFocus();
  ASSERT_NE(focus, nullptr);
  EXPECT_TRUE(focus->IsActiveAndEnabled());
}

TEST_F(PopupBoards, DataIsDeletedOnTheSecondPress) {
  GiveScores(CategoryId::SHORT, {2, 2});
  gw::Global::Instance().SaveScoreSD();
  gw::Global::Instance().SaveSystemSD();
  StartGame();
  popup->ButtonOption();
  Options()->ButtonDataDeleteConfirm();
  EXPECT_TRUE(Options()->IsDeleteArmed());
  EXPECT_EQ(gw::Global::Instance().GetScoreSD().CalcTotalStarNum(), 4) << "the first press only asks";
  Options()->ButtonDataDeleteConfirm();
  EXPECT_EQ(gw::Global::Instance().GetScoreSD().CalcTotalStarNum(), 0);
  EXPECT_FALSE(std::filesystem::exists(dir.file("goopwell_score.bytes")));
  EXPECT_FALSE(std::filesystem::exists(dir.file("goopwell_system.bytes")));
  // Closing and reopening starts the question over.
  Options()->ButtonClose();
  popup->ButtonOption();
  EXPECT_FALSE(Options()->IsDeleteArmed());
}

}  // namespace

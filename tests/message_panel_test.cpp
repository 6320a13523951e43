// The message panel's seven kinds: texts in both languages, labels and sounds, what its
// button does for each, and the touch beside the button.
#include <functional>

#include "engine/ui_text.h"
#include "menu_fixture.h"
#include "ui/stage_detail_board.h"

namespace {

using gw::MessagePanel;
using gw::SoundId;

struct MessagePanelTest : gwtest::MenuFixture {};

TEST_F(MessagePanelTest, EachKindHasItsTextLabelAndSound) {
  StartGame();
  struct Case {
    std::function<void(MessagePanel&)> open;
    MessagePanel::TYPE type;
    const char *eng, *jpn, *labelEng, *labelJpn;
    SoundId::ID sound;
  };
  const Case cases[] = {
      {[](MessagePanel& m) { m.OpenNewCategoryMsg(); }, MessagePanel::NEW_CATEGORY, "YOU GOT NEW COURSE !!",
       "コースがふえました！", "OK", "OK", SoundId::SE_CLEAR},
      {[](MessagePanel& m) { m.OpenNewSlimeMsg(); }, MessagePanel::NEW_SLIME, "YOU GOT NEW SLIME !!",
       "スライムがふえました！", "OK", "OK", SoundId::SE_CLEAR},
      {[](MessagePanel& m) { m.OpenNewColorMsg(); }, MessagePanel::NEW_COLOR, "YOU GOT NEW COLOR !!",
       "カラーがふえました！", "OK", "OK", SoundId::SE_CLEAR},
      {[](MessagePanel& m) { m.OpenShortage(12); }, MessagePanel::SHORTAGE, "YOU ARE ★12 SHORT.",
       "★が、あと12コたりません", "OK", "OK", SoundId::SE_ZERO},
      {[](MessagePanel& m) { m.OpenGameOver(); }, MessagePanel::GAME_OVER, "GAME OVER", "ゲームオーバー", "OK", "OK",
       SoundId::SE_PAUSE},
      {[](MessagePanel& m) { m.OpenContinue(); }, MessagePanel::CONTINUE, "GAME OVER", "ゲームオーバー", "CONTINUE",
       "コンテニュー", SoundId::SE_PAUSE},
  };
  for (bool english : {true, false}) {
    gw::Global::Instance().SetEnglishFlg(english);
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.type << (english ? " en" : " ja"));
      const int clears = Se(SoundId::SE_CLEAR), pauses = Se(SoundId::SE_PAUSE);
      c.open(*msg);
      EXPECT_TRUE(msg->IsOpenMsg());
      EXPECT_EQ(msg->mType, c.type);
      EXPECT_EQ(msg->TXT_MSG->text, english ? c.eng : c.jpn);
      EXPECT_EQ(msg->TXT_BTN_LABEL->text, english ? c.labelEng : c.labelJpn);
      EXPECT_EQ(Se(SoundId::SE_CLEAR) - clears, c.sound == SoundId::SE_CLEAR ? 1 : 0);
      EXPECT_EQ(Se(SoundId::SE_PAUSE) - pauses, c.sound == SoundId::SE_PAUSE ? 1 : 0);
      msg->CloseMsg();
      EXPECT_FALSE(msg->IsOpenMsg());
    }
  }
}

TEST_F(MessagePanelTest, TheButtonDoesWhatTheKindSays) {
  StartGame();
  // Announcements of a slime or a colour set lead into their boards.
  msg->OpenNewSlimeMsg();
  msg->ButtonOk();
  EXPECT_FALSE(msg->IsOpenMsg());
  EXPECT_EQ(popup->GetCurrentBoardType(), gw::PopupPanel::BOARD_TYPE::SLIME_SELECT);
  msg->OpenNewColorMsg();
  msg->ButtonOk();
  EXPECT_EQ(popup->GetCurrentBoardType(), gw::PopupPanel::BOARD_TYPE::COLOR_EDIT);
  popup->ClosePopup();
  // A new course only closes, with the panel sound.
  const int pauses = Se(SoundId::SE_PAUSE);
  msg->OpenNewCategoryMsg();
  msg->ButtonOk();
  EXPECT_EQ(Se(SoundId::SE_PAUSE), pauses + 1);
  EXPECT_FALSE(popup->IsOpenPopup());

  // Game over leaves the stage for its detail board; continue refills the life.
  menu->OpenStageDetail(gw::CategoryId::SHORT, 1, 0, 0, 0, false);
  Settle();
  menu->STAGE_DETAIL_BOARD->ButtonPlay(true);
  Settle();
  gw::SlimeStatusData& st = world->UNIT_SLIME->GetStatus();
  st.mCurrentLife = 0;
  msg->OpenContinue();
  msg->ButtonOk();
  EXPECT_EQ(st.mCurrentLife, st.mMaxLife);
  EXPECT_EQ(world->mState, gw::WorldManager::STATE::PRE_WARP) << "respawning";
  msg->OpenGameOver();
  msg->ButtonOk();
  EXPECT_EQ(menu->mNextBoardType, Board::STAGE_DETAIL);
  EXPECT_FALSE(msg->IsOpenMsg());
}

TEST_F(MessagePanelTest, ATouchBesideTheButtonClosesAllButTheLastLifeChoices) {
  StartGame();
  struct Case {
    std::function<void()> open;
    bool closes;
  };
  const Case cases[] = {
      {[&] { msg->OpenNewCategoryMsg(); }, true},
      {[&] { msg->OpenShortage(3); }, true},
      {[&] { msg->OpenGameOver(); }, false},
      {[&] { msg->OpenContinue(); }, false},
  };
  for (const Case& c : cases) {
    c.open();
    SCOPED_TRACE(msg->mType);
    Frames(1);
    const int pauses = Se(SoundId::SE_PAUSE);
    // A real tap on the veil near the bottom of the screen, away from the box.
    TapAt({platform.ScreenSize().x * 0.5f, platform.ScreenSize().y * 0.1f});
    EXPECT_EQ(msg->IsOpenMsg(), !c.closes);
    EXPECT_EQ(Se(SoundId::SE_PAUSE) - pauses, c.closes ? 1 : 0);
    msg->CloseMsg();
  }
  // And a tap on the button itself is the button.
  msg->OpenShortage(3);
  Frames(1);
  Tap(msg->BTN_OK);
  EXPECT_FALSE(msg->IsOpenMsg());
}

}  // namespace

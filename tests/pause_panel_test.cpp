// The pause menu: what it offers for a cleared and an uncleared stage, that it holds the
// play, resuming, leaving, and the video clear.
#include "ads/local_ads.h"
#include "engine/ui_text.h"
#include "menu_fixture.h"
#include "ui/clear_board.h"
#include "ui/stage_detail_board.h"
#include "ui/star_board.h"

namespace {

using engine::Key;
using gw::CategoryId;
using gw::SoundId;

// Shown reads only the object's own active flag, so it tells whether the panel switched that part
// on, whatever its parents are.
struct PausePanelTest : gwtest::MenuFixture {
  // Enters a stage by way of the detail board and its play button. The tests call it after
  // StartGame and act only once its waits are over.
  void Play(CategoryId::ID c, int stage) {
    menu->OpenStageDetail(c, stage, 0, 0, 0, false);
    Settle();
    menu->STAGE_DETAIL_BOARD->ButtonPlay(true);
    Settle();
    Seconds(0.6f);
  }
  bool Shown(const engine::Component* c) const { return c->GetObject().IsActiveSelf(); }
};

TEST_F(PausePanelTest, ClearedStagesShowTheirStarsUnclearedOnesTheVideo) {
  // The list starts at stage 1, so stage 1 holds 2 stars, read back below as mNowValue 2, and
  // stage 2 stays uncleared.
  GiveScores(CategoryId::SHORT, {2});
  StartGame();
  Seconds(1.0f);  // a video is ready
  Play(CategoryId::SHORT, 1);
  pause->OpenClosePausePanel();
  ASSERT_TRUE(pause->IsOpenPausePanel());
  EXPECT_TRUE(Shown(pause->STAR_BOARD));
  EXPECT_EQ(pause->STAR_BOARD->mNowValue, 2);
  EXPECT_FALSE(Shown(pause->BTN_AD));
  EXPECT_EQ(pause->TXT_BTN_RESUME_LABEL->text, "RESUME");
  EXPECT_EQ(pause->TXT_BTN_BACK_LABEL->text, "STAGE SELECT");
  pause->ButtonResume();
  EXPECT_FALSE(pause->IsOpenPausePanel());

  // Leaves the play with the panel already closed, so that Play can open the detail board again
  // for stage 2.
  pause->ButtonBack();
  Settle();
  Play(CategoryId::SHORT, 2);
  pause->OpenClosePausePanel();
  EXPECT_FALSE(Shown(pause->STAR_BOARD));
  EXPECT_TRUE(Shown(pause->BTN_AD));
  EXPECT_EQ(pause->TXT_BTN_AD_LABEL->text, "VIEW AD\r\nSTAGE CLEAR");
}

TEST_F(PausePanelTest, ThePauseHoldsThePlay) {
  StartGame();
  Play(CategoryId::SHORT, 1);
  // Sounds are compared with a count taken beforehand. Opening and closing each add one, giving
  // pauses + 1 and then pauses + 2.
  const int pauses = Se(SoundId::SE_PAUSE);
  pause->OpenClosePausePanel();
  EXPECT_EQ(Se(SoundId::SE_PAUSE), pauses + 1);
  const float x = world->UNIT_SLIME->GetObject().GetWorldPosition().x;
  const float t = world->mStagePlayTime;
  // Right stays held across the pause and the resume. The same key moves nothing for 30 frames and
  // then moves the slime, so it is the pause that held it. The first check is exact because no
  // drift at all is allowed.
  Hold(Key::Right, true);
  Frames(30);
  EXPECT_EQ(world->UNIT_SLIME->GetObject().GetWorldPosition().x, x);
  pause->OpenClosePausePanel();
  EXPECT_EQ(Se(SoundId::SE_PAUSE), pauses + 2);
  Frames(30);
  Hold(Key::Right, false);
  EXPECT_GT(world->UNIT_SLIME->GetObject().GetWorldPosition().x, x);
  EXPECT_GT(world->mStagePlayTime, t);
}

TEST_F(PausePanelTest, TheVideoCountsTheStageAsCleared) {
  StartGame();
  Seconds(1.0f);
  Play(CategoryId::SHORT, 3);
  pause->OpenPausePanel();
  ASSERT_TRUE(Shown(pause->BTN_AD));
  pause->ButtonAd();
  EXPECT_FALSE(Shown(pause->BTN_AD));
  EXPECT_TRUE(pause->IsOpenPausePanel()) << "open while the video runs";
  // Closing the video is what counts the clear and shuts the panel. ButtonAd alone only hid the
  // button.
  gw::LocalAds::Instance().CloseVideo();
  EXPECT_EQ(gw::Global::Instance().GetSystemSD().mAdClearCount, 1);
  EXPECT_FALSE(pause->IsOpenPausePanel());
  // While the next video loads, the button answers with a sound and the menu stays.
  pause->OpenPausePanel();
  // The sound and the open menu below belong to the case where no video is ready, so the test
  // stops here if one is.
  ASSERT_FALSE(gw::RewardedVideo::IsReady());
  const int deaths = Se(SoundId::SE_DEATH);
  pause->ButtonAd();
  EXPECT_EQ(Se(SoundId::SE_DEATH), deaths + 1);
  EXPECT_TRUE(pause->IsOpenPausePanel());
  Settle();
  ASSERT_EQ(Current(), Board::STAGE_DETAIL);
  EXPECT_FALSE(pause->IsOpenPausePanel()) << "leaving the play closes it";
  gw::ClearBoard* clear = menu->STAGE_DETAIL_BOARD->CLEAR_BOARD;
  ASSERT_TRUE(Shown(clear));
  EXPECT_EQ(clear->TXT_MSG->text, "OK");
  EXPECT_EQ(clear->TXT_CLEAR_TIME->text, "999.99s");
  // A clear by video is stored as a score of 1, and the board shows the fixed time 999.99s instead
  // of the time played.
  EXPECT_EQ(gw::Global::Instance().GetScoreSD().GetScore(CategoryId::SHORT, 3), 1);
}

}  // namespace

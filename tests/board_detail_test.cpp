// The stage detail board and the clear board on it: what a result shows and stores, the
// order in which the clear board shows it, the next-or-back action, the rewarded star and the
// share sequence.
#include <filesystem>
#include <stdexcept>

#include "ads/local_ads.h"
#include "core/build_settings.h"
#include "menu_fixture.h"
#include "present/bitmap_font.h"
#include "ui/clear_board.h"
#include "ui/secret_info.h"
#include "ui/stage_detail_board.h"
#include "ui/star_board.h"

namespace {

using gw::CategoryId;
using gw::SoundId;

// Opens the stage detail board as the game would and reads it through the menu. Detail and Clear
// look the boards up at every call, so they follow the menu pointer when the fixture binds to a
// new scene.
struct BoardDetail : gwtest::MenuFixture {
  gw::StageDetailBoard* Detail() const { return menu->STAGE_DETAIL_BOARD; }
  gw::ClearBoard* Clear() const { return menu->STAGE_DETAIL_BOARD->CLEAR_BOARD; }
  // A score of 0 opens the board as from the stage list; a score of 1 or more is a finished run
  // and brings up the clear board. The wait covers the curtain, with one more frame, before
  // anything is checked.
  void OpenResult(CategoryId::ID c, int stage, int score, int deaths, float time) {
    menu->OpenStageDetail(c, stage, score, deaths, time, false);
    Seconds(gw::MenuPanel::CURTAIN_TIME);
    Frames(1);
  }
  // Looks at the object's own flag only: a button can count as shown while a parent is hidden.
  static bool Shown(const engine::Component* c) { return c->GetObject().IsActiveSelf(); }
  // Counts the stars that have popped in fully: a body still growing has a scale below 1. The loop
  // stops at the shown count, so unused star slots are left out.
  static int Bodies(const gw::StarBoard* b) {
    int n = 0;
    for (int i = 0; i < b->GetShownCount(); ++i) n += b->LIST_IMG_BODY[static_cast<size_t>(i)]->GetObject().GetLocalScale().x >= 1;
    return n;
  }
};

TEST_F(BoardDetail, RatingAndClearTimeTexts) {
  struct Rating {
    int misses;
    const char* text;
  };
  // Both ends of the range fall back to OK: six or more misses, and a negative count, which must
  // not be used as an index.
  for (const Rating& r : {Rating{0, "FANTASTIC!!!"}, Rating{1, "WONDERFUL!!"}, Rating{2, "EXCELLENT!"},
                          Rating{3, "GREAT!"}, Rating{4, "VERY GOOD!"}, Rating{5, "GOOD!"}, Rating{6, "OK"},
                          Rating{101, "OK"}, Rating{-1, "OK"}})
    EXPECT_STREQ(gw::ClearBoard::RatingText(r.misses), r.text) << r.misses;
  struct Time {
    float seconds;
    const char* text;
  };
  // Hundredths are cut, not rounded up: 59.999 stays 59.99. Even so, 999.99, which a float holds
  // slightly too low, must keep its last digit, and 450 frames of 1/60 s must read 7.50.
  for (const Time& t : {Time{7.5f, "7.50s"}, Time{12.05f, "12.05s"}, Time{0, "0.00s"}, Time{59.999f, "59.99s"},
                        Time{999.99f, "999.99s"}, Time{450 * (1.0f / 60.0f), "7.50s"}})
    EXPECT_EQ(gw::ClearBoard::ClearTimeText(t.seconds), t.text) << t.seconds;
}

TEST_F(BoardDetail, AStageFromTheListShowsWhatItsScoreAllows) {
  GiveScores(CategoryId::SHORT, {1, 0});
  StartGame();
  struct Case {
    int stage;
    bool stars, next, prev;
  };
  // Stage 1 cleared with 1 of 2 stars; stage 2 not cleared; the course's last stage.
  GiveScores(CategoryId::SHORT, {1});
  // Stage 90 gets full stars, so its missing next button can only come from it being the last
  // stage of the course.
  gw::Global::Instance().GetScoreSD().UpdateScore(CategoryId::SHORT, 90, 2);
  // Stage 1 has a next button because it is cleared, but no previous one. Stage 2 has no score, so
  // neither stars nor the way on are shown.
  for (const Case& c : {Case{1, true, true, false}, Case{2, false, false, true}, Case{90, true, false, true}}) {
    SCOPED_TRACE(c.stage);
    OpenResult(CategoryId::SHORT, c.stage, 0, 0, 0);
    EXPECT_EQ(world->mStageNo, c.stage) << "the stage stands behind its board";
    EXPECT_EQ(Shown(Detail()->STAR_BOARD), c.stars);
    EXPECT_EQ(Shown(Detail()->BTN_NEXT), c.next);
    EXPECT_EQ(Shown(Detail()->BTN_PREV), c.prev);
    EXPECT_FALSE(Shown(Clear()));
    EXPECT_EQ(Detail()->TXT_STAGE_NAME->text, "No" + std::to_string(c.stage));
    EXPECT_EQ(Detail()->TXT_BTN_PLAY_LABEL->text, "START");
    Settle();
  }
  // The rewarded star is offered for stage 1 once a video is ready (1 of 2 stars).
  Seconds(1.0f);
  OpenResult(CategoryId::SHORT, 1, 0, 0, 0);
  EXPECT_TRUE(Shown(Detail()->BTN_AD));
  // The offer is decided when the board is built, so the new score takes effect with the next
  // opening, not on the board already up.
  gw::Global::Instance().GetScoreSD().UpdateScore(CategoryId::SHORT, 1, 2);
  Settle();
  OpenResult(CategoryId::SHORT, 1, 0, 0, 0);
  EXPECT_FALSE(Shown(Detail()->BTN_AD)) << "not for a stage with all its stars";
}

TEST_F(BoardDetail, AWorseRunKeepsTheStoredScoreAndShowsItsOwnStars) {
  GiveScores(CategoryId::SHORT, {2});
  StartGame();
  const auto scoreFile = std::filesystem::path(dir.file("goopwell_score.bytes"));
  // A run with 1 star and 3 deaths against a stored 2. The rating counts 3 deaths plus 2 - 1
  // missing stars, 4 in all, hence VERY GOOD!
  OpenResult(CategoryId::SHORT, 1, 1, 3, 20.0f);
  EXPECT_EQ(gw::Global::Instance().GetScoreSD().GetScore(CategoryId::SHORT, 1), 2);
  EXPECT_FALSE(std::filesystem::exists(scoreFile)) << "nothing to save";
  EXPECT_EQ(Detail()->STAR_BOARD->mNowValue, 2) << "the detail board shows the stored score";
  ASSERT_TRUE(Shown(Clear()));
  EXPECT_EQ(Clear()->mTmpStarNum, 1) << "the clear board shows the run's";
  EXPECT_EQ(Clear()->TXT_MSG->text, "VERY GOOD!") << "3 lives and 1 star missed";
  Settle();
  // Stage 3 had no score yet, so 2 stars are an improvement and the file that was absent so far
  // has to appear.
  OpenResult(CategoryId::SHORT, 3, 2, 0, 5.0f);
  EXPECT_EQ(gw::Global::Instance().GetScoreSD().GetScore(CategoryId::SHORT, 3), 2);
  EXPECT_TRUE(std::filesystem::exists(scoreFile)) << "a better run is saved at once";
}

TEST_F(BoardDetail, TheClearBoardShowsStarsRatingFlashAndOneAnnouncement) {
  GiveScores(CategoryId::SHORT, {2, 2, 2, 2, 1});
  StartGame();
  // Announcements compare with the total the menus last counted, not with the total just before
  // this run. Opening the menu here fixes that count at 9, so thresholds 10, 20, 25 and 30 all lie
  // between it and the final 30.
  menu->OpenCategorySelect();  // the menus last count 9 stars
  Settle();
  // Stars taken since bring the total to 28, and this run's 2 make 30: the middle course
  // (30), two slimes (10, 25) and a colour set (20) are crossed at once.
  GiveScores(CategoryId::MIDDLE, {3, 3, 3, 3, 3, 3});
  GiveScores(CategoryId::SHORT, {2, 2, 2, 2, 1, 0, 1});
  OpenResult(CategoryId::SHORT, 6, 2, 0, 7.5f);
  ASSERT_TRUE(Shown(Clear()));
  EXPECT_TRUE(Clear()->mUnlockNewCategoryFlg);
  EXPECT_TRUE(Clear()->mUnlockNewSlimeFlg) << "hop at 10 and rapid at 25 were crossed too";
  EXPECT_FALSE(Shown(Clear()->BTN_NEXT_STAGE)) << "hidden until the announcement";
  EXPECT_EQ(Clear()->TXT_CLEAR_TIME->text, "7.50s");
  EXPECT_EQ(Clear()->STAR_BOARD->GetShownCount(), 2);
  // Stars: the first after 1 s, the second 0.5 s later, each with the star sound.
  const int stars = Se(SoundId::SE_STAR);
  // The checks sit just before and just after each border. Counted from here, the first star is
  // due at 1 s, so this looks at 0.95 s and the next step at 1.05 s.
  Seconds(0.95f);
  EXPECT_EQ(Bodies(Clear()->STAR_BOARD), 0);
  Seconds(0.1f);
  EXPECT_EQ(Bodies(Clear()->STAR_BOARD), 1);
  EXPECT_EQ(Se(SoundId::SE_STAR), stars + 1);
  EXPECT_EQ(Clear()->TXT_MSG->GetObject().GetLocalScale().y, 0.0f);
  Seconds(0.5f);
  EXPECT_EQ(Bodies(Clear()->STAR_BOARD), 2);
  EXPECT_EQ(Se(SoundId::SE_STAR), stars + 2);
  // The rating grows in the last 0.15 s of the wait, to half height.
  Seconds(0.25f);
  // Now at 1.8 s: the wait after the second star ends at 2 s and the text starts growing at 1.85
  // s, so its height must still be 0.
  EXPECT_EQ(Clear()->TXT_MSG->GetObject().GetLocalScale().y, 0.0f);
  const int restarts = Se(SoundId::SE_RESTART);
  Seconds(0.3f);
  EXPECT_FLOAT_EQ(Clear()->TXT_MSG->GetObject().GetLocalScale().y, 0.5f);
  EXPECT_EQ(Se(SoundId::SE_RESTART), restarts + 1) << "the flash begins";
  EXPECT_GT(Clear()->IMG_FLASH->color.a, 0.5f);
  // The flash is about 0.1 s old here; the announcement has to hold back until it is over.
  EXPECT_FALSE(msg->IsOpenMsg());
  Seconds(0.5f);
  EXPECT_EQ(Clear()->IMG_FLASH->color.a, 0.0f);
  ASSERT_TRUE(msg->IsOpenMsg());
  // One panel stands for everything crossed: the new course wins over the slimes and the colour
  // set.
  EXPECT_EQ(msg->mType, gw::MessagePanel::NEW_CATEGORY) << "only the course is announced";
  EXPECT_TRUE(Shown(Clear()->BTN_NEXT_STAGE));
}

TEST_F(BoardDetail, NextOrBackGoesOnBackOrToTheEnding) {
  SetStage(CategoryId::LONG, 18, gwtest::GoalRoom());
  StartGame();
  OpenResult(CategoryId::SHORT, 90, 1, 0, 10);
  EXPECT_EQ(Clear()->TXT_BTN_NEXT_STAGE_LABEL->text, "BACK");
  // Stage 90 ends its course, so the button returns to the stage list and the world leaves the
  // category.
  Detail()->ButtonNextOrBack();
  EXPECT_EQ(menu->mNextBoardType, Board::STAGE_SELECT);
  EXPECT_EQ(world->mCategoryId, CategoryId::ZERO);
  Settle();
  OpenResult(CategoryId::SHORT, 3, 1, 0, 10);
  EXPECT_EQ(Clear()->TXT_BTN_NEXT_STAGE_LABEL->text, "NEXT STAGE");
  Detail()->ButtonNextOrBack();
  EXPECT_TRUE(menu->mAutoPlayFlg);
  EXPECT_EQ(menu->mTmpStageNo, 4);
  Settle();
  EXPECT_EQ(Current(), Board::CLOSE) << "the next stage plays at once";
  OpenResult(CategoryId::LONG, 18, 1, 0, 10);
  Detail()->ButtonNextOrBack();
  // The last long stage leads to the ending. The press only asks for the scene; the load itself
  // happens in the next frame, so the scene name is checked after that.
  EXPECT_TRUE(app->GetScene().HasPendingLoad());
  Frames(1);
  EXPECT_EQ(app->GetScene().GetSceneName(), gw::kEndingScene);
}

TEST_F(BoardDetail, TheRewardedStarPopsInAfterTheVideo) {
  GiveScores(CategoryId::MIDDLE, {1});
  StartGame();
  Seconds(1.0f);
  OpenResult(CategoryId::MIDDLE, 1, 0, 0, 0);
  ASSERT_TRUE(Shown(Detail()->BTN_AD));
  Detail()->ButtonAd();
  EXPECT_FALSE(Shown(Detail()->BTN_AD));
  // The local video ends when the player closes it; even a skipped one pays.
  gw::LocalAds::Instance().CloseVideo();
  // The star is stored and counted as soon as the video closes, while the board still shows one
  // body. The picture follows later, so leaving the board early would not lose the star.
  EXPECT_EQ(gw::Global::Instance().GetScoreSD().GetScore(CategoryId::MIDDLE, 1), 2);
  EXPECT_EQ(gw::Global::Instance().GetSystemSD().mAdStarCount, 1);
  EXPECT_EQ(Bodies(Detail()->STAR_BOARD), 1);
  // While the next video loads, the button only answers with a sound.
  ASSERT_FALSE(gw::RewardedVideo::IsReady());
  const int deaths = Se(SoundId::SE_DEATH);
  // The button is hidden by now, so the test calls its action directly. It must neither start a
  // video nor pay again, which the unchanged score of 2 confirms below.
  Detail()->ButtonAd();
  EXPECT_EQ(Se(SoundId::SE_DEATH), deaths + 1);
  Seconds(1.05f);
  EXPECT_EQ(Bodies(Detail()->STAR_BOARD), 2) << "the new star pops in a second later";
  EXPECT_EQ(gw::Global::Instance().GetScoreSD().GetScore(CategoryId::MIDDLE, 1), 2);
  EXPECT_FALSE(Shown(Detail()->BTN_AD)) << "until the board is built again";
  Settle();
  OpenResult(CategoryId::MIDDLE, 1, 0, 0, 0);
  EXPECT_TRUE(Shown(Detail()->BTN_AD)) << "2 of 3 stars: offered again";
}

// The video's result comes after the board's scene has been replaced (the language buttons
// reload it): nobody is paid and nothing freed is touched.
TEST_F(BoardDetail, AVideoEndingAfterTheSceneWasReplacedPaysNobody) {
  GiveScores(CategoryId::MIDDLE, {1});
  StartGame();
  Seconds(1.0f);
  OpenResult(CategoryId::MIDDLE, 1, 0, 0, 0);
  ASSERT_TRUE(Shown(Detail()->BTN_AD));
  Detail()->ButtonAd();
  // The load is carried out in the following frame, so the board that started the video is gone
  // before its result arrives. The fixture then binds again, because its pointers led into the old
  // scene.
  app->GetScene().RequestLoadScene(gw::kGameScene);
  Frames(1);
  Bind();
  gw::LocalAds::Instance().CloseVideo();
  EXPECT_EQ(gw::Global::Instance().GetScoreSD().GetScore(CategoryId::MIDDLE, 1), 1);
  EXPECT_EQ(gw::Global::Instance().GetSystemSD().mAdStarCount, 0);
}

// Stands in for the platform's share facility and keeps what it was given. It copies the strings,
// which arrive as references, and looks for the picture at the moment of the call, which proves
// the file was written first.
struct RecordingShare : gw::ShareService {
  int calls = 0;
  std::string text, link, path;
  bool pictureThere = false, fail = false;
  gw::ShareOutcome Share(const std::string& t, const std::string& l, const std::string& p) override {
    ++calls;
    text = t;
    link = l;
    path = p;
    pictureThere = std::filesystem::exists(p);
    // Thrown after the recording, so a failed share still counts as a call.
    if (fail) throw std::runtime_error("no share sheet");
    return {pictureThere, "SHARED"};
  }
};

TEST_F(BoardDetail, SharingShowsTheCardTakesThePictureAndRestoresTheBoard) {
  RecordingShare share;
  gw::Sharing::UseForTest(&share);
  StartGame();
  OpenResult(CategoryId::SHORT, 2, 2, 1, 8.25f);
  // Lets the star, rating and flash sequence run out, about 2.6 s, so that it does not mix with
  // the share.
  Seconds(3.0f);
  Clear()->ButtonTweet();
  Clear()->ButtonTweet();  // a second press while it runs does nothing
  EXPECT_FALSE(Clear()->BTN_TWEET->interactable);
  EXPECT_FALSE(Clear()->GROUP_BOARD->IsActiveSelf());
  EXPECT_FALSE(Detail()->IMG_BACK->GetObject().IsActiveSelf());
  EXPECT_FALSE(menu->COMMON_BOARD->IsActiveSelf()) << "the menu's bar is out of the picture too";
  gw::SecretInfo* card = Clear()->SECRET_INFO;
  ASSERT_TRUE(Shown(card));
  // One death and no star missed make one miss, the same rating the clear board gives.
  EXPECT_EQ(card->TXT_CLEAR_MSG->text, "WONDERFUL!!");
  EXPECT_EQ(card->TXT_CATEGORY_NAME->text, "SHORT");
  EXPECT_EQ(card->TXT_STAGE_NAME->text, "No2");
  EXPECT_EQ(card->TXT_CLEAR_TIME->text, "8.25s");
  EXPECT_EQ(card->STAR_BOARD->mNowValue, 2);
  EXPECT_EQ(card->BF_INFO->GetImageList().size(), gw::SecretInfo::InfoLine().size());
  EXPECT_FLOAT_EQ(card->BF_INFO->GetOpacity(), 0.1f);
  // The share runs over several frames: the card has to be drawn and its picture saved before the
  // service is called. One call in total shows that the second press was ignored.
  Frames(7);
  ASSERT_EQ(share.calls, 1);
  EXPECT_EQ(share.text, "#GoopWell ");
  EXPECT_EQ(share.link, gw::BuildSettings::SHORT_URL);
  EXPECT_EQ(share.path, dir.file("goopwell_ss.png"));
  EXPECT_TRUE(share.pictureThere) << "the picture was written before the share";
  EXPECT_TRUE(Clear()->BTN_TWEET->interactable);
  EXPECT_TRUE(Clear()->GROUP_BOARD->IsActiveSelf());
  EXPECT_TRUE(Detail()->IMG_BACK->GetObject().IsActiveSelf());
  EXPECT_TRUE(menu->COMMON_BOARD->IsActiveSelf());
  EXPECT_FALSE(Shown(card));
  EXPECT_EQ(Clear()->TXT_SHARE_NOTICE->text, "SHARED");
  // A share facility that throws is logged and the board comes back all the same.
  share.fail = true;
  gwtest::LogCapture log;
  Clear()->ButtonTweet();
  Frames(8);
  EXPECT_EQ(share.calls, 2);
  ASSERT_FALSE(log.lines.empty());
  EXPECT_EQ(log.lines.back(), "brenlow log : \r\nno share sheet");
  // The restore must also happen when the service throws; otherwise the player would be left with
  // the board hidden and the button dead.
  EXPECT_TRUE(Clear()->GROUP_BOARD->IsActiveSelf());
}

TEST_F(BoardDetail, TheDesktopShareCopiesTheTextAndLink) {
  StartGame();
  OpenResult(CategoryId::SHORT, 1, 1, 0, 3);
  Clear()->ButtonTweet();
  Frames(8);
  EXPECT_EQ(platform.GetClipboardText(), std::string("#GoopWell ") + gw::BuildSettings::SHORT_URL);
  EXPECT_TRUE(std::filesystem::exists(dir.file("goopwell_ss.png")));
  EXPECT_EQ(Clear()->TXT_SHARE_NOTICE->text, "SAVED goopwell_ss.png, COPIED THE LINK");
  EXPECT_TRUE(Clear()->TXT_SHARE_NOTICE->GetObject().IsActiveSelf());
}

}  // namespace

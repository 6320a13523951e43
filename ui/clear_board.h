#pragma once
// The clear board over the stage detail board after a run: the stars fill in one by one, the
// rating grows in, a flash fades, at most one unlock is announced and the next-stage button
// shows. Its share button turns it into a compact result card, takes a screenshot and hands
// text, link and picture to the share service.
#include <string>
#include <vector>

#include "core/category_id.h"
#include "core/slime_id.h"
#include "engine/component.h"
#include "present/game_context.h"
#include "present/texts.h"

namespace engine {
class Object;
class UiImage;
class UiText;
class UiButton;
}  // namespace engine

namespace gw {

class MessagePanel;
class StarBoard;
class SecretInfo;
struct RunRecord;

class ClearBoard : public engine::ComponentOf<ClearBoard>, public UsesGameContext {
 public:
  static constexpr float MSG_WAIT_TIME = 0.5f;
  static constexpr float FLASH_TIME = 0.5f;
  // The flash's strongest opacity with reduced motion (1 without).
  static constexpr float REDUCED_FLASH_PEAK = 0.25f;
  static constexpr int SS_WAIT_COUNT = 120;
  static constexpr int SS_MIN_WAIT_COUNT = 5;
  static constexpr const char* SS_FILE_NAME = "goopwell_ss.png";
  // How long the share notice stays up.
  static constexpr float NOTICE_TIME = 4.0f;

  ClearBoard() { SetWantsUpdate(true); }

  MessagePanel* MSG_PANEL = nullptr;
  engine::UiText* TXT_CLEAR_TIME = nullptr;
  // The stage's best time under the clear time, or the news that this run is the new best.
  engine::UiText* TXT_BEST_TIME = nullptr;
  engine::UiText* TXT_MSG = nullptr;
  StarBoard* STAR_BOARD = nullptr;
  engine::UiText* TXT_BTN_NEXT_STAGE_LABEL = nullptr;
  engine::UiImage* IMG_FLASH = nullptr;
  engine::UiButton* BTN_NEXT_STAGE = nullptr;
  engine::UiImage* IMG_SLIME = nullptr;
  engine::UiButton* BTN_TWEET = nullptr;
  SecretInfo* SECRET_INFO = nullptr;
  engine::UiImage* IMG_CLEAR_BOARD_BACK = nullptr;
  engine::UiImage* IMG_STAGE_DETAIL_BACK = nullptr;
  engine::Object* GROUP_BOARD = nullptr;
  // Also out of the picture while it is taken (the menu's shared buttons).
  std::vector<engine::Object*> LIST_OBJ_HIDE_FOR_SHARE;
  // What the board covers and must not show beside it (the detail board's own play button):
  // hidden while the board is open.
  std::vector<engine::Object*> LIST_OBJ_HIDE_WHILE_OPEN;
  // What the share service said, shown for a few seconds.
  engine::UiText* TXT_SHARE_NOTICE = nullptr;

  float mMsgWaitCount = 0;
  float mFlashCount = 0;
  bool mUnlockNewCategoryFlg = false;
  bool mUnlockNewSlimeFlg = false;
  bool mUnlockNewColorFlg = false;
  SlimeId::ID mCacheSlimeId = SlimeId::NUM;
  CategoryId::ID mTmpCategoryId = CategoryId::ZERO;
  int mTmpStageNo = 0;
  int mTmpStarNum = 0;
  int mTmpMaxStarNum = 1;

  void OpenClearBoard(CategoryId::ID category, int stageNo, int oldStar, int newStar, int maxStar, int deathNum,
                      bool lastStage, float clearTime);
  // The best-time line: "NEW BEST !" when this run became the best, else the best run's time
  // (hidden when the stage has none).
  void ShowBestTime(const RunRecord* best, bool newBest);
  // A run's claimed time as the board writes times: "8.08s".
  static std::string RunTimeText(const RunRecord& run);
  void CloseClearBoard();
  void ButtonTweet();
  bool IsSharing() const { return mTweetStep != TweetStep::NONE; }

  static const char* RatingText(int misses);
  // "7.50s": whole seconds, a point and the hundredths.
  static std::string ClearTimeText(float clearTime);
  // The share text: the hashtag and a blank, then the run's code after "run:" when there is one
  // (the game's WATCH A RUN and `goopwell watch` read it from there).
  static std::string ShareText(bool english, const std::string& runCode = {}) {
    std::string text = Tx(TextId::SHARE_HASHTAG, LanguageOf(english));
    if (!runCode.empty()) text += "run:" + runCode + " ";
    return text;
  }
  // The code of the run this board shows (empty when the play was not recorded).
  void SetRunCode(std::string code) { mRunCode = std::move(code); }
  const std::string& GetRunCode() const { return mRunCode; }

  void RemapReferences(const engine::CloneMap& map) override;

 protected:
  void Update(float deltaTime) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  enum class TweetStep { NONE, CARD_SHOWN, WAITING_FOR_PICTURE };
  std::string mRunCode;
  void TweetFirstFrame();
  void TweetShare();
  void TweetRestore();

  TweetStep mTweetStep = TweetStep::NONE;
  long mTweetFrame = 0;
  int mTweetCount = 0;
  std::string mTweetPath;
  bool mTweetEnglish = true;
  std::string mTweetText;
  float mNoticeCount = 0;
};

}  // namespace gw

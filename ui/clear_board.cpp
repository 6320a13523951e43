/*
 * Runs the result board after a cleared stage. OpenClearBoard works out rating, unlocks and texts
 * and sets the countdowns; Update then plays them in order: star animation, rating, flash, unlock
 * message and next button. Sharing is a second sequence in Update, driven by mTweetStep:
 * ButtonTweet lays out the card, a later frame requests the screenshot, and once the picture is
 * there or the wait runs out, the text is shared and the board restored. The share notice has a
 * countdown of its own.
 */
#include "ui/clear_board.h"

#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <system_error>

#include "ads/ad_mob_manager.h"
#include "core/build_settings.h"
#include "core/game_materials.h"
#include "engine/app.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/sprite.h"
#include "engine/system_info.h"
#include "engine/time.h"
#include "engine/ui_button.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"
#include "present/audio_manager.h"
#include "present/texts.h"
#include "progress/game_settings.h"
#include "progress/global.h"
#include "progress/lock_master.h"
#include "progress/run_code.h"
#include "ui/message_panel.h"
#include "ui/secret_info.h"
#include "ui/share_service.h"
#include "ui/star_board.h"

namespace gw {

// The argument is deaths plus stars left behind, and 0 is a perfect run. Six or more falls through
// to the default.
const char* ClearBoard::RatingText(int misses) {
  switch (misses) {
    case 0: return "FANTASTIC!!!";
    case 1: return "WONDERFUL!!";
    case 2: return "EXCELLENT!";
    case 3: return "GREAT!";
    case 4: return "VERY GOOD!";
    case 5: return "GOOD!";
    default: return "OK";
  }
}

std::string ClearBoard::ClearTimeText(float clearTime) {
  // In hundredths, rounded down. A float holds 999.99 as 999.98999..., and times summed
  // from frames fall just short of whole hundredths; an allowance of 50 microseconds keeps
  // them from losing a hundredth to the representation.
  const long h = static_cast<long>(std::floor(static_cast<double>(clearTime) * 100.0 + 0.005));
  char buf[32];
  // The remainder is padded to two digits: 8.05 seconds gives h = 805, split into 8 and 5, and
  // prints "8.05s" rather than "8.5s".
  std::snprintf(buf, sizeof buf, "%ld.%02lds", h / 100, h % 100);
  return buf;
}

void ClearBoard::OpenClearBoard(CategoryId::ID category, int stageNo, int /*oldStar*/, int newStar, int maxStar,
                                int deathNum, bool lastStage, float clearTime) {
  Global& g = Ctx().global();
  mTmpCategoryId = category;
  mTmpStageNo = stageNo;
  mTmpStarNum = newStar;
  mTmpMaxStarNum = maxStar;
  ShareData& share = g.GetShareData();
  // The old total has to be read before the cache is overwritten below. The new one comes from the
  // score data, so the run's stars must be recorded there before the board opens; otherwise both
  // totals match and no unlock is found.
  const int oldTotal = share.mCacheTotalStarNum;
  const int newTotal = g.GetScoreSD().CalcTotalStarNum();
  share.mCacheTotalStarNum = newTotal;
  // Each lookup returns its enum's NUM when the step from the old total to the new one opens
  // nothing.
  mUnlockNewCategoryFlg = LockMaster::GetNewUnlockCategory(oldTotal, newTotal) != CategoryId::NUM;
  mUnlockNewSlimeFlg = LockMaster::GetNewUnlockSlime(oldTotal, newTotal) != SlimeId::NUM;
  mUnlockNewColorFlg = LockMaster::GetNewUnlockColor(oldTotal, newTotal) != ColorSetId::NUM;
  // With an unlock to announce, the next button stays hidden until Update has shown the message at
  // the end of the flash.
  if (BTN_NEXT_STAGE)
    BTN_NEXT_STAGE->GetObject().SetActive(!mUnlockNewCategoryFlg && !mUnlockNewSlimeFlg && !mUnlockNewColorFlg);
  // Two deaths and one star missing out of three make 3 misses, which reads "GREAT!".
  const int misses = deathNum + (maxStar - newStar);
  if (TXT_MSG) {
    TXT_MSG->SetText(RatingText(misses));
    engine::Object& o = TXT_MSG->GetObject();
    const engine::Vec3 s = o.GetLocalScale();
    // Flattened to zero height here; Update stretches it back while the wait runs out.
    o.SetLocalScale({s.x, 0, s.z});
  }
  mMsgWaitCount = MSG_WAIT_TIME;
  mFlashCount = 0;
  if (IMG_FLASH) IMG_FLASH->SetOpacity(0);
  if (STAR_BOARD) {
    // The board starts with no stars filled, and the additional action then fills in the ones
    // earned.
    STAR_BOARD->InitStarBoard(0, maxStar);
    STAR_BOARD->StartAdditionalAction(newStar);
  }
  if (TXT_BTN_NEXT_STAGE_LABEL)
    TXT_BTN_NEXT_STAGE_LABEL->SetText(Tx(lastStage ? TextId::CLEAR_BACK : TextId::CLEAR_NEXT_STAGE));
  if (TXT_CLEAR_TIME) TXT_CLEAR_TIME->SetText(ClearTimeText(clearTime));
  const SlimeId::ID slime = g.GetSystemSD().GetSlimeId();
  // Sprites are loaded only when the chosen slime differs from the one last shown. The picture is
  // the second sprite of the sheet, hence the size check.
  if (mCacheSlimeId != slime) {
    mCacheSlimeId = slime;
    const auto& sprites = engine::LoadSprites(SlimeId::GetFilePath(slime));
    if (sprites.size() > 1 && IMG_SLIME) IMG_SLIME->sprite = sprites[1];
  }
  if (TXT_SHARE_NOTICE) TXT_SHARE_NOTICE->GetObject().SetActive(false);
  mNoticeCount = 0;
  // Shown last, so the board is completely filled in by the time OnEnable hides what it covers.
  GetObject().SetActive(true);
}

void ClearBoard::CloseClearBoard() { GetObject().SetActive(false); }

std::string ClearBoard::RunTimeText(const RunRecord& run) {
  char buf[32];
  // The claim holds whole hundredths, so plain integer division is exact and needs none of the
  // rounding in ClearTimeText.
  std::snprintf(buf, sizeof buf, "%d.%02ds", run.claim.centiseconds / 100, run.claim.centiseconds % 100);
  return buf;
}

void ClearBoard::ShowBestTime(const RunRecord* best, bool newBest) {
  if (!TXT_BEST_TIME) return;
  TXT_BEST_TIME->GetObject().SetActive(best != nullptr);
  if (!best) return;
  TXT_BEST_TIME->SetText(newBest ? Tx(TextId::NEW_BEST) : TxWith(TextId::BEST_TIME, RunTimeText(*best)));
  TXT_BEST_TIME->material = newBest ? GameMaterials::UiAccent() : GameMaterials::UiFront();
}

void ClearBoard::Update(float deltaTime) {
  // The wait stands still while the stars are filling in; without a star board it starts at once.
  if (mMsgWaitCount > 0 && !(STAR_BOARD && STAR_BOARD->IsActioning())) {
    mMsgWaitCount -= deltaTime;
    if (mMsgWaitCount <= 0) {
      // Clamping to zero makes w exactly 0 below, so the rating ends at its full height whatever
      // the frame length.
      mMsgWaitCount = 0;
      mFlashCount = FLASH_TIME;
      Ctx().audio().PlayOneShotSe(SoundId::SE_RESTART);
    }
    // w falls below 0.3 in the last 0.15 seconds of the wait. The height scale then grows from 0
    // to 0.5: with 0.075 seconds left, w is 0.15 and the scale 0.25.
    const float w = 2 * mMsgWaitCount;
    if (w < 0.3f && TXT_MSG) {
      engine::Object& o = TXT_MSG->GetObject();
      const engine::Vec3 s = o.GetLocalScale();
      o.SetLocalScale({s.x, (1 - w / 0.3f) * 0.5f, s.z});
    }
  }
  if (mFlashCount > 0) {
    mFlashCount -= deltaTime;
    if (mFlashCount <= 0) {
      mFlashCount = 0;
      if (MSG_PANEL) {
        // Only the first flag that is set gets a message: a course goes before a slime, and a
        // slime before a colour set.
        if (mUnlockNewCategoryFlg) MSG_PANEL->OpenNewCategoryMsg();
        else if (mUnlockNewSlimeFlg) MSG_PANEL->OpenNewSlimeMsg();
        else if (mUnlockNewColorFlg) MSG_PANEL->OpenNewColorMsg();
      }
      if (BTN_NEXT_STAGE) BTN_NEXT_STAGE->GetObject().SetActive(true);
    }
    // With reduced motion the flash is a soft glow rather than a full white-out.
    const float peak = GameSettings::Instance().IsReducedMotion() ? REDUCED_FLASH_PEAK : 1.0f;
    // Doubling maps the 0.5 seconds of FLASH_TIME onto 1 to 0. With 0.25 seconds left the opacity
    // is 0.5, or 0.125 with reduced motion.
    if (IMG_FLASH) IMG_FLASH->SetOpacity(2 * mFlashCount * peak);
  }
  if (mNoticeCount > 0) {
    mNoticeCount -= deltaTime;
    if (mNoticeCount <= 0 && TXT_SHARE_NOTICE) TXT_SHARE_NOTICE->GetObject().SetActive(false);
  }
  // The share sequence: one step per frame at most.
  if (mTweetStep == TweetStep::NONE || engine::Time::frameCount <= mTweetFrame) return;
  // The frame check above holds this step back until a frame after the card was laid out, so the
  // picture does not catch the normal board.
  if (mTweetStep == TweetStep::CARD_SHOWN) {
    mTweetPath = engine::UserDataDir() + "/" + SS_FILE_NAME;
    if (engine::App* app = Ctx().app()) app->RequestScreenshot(mTweetPath);
    mTweetCount = 0;
    mTweetStep = TweetStep::WAITING_FOR_PICTURE;
    mTweetFrame = engine::Time::frameCount;
    return;
  }
  mTweetCount += 1;
  std::error_code ec;
  // Frames 1 to 4 always wait. From the fifth on, the picture's existence ends the wait, and at
  // frame 120 sharing goes ahead even without it. The error_code overload keeps a file system
  // error from throwing; it just counts as not there yet.
  if (mTweetCount < SS_WAIT_COUNT && (mTweetCount < SS_MIN_WAIT_COUNT || !std::filesystem::exists(mTweetPath, ec)))
    return;
  // Sharing comes first because TweetRestore decides from mNoticeCount, which TweetShare sets,
  // whether the notice appears.
  TweetShare();
  TweetRestore();
}

void ClearBoard::ButtonTweet() {
  // A press during a running share is ignored, so the sequence cannot start twice.
  if (mTweetStep != TweetStep::NONE) return;
  Ctx().audio().PlayOneShotSe(SoundId::SE_BTN_KATI);
  TweetFirstFrame();
}

void ClearBoard::TweetFirstFrame() {
  if (BTN_TWEET) BTN_TWEET->SetInteractable(false);
  if (GROUP_BOARD) GROUP_BOARD->SetActive(false);
  if (IMG_CLEAR_BOARD_BACK) IMG_CLEAR_BOARD_BACK->GetObject().SetActive(false);
  if (IMG_STAGE_DETAIL_BACK) IMG_STAGE_DETAIL_BACK->GetObject().SetActive(false);
  for (engine::Object* o : LIST_OBJ_HIDE_FOR_SHARE)
    if (o) o->SetActive(false);
  // The picture is of the game alone: the advertising banner steps aside while it is taken.
  Ctx().ads().HideBanner();
  if (SECRET_INFO) {
    SECRET_INFO->GetObject().SetActive(true);
    SECRET_INFO->InitSecretInfo();
    // The card takes rating and time from the labels themselves, so it shows the same words as the
    // board.
    SECRET_INFO->InitTweetInfo(TXT_MSG ? TXT_MSG->text : std::string(), mTmpStarNum, mTmpMaxStarNum, mTmpCategoryId,
                               mTmpStageNo, TXT_CLEAR_TIME ? TXT_CLEAR_TIME->text : std::string());
  }
  // The language is fixed along with the card; the text composed some frames later then matches
  // it.
  mTweetEnglish = Ctx().global().IsEnglish();
  mTweetStep = TweetStep::CARD_SHOWN;
  mTweetFrame = engine::Time::frameCount;
}

void ClearBoard::TweetShare() {
  mTweetText = ShareText(mTweetEnglish, mRunCode);
  ShareOutcome outcome;
  // A failing share is logged and goes no further, so Update still reaches TweetRestore and the
  // board does not stay stuck as a card.
  try {
    outcome = Sharing::Current().Share(mTweetText, BuildSettings::SHORT_URL, mTweetPath);
  } catch (const std::exception& e) {
    engine::DebugLog(std::string("brenlow log : \r\n") + e.what());
  }
  if (TXT_SHARE_NOTICE && !outcome.notice.empty()) {
    TXT_SHARE_NOTICE->SetText(outcome.notice);
    mNoticeCount = NOTICE_TIME;
  }
}

// Undoes TweetFirstFrame step by step, so anything newly hidden there needs its counterpart here.
// It also runs from OnDisable when the board closes in the middle of a share.
void ClearBoard::TweetRestore() {
  if (GROUP_BOARD) GROUP_BOARD->SetActive(true);
  if (IMG_CLEAR_BOARD_BACK) IMG_CLEAR_BOARD_BACK->GetObject().SetActive(true);
  if (IMG_STAGE_DETAIL_BACK) IMG_STAGE_DETAIL_BACK->GetObject().SetActive(true);
  for (engine::Object* o : LIST_OBJ_HIDE_FOR_SHARE)
    if (o) o->SetActive(true);
  Ctx().ads().ShowBanner();
  if (SECRET_INFO) SECRET_INFO->GetObject().SetActive(false);
  if (BTN_TWEET) BTN_TWEET->SetInteractable(true);
  if (TXT_SHARE_NOTICE) TXT_SHARE_NOTICE->GetObject().SetActive(mNoticeCount > 0);
  mTweetStep = TweetStep::NONE;
}

void ClearBoard::OnEnable() {
  for (engine::Object* o : LIST_OBJ_HIDE_WHILE_OPEN)
    if (o) o->SetActive(false);
}

void ClearBoard::OnDisable() {
  // Leaving the board in the middle of a share puts everything back.
  if (mTweetStep != TweetStep::NONE) TweetRestore();
  for (engine::Object* o : LIST_OBJ_HIDE_WHILE_OPEN)
    if (o) o->SetActive(true);
}

// A new pointer field or list needs its own line here, or a cloned board keeps the reference of
// the one it was copied from.
void ClearBoard::RemapReferences(const engine::CloneMap& map) {
  map.Fix(MSG_PANEL);
  map.Fix(TXT_CLEAR_TIME);
  map.Fix(TXT_BEST_TIME);
  map.Fix(TXT_MSG);
  map.Fix(STAR_BOARD);
  map.Fix(TXT_BTN_NEXT_STAGE_LABEL);
  map.Fix(IMG_FLASH);
  map.Fix(BTN_NEXT_STAGE);
  map.Fix(IMG_SLIME);
  map.Fix(BTN_TWEET);
  map.Fix(SECRET_INFO);
  map.Fix(IMG_CLEAR_BOARD_BACK);
  map.Fix(IMG_STAGE_DETAIL_BACK);
  map.Fix(GROUP_BOARD);
  for (auto*& o : LIST_OBJ_HIDE_FOR_SHARE) map.Fix(o);
  for (auto*& o : LIST_OBJ_HIDE_WHILE_OPEN) map.Fix(o);
  map.Fix(TXT_SHARE_NOTICE);
}

}  // namespace gw

/*
 * Runs the board of a single stage: it stores a better score, fills the labels and buttons, and
 * starts a play or a playback. InitStageDetailBoard sets mCategoryId and mStageNo, and the button
 * actions work from that pair. BeginPlay and Watch both rebuild the world, but BeginPlay first
 * stops a running playback and then records, while Watch first cancels the recording and then
 * plays back. Moving to another stage or back to the list goes through the menu panel.
 */
#include "ui/stage_detail_board.h"

#include "ads/ad_services.h"
#include "engine/object.h"
#include "engine/scene.h"
#include "engine/ui_button.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"
#include "engine/weak_ref.h"
#include "present/audio_manager.h"
#include "progress/best_runs.h"
#include "progress/global.h"
#include "core/scene_names.h"
#include "ui/clear_board.h"
#include "ui/menu_panel.h"
#include "ui/star_board.h"
#include "present/texts.h"
#include "stage/stage_demo.h"
#include "world/run_playback.h"
#include "world/run_recorder.h"
#include "world/world_manager.h"

namespace gw {

namespace {
void Show(engine::UiButton* b, bool on) {
  if (b) b->GetObject().SetActive(on);
}
}  // namespace

std::string StageDetailBoard::StageName(int stageNo, bool english) {
  return TxWith(TextId::STAGE_NUMBER, std::to_string(stageNo), LanguageOf(english));
}

void StageDetailBoard::InitStageDetailBoard(CategoryId::ID category, int stageNo, int score, int deathNum,
                                            float clearTime) {
  Global& g = Ctx().global();
  const bool eng = g.IsEnglish();
  mCategoryId = category;
  mStageNo = stageNo;
  if (WORLD_MANAGER) WORLD_MANAGER->InitWorld(category, stageNo);
  ScoreSaveData& scores = g.GetScoreSD();
  // Read before the update, because the clear board is given both the old and the new score.
  const int old = scores.GetScore(category, stageNo);
  int now = old;
  // A score that is no better changes neither the save nor the stars shown: with 3 stored, a run
  // worth 2 still shows 3.
  if (old < score) {
    if (scores.UpdateScore(category, stageNo, score)) g.SaveScoreSD();
    now = score;
  }
  if (TXT_STAGE_NAME) TXT_STAGE_NAME->SetText(StageName(stageNo, eng));
  if (TXT_CATEGORY_NAME) TXT_CATEGORY_NAME->SetText(CategoryId::GetLongLabel(category, eng));
  if (TXT_BTN_PLAY_LABEL) TXT_BTN_PLAY_LABEL->SetText(Tx(TextId::START));
  const int max = CategoryId::GetStageStarNum(category);
  const int stages = CategoryId::GetStageNum(category);
  // A stage without a score shows no stars and no way on to the next stage.
  if (now <= 0) {
    if (STAR_BOARD) STAR_BOARD->GetObject().SetActive(false);
    Show(BTN_NEXT, false);
  } else {
    if (STAR_BOARD) {
      STAR_BOARD->GetObject().SetActive(true);
      STAR_BOARD->InitStarBoard(now, max);
    }
    Show(BTN_NEXT, stageNo < stages);
  }
  Show(BTN_PREV, stageNo > 1);
  // Loaded here just to learn whether a demo exists; ButtonDemo loads it again when pressed.
  if (DEMO_GROUP) DEMO_GROUP->SetActive(RUN_PLAYBACK && LoadStageDemo(category, stageNo).has_value());
  const RunRecord* best = BestRuns::Instance().Find(category, stageNo);
  if (TXT_BEST_TIME) {
    TXT_BEST_TIME->GetObject().SetActive(best != nullptr);
    if (best) TXT_BEST_TIME->SetText(TxWith(TextId::BEST_TIME, ClearBoard::RunTimeText(*best)));
  }
  if (CLEAR_BOARD) {
    // Zero means that the board was opened without a fresh result, as the previous and next
    // buttons do.
    if (score <= 0) {
      CLEAR_BOARD->CloseClearBoard();
    } else {
      CLEAR_BOARD->OpenClearBoard(category, stageNo, old, score, max, deathNum, stageNo >= stages, clearTime);
      // The recorder's last clear may belong to another stage, so it counts only when course and
      // stage both match. Otherwise the clear board gets an empty run code and no mark for a best
      // run.
      const bool recorded = RUN_RECORDER && RUN_RECORDER->HasLastClear() &&
                            RUN_RECORDER->LastClear().course == category && RUN_RECORDER->LastClear().stageNo == stageNo;
      CLEAR_BOARD->ShowBestTime(best, recorded && RUN_RECORDER->LastWasBest());
      CLEAR_BOARD->SetRunCode(recorded ? EncodeRunCode(RUN_RECORDER->LastClear()) : std::string());
    }
  }
  // Offered only on a cleared stage that still lacks a star: with a maximum of 3, at scores 1 and
  // 2.
  Show(BTN_AD, now > 0 && now < max && RewardedVideo::IsSupported() && RewardedVideo::IsReady());
}

void StageDetailBoard::BeginPlay(CategoryId::ID category, int stageNo) {
  // Read once, so that the world and the recorder get the same slime.
  const SlimeId::ID slime = Ctx().global().GetSystemSD().GetSlimeId();
  if (RUN_PLAYBACK) RUN_PLAYBACK->Stop();
  if (WORLD_MANAGER) {
    WORLD_MANAGER->InitWorld(category, stageNo);
    WORLD_MANAGER->InitUnitSlime(slime);
  }
  // Begun last, once the world stands at the start of the stage.
  if (RUN_RECORDER) RUN_RECORDER->Begin(category, stageNo, slime);
}

void StageDetailBoard::Watch(const RunRecord& run, bool demo) {
  // Cancelled before the world changes, so that the playback is not recorded as the player's own
  // run.
  if (RUN_RECORDER) RUN_RECORDER->Cancel();
  if (WORLD_MANAGER) {
    // Course, stage and slime come from the run and not from the board, since a run may belong to
    // a different stage. The saved slime choice is not touched; BeginPlay reads it again for the
    // next play.
    WORLD_MANAGER->InitWorld(run.course, run.stageNo);
    WORLD_MANAGER->InitUnitSlime(run.slime);
  }
  if (RUN_PLAYBACK) RUN_PLAYBACK->Start(run, demo);
  if (MENU_PANEL) MENU_PANEL->CloseAllBoard();
}

void StageDetailBoard::ButtonDemo() {
  const std::optional<RunRecord> demo = LoadStageDemo(mCategoryId, mStageNo);
  // Leaves before the sound, so a stage without a demo stays silent and the boards stay open.
  if (!demo) return;
  Ctx().audio().PlayOneShotSe(SoundId::SE_START);
  Watch(*demo, true);
}

void StageDetailBoard::ButtonPlay(bool se) {
  BeginPlay(mCategoryId, mStageNo);
  if (MENU_PANEL) MENU_PANEL->CloseAllBoard();
  if (se) Ctx().audio().PlayOneShotSe(SoundId::SE_START);
}

void StageDetailBoard::ButtonPrev() {
  if (mStageNo <= 1) return;
  Ctx().audio().PlayOneShotSe(SoundId::SE_BTN_OK);
  if (MENU_PANEL) MENU_PANEL->OpenStageDetail(mCategoryId, mStageNo - 1, 0, 0, 0, false);
}

void StageDetailBoard::ButtonNext() {
  if (mStageNo >= CategoryId::GetStageNum(mCategoryId)) return;
  Ctx().audio().PlayOneShotSe(SoundId::SE_BTN_OK);
  if (MENU_PANEL) MENU_PANEL->OpenStageDetail(mCategoryId, mStageNo + 1, 0, 0, 0, false);
}

void StageDetailBoard::ButtonBackStageSelect() {
  // The world goes back to the first stage of ZERO while the list opens at the category just left.
  if (WORLD_MANAGER) WORLD_MANAGER->InitWorld(CategoryId::ZERO, 1);
  if (MENU_PANEL) MENU_PANEL->OpenStageSelect(mCategoryId);
}

void StageDetailBoard::ButtonNextOrBack() {
  // Three ways on: before the last stage to the next one, after the last stage of a course to its
  // list, and after the last course to the ending scene.
  if (mStageNo >= CategoryId::GetStageNum(mCategoryId)) {
    if (CategoryId::IsLastCategory(mCategoryId)) {
      GetObject().GetScene().RequestLoadScene(kEndingScene);
    } else {
      Ctx().audio().PlayOneShotSe(SoundId::SE_BTN_OK);
      ButtonBackStageSelect();
    }
    return;
  }
  Ctx().audio().PlayOneShotSe(SoundId::SE_START);
  if (MENU_PANEL) MENU_PANEL->OpenStageDetail(mCategoryId, mStageNo + 1, 0, 0, 0, true);
}

void StageDetailBoard::ButtonAd() {
  // Hidden at once, so that a second press cannot ask for another video meanwhile.
  Show(BTN_AD, false);
  if (CLEAR_BOARD) CLEAR_BOARD->CloseClearBoard();
  // Asked again because the button was shown according to the state when the board opened, which
  // may have changed since.
  if (!RewardedVideo::IsReady()) {
    Ctx().audio().PlayOneShotSe(SoundId::SE_DEATH);
    return;
  }
  // The video's result may come after the scene has gone.
  const engine::WeakRef<StageDetailBoard> self(this);
  RewardedVideo::Show([self](ShowResult result) {
    if (StageDetailBoard* me = self.Get()) me->AdsCallbackSuccess(result);
  });
}

void StageDetailBoard::AdsCallbackSuccess(ShowResult) {
  Global& g = Ctx().global();
  g.GetSystemSD().mAdStarCount += 1;
  ScoreSaveData& scores = g.GetScoreSD();
  const int now = scores.GetScore(mCategoryId, mStageNo);
  if (scores.UpdateScore(mCategoryId, mStageNo, now + 1)) g.SaveScoreSD();
  if (STAR_BOARD) {
    // Drawn with the old count first, then handed the new one for the additional action: from 1
    // star, 1 and then 2.
    STAR_BOARD->InitStarBoard(now, CategoryId::GetStageStarNum(mCategoryId));
    STAR_BOARD->StartAdditionalAction(now + 1);
  }
}

void StageDetailBoard::RemapReferences(const engine::CloneMap& map) {
  map.Fix(WORLD_MANAGER);
  map.Fix(RUN_RECORDER);
  map.Fix(RUN_PLAYBACK);
  map.Fix(DEMO_GROUP);
  map.Fix(TXT_BEST_TIME);
  map.Fix(MENU_PANEL);
  map.Fix(CLEAR_BOARD);
  map.Fix(IMG_BACK);
  map.Fix(TXT_STAGE_NAME);
  map.Fix(STAR_BOARD);
  map.Fix(BTN_PREV);
  map.Fix(BTN_NEXT);
  map.Fix(BTN_AD);
  map.Fix(TXT_BTN_PLAY_LABEL);
  map.Fix(TXT_CATEGORY_NAME);
  map.Fix(BTN_PLAY);
}

}  // namespace gw

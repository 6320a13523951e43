/*
 * Answers the world's calls by noting what should follow, and leaves the restart to Poll, so that
 * the world is not set up again in the middle of its own step.
 */
#include "world/standalone_hooks.h"

#include "objects/unit_slime.h"
#include "progress/global.h"
#include "stage/stage_master.h"
#include "world/world_manager.h"

namespace gw {

void StandaloneHooks::OpenStageDetail(CategoryId::ID category, int stageNo, int score, int deathNum, float clearTime,
                                      bool autoPlayFlg) {
  mLast = {category, stageNo, score, deathNum, clearTime, autoPlayFlg};
  ++mResultCount;
  if (score > 0) Global::Instance().GetScoreSD().UpdateScore(category, stageNo, score);
  if (playOn) mPending = score > 0 ? Pending::NEXT : Pending::RESTART;
}

void StandaloneHooks::OpenGameOver() {
  ++mGameOvers;
  if (mWorld) mWorld->DoGiveup();
}

void StandaloneHooks::Poll() {
  if (!mWorld || mPending == Pending::NONE) return;
  const Pending p = mPending;
  // Cleared before the world is set up, so a result reported during that stays pending for the
  // next Poll.
  mPending = Pending::NONE;
  CategoryId::ID cat = mWorld->mCategoryId;
  int no = mWorld->mStageNo;
  // After the last stage, or when the next has no data, a clear repeats the same stage.
  if (p == Pending::NEXT && no < CategoryId::GetStageNum(cat) && StageMaster::GetStageData(cat, no + 1)) ++no;
  mWorld->InitUnitSlime(Global::Instance().GetSystemSD().GetSlimeId());
  mWorld->InitWorld(cat, no);
}

}  // namespace gw

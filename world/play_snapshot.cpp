/*
 * Copies the scene and the singletons' records as one unit, and puts them back. The scene goes
 * first both ways: only that step can fail, and a failure then leaves the records untouched.
 */
#include "world/play_snapshot.h"

#include "progress/global.h"

namespace gw {

bool PlaySnapshot::Take(const engine::Scene& scene) {
  if (!mScene.Take(scene)) return false;
  Global& g = Global::Instance();
  mRandom = RandomManager::Instance().GetState();
  mSystem = g.GetSystemSD();
  mPlay = g.GetPlaySD();
  mScore = g.GetScoreSD();
  mShare = g.GetShareData();
  return true;
}

bool PlaySnapshot::Restore(engine::Scene& scene) const {
  if (!mScene.Restore(scene)) return false;
  Global& g = Global::Instance();
  RandomManager::Instance().SetState(mRandom);
  g.GetSystemSD() = mSystem;
  g.GetPlaySD() = mPlay;
  g.GetScoreSD() = mScore;
  g.GetShareData() = mShare;
  return true;
}

}  // namespace gw

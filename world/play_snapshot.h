#pragma once
// The whole state of a play, copied between two frames and put back: the scene's objects and
// components (engine::SceneSnapshot: the world, rooms, pools, slime, monsters, trigger boxes and
// their contacts) and the game's singletons that a frame reads or writes (the random
// generator; the records Global holds, which count deaths and keep scores). What the play
// reads and never writes (stage data, sprite sheets, the colour materials) is not copied.
//
// Taking again into the same snapshot and restoring reuse its buffers (see
// engine/scene_snapshot.h).
#include <string>

#include "engine/scene_snapshot.h"
#include "progress/play_save_data.h"
#include "progress/random_manager.h"
#include "progress/score_save_data.h"
#include "progress/share_data.h"
#include "progress/system_save_data.h"

namespace engine {
class Scene;
}

namespace gw {

class PlaySnapshot {
 public:
  // False when the scene cannot be copied now (Failure() says why).
  bool Take(const engine::Scene& scene);
  // False, and nothing changed, when the snapshot does not fit the scene any more.
  bool Restore(engine::Scene& scene) const;
  bool Empty() const { return mScene.Empty(); }
  const std::string& Failure() const { return mScene.Failure(); }
  const engine::SceneSnapshot& Scene() const { return mScene; }

 private:
  engine::SceneSnapshot mScene;
  RandomState mRandom;
  SystemSaveData mSystem;
  PlaySaveData mPlay;
  ScoreSaveData mScore;
  ShareData mShare;
};

}  // namespace gw

#pragma once
// A run watched in the game scene: a pasted run code or a stage's demo (its shipped solution).
// The game scene hands the run's keys to the world frame by frame in place of the player's, so
// the pad shows them; a touch or a key of the player ends it (the stage restarts for the
// player: see GameSceneManager), and its result gives no score.
#include <cstdint>

#include "engine/component.h"
#include "progress/run_code.h"

namespace gw {

class RunPlayback : public engine::ComponentOf<RunPlayback> {
 public:
  // From the frame after the world was set to the run's stage start (InitWorld, InitUnitSlime).
  void Start(const RunRecord& run, bool demo);
  void Stop() { mPlaying = false; }
  bool IsPlaying() const { return mPlaying; }
  bool IsDemo() const { return mDemo; }
  const RunRecord& Run() const { return mRun; }
  // The keys of the next frame (none once the run's keys have run out).
  uint8_t NextKeys() { return mFrame < mRun.track.size() ? mRun.track[mFrame++] : uint8_t{0}; }

 private:
  RunRecord mRun;
  std::size_t mFrame = 0;
  bool mPlaying = false;
  bool mDemo = false;
};

}  // namespace gw

#include "tools/game/stage_proof.h"

#include "objects/unit_slime.h"
#include "tools/game/stage_inputs.h"

namespace gw {

Proof Prove(CategoryId::ID course, int stageNo, const StageData& stage, const InputTrack* track) {
  Proof p;
  PlayHarness play;
  play.Start(course, stageNo, stage);
  if (!track && IsTitleStage(course, stageNo)) {
    p.idle = true;
    for (int i = 0; i < kTitleIdleFrames; ++i) play.Step(KEY_NONE);
    p.outcome = play.Outcome();
    p.passed = p.outcome.deaths == 0 && play.Slime().IsLive();
  } else {
    p.outcome = play.Run(track ? *track : InputTrack{});
    p.passed = p.outcome.Cleared() && p.outcome.finished;
  }
  p.entries = play.RoomEntries();
  return p;
}

}  // namespace gw

/*
 * Plays a stage in a new PlayHarness, judges the run and can write the verdict as one line of
 * JSON. Prove chooses between idling and replaying a track, then gathers the outcome and the rooms
 * entered; ProofJson only formats that result.
 */
#include "tools/game/stage_proof.h"

#include <sstream>

#include "objects/unit_slime.h"
#include "tools/game/stage_inputs.h"

namespace gw {

Proof Prove(CategoryId::ID course, int stageNo, const StageData& stage, const InputTrack* track, SlimeId::ID slime) {
  Proof p;
  PlayHarness play;
  play.SetSlime(slime);
  play.Start(course, stageNo, stage);
  // A track takes precedence even on the title stage. Any other stage without a track is run with
  // an empty one.
  if (!track && IsTitleStage(course, stageNo)) {
    p.idle = true;
    for (int i = 0; i < kTitleIdleFrames; ++i) play.Step(KEY_NONE);
    p.outcome = play.Outcome();
    // Idling is judged by survival alone: no death during the run and a live slime at its end.
    p.passed = p.outcome.deaths == 0 && play.Slime().IsLive();
  } else {
    p.outcome = play.Run(track ? *track : InputTrack{});
    p.passed = p.outcome.Cleared() && p.outcome.finished;
  }
  p.entries = play.RoomEntries();
  return p;
}

std::string ProofJson(CategoryId::ID course, int stageNo, const Proof& p) {
  std::ostringstream o;
  o << "{\"course\": \"" << CategoryId::GetFileName(course) << "\", \"stage\": " << stageNo
    << ", \"goal\": " << (p.outcome.goal ? "true" : "false") << ", \"stars\": " << p.outcome.stars
    << ", \"star_traps\": " << p.outcome.starTraps << ", \"time\": " << Seconds(p.outcome.time)
    << ", \"deaths\": " << p.outcome.deaths;
  // This field and the idle pair below appear only when they apply, so readers must treat them as
  // optional.
  if (p.outcome.strayFrames > 0) o << ", \"stray_frames\": " << p.outcome.strayFrames;
  if (p.idle) o << ", \"idle\": true, \"survived\": " << (p.passed ? "true" : "false");
  o << ", \"rooms\": [";
  for (size_t i = 0; i < p.entries.size(); ++i)
    o << (i ? ", " : "") << "{\"frame\": " << p.entries[i].frame << ", \"area\": [" << p.entries[i].areaX << ", "
      << p.entries[i].areaY << "]}";
  o << "]}";
  return o.str();
}

}  // namespace gw

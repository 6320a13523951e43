#pragma once
// Records the keys of a play in the game scene from the stage's start, one byte a frame as the
// world was given them (core/input_track.h), so that the tools' play harness steps the same
// frames; on a clear it offers the run to the best runs (progress/best_runs.h).
//
//   stage detail's play:   InitWorld, InitUnitSlime, then recorder.Begin(course, stage, slime)
//   every frame:           recorder.Note(input, paused); world.UpdateWorld(dt, input)
//   the world's result:    recorder.Finish(score, clearTime)   (within that UpdateWorld)
//
// A play during which the pause panel or a message was open is not kept: the world stood still
// in those frames, which a run of keys cannot say.
#include "core/category_id.h"
#include "core/input_data.h"
#include "core/input_track.h"
#include "core/slime_id.h"
#include "engine/component.h"
#include "progress/run_code.h"

namespace gw {

class RunRecorder : public engine::ComponentOf<RunRecorder> {
 public:
  // Room for ten minutes of play, so that recording allocates nothing in the frames of a play.
  static constexpr std::size_t kReservedFrames = 60 * 60 * 10;

  void Begin(CategoryId::ID course, int stageNo, SlimeId::ID slime);
  // The keys about to be handed to the world in this frame.
  void Note(const InputData& input, bool interrupted);
  // The world handed over its result in this frame (score 0: none; else the stars held + 1).
  void Finish(int score, float clearTime);
  void Cancel() { mRecording = false; }

  bool IsRecording() const { return mRecording; }
  const InputTrack& Track() const { return mRun.track; }
  // The last play that ended with a clear, and whether it became its stage's best run.
  bool HasLastClear() const { return mHasLast; }
  const RunRecord& LastClear() const { return mRun; }
  bool LastWasBest() const { return mLastWasBest; }

 private:
  RunRecord mRun;
  bool mRecording = false;
  bool mHasLast = false;
  bool mLastWasBest = false;
};

}  // namespace gw

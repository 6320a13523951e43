/*
 * Fills a single run record: Begin empties it, Note adds a frame, and Finish completes and offers
 * it. LastClear is that same record, so the next Begin overwrites it.
 */
#include "world/run_recorder.h"

#include "progress/best_runs.h"

namespace gw {

void RunRecorder::Begin(CategoryId::ID course, int stageNo, SlimeId::ID slime) {
  mRun.course = course;
  mRun.stageNo = stageNo;
  mRun.slime = slime;
  mRun.claim = {};
  mRun.track.clear();
  mRun.track.reserve(kReservedFrames);
  mRecording = true;
  mHasLast = false;
  mLastWasBest = false;
}

void RunRecorder::Note(const InputData& input, bool interrupted) {
  if (!mRecording) return;
  if (interrupted) {
    // The frames so far stay in the track, but Finish then ignores the play.
    mRecording = false;
    return;
  }
  uint8_t keys = KEY_NONE;
  if (input.IsHoldLeft()) keys |= KEY_LEFT;
  if (input.IsHoldRight()) keys |= KEY_RIGHT;
  if (input.IsHoldJump()) keys |= KEY_JUMP;
  mRun.track.push_back(keys);
}

void RunRecorder::Finish(int score, float clearTime) {
  if (!mRecording) return;
  mRecording = false;
  if (score <= 0) return;
  // Score 3 means two stars held, so the claim carries 2.
  mRun.claim = {true, score - 1, ToCentiseconds(clearTime)};
  mHasLast = true;
  mLastWasBest = BestRuns::Instance().Offer(mRun);
}

}  // namespace gw

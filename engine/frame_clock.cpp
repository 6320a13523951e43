#include "engine/frame_clock.h"

namespace engine {
namespace {
// A call sooner than this share of the target frame time is passed over: at 120 Hz every
// other one, at 90 Hz none (the game then runs at 90 frames of 1/90 s).
constexpr double kMinShareOfFrame = 0.6;
}  // namespace

float FrameClock::Tick(double now, int targetFps) {
  if (mMode == Mode::FixedStep) {
    if (mGranted <= 0) return -1;
    --mGranted;
    return kFixedStep;
  }
  if (mLast < 0) {
    // The first frame: the time of one frame at the target rate.
    mLast = now;
    return 1.0f / static_cast<float>(targetFps > 0 ? targetFps : 60);
  }
  const double elapsed = now - mLast;
  if (targetFps > 0 && elapsed < kMinShareOfFrame / targetFps) return -1;
  mLast = now;
  return static_cast<float>(elapsed);
}

}  // namespace engine

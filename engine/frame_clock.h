#pragma once
// Turns the calls of a display-driven callback (the browser's animation frames) into game
// frames. In real time a call advances by the time since the last advanced one, and calls
// that come much faster than the target rate (a 120 Hz display for a 60 fps game) are
// passed over. With a fixed step every call advances exactly 1/60 s, but only as many times
// as frames were granted: a test then decides, between two frames, what the next one sees.
namespace engine {

class FrameClock {
 public:
  enum class Mode { RealTime, FixedStep };
  static constexpr float kFixedStep = 1.0f / 60.0f;

  explicit FrameClock(Mode mode = Mode::RealTime) : mMode(mode) {}

  // The frame time to advance by at `now` (seconds), or a negative value when this call
  // advances nothing.
  float Tick(double now, int targetFps);

  // Fixed step only: lets `frames` more calls advance.
  void Grant(long frames) { mGranted += frames > 0 ? frames : 0; }
  long Granted() const { return mGranted; }
  Mode GetMode() const { return mMode; }

 private:
  Mode mMode;
  long mGranted = 0;
  double mLast = -1;
};

}  // namespace engine

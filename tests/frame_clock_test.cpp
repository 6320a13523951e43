// The frame clock of the browser build: which animation frames advance the game, by how much.
#include "engine/frame_clock.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::FrameClock;

// Ticks at a display's refresh rate for one second; the frame times of the ticks that advanced.
std::vector<float> OneSecondAt(double hz, int targetFps) {
  FrameClock clock;
  std::vector<float> advanced;
  for (int i = 0; i <= static_cast<int>(hz); ++i) {
    const float dt = clock.Tick(10.0 + i / hz, targetFps);
    if (dt >= 0) advanced.push_back(dt);
  }
  return advanced;
}

TEST(FrameClock, RealTimeFollowsTheDisplayUpToAboutTheTargetRate) {
  struct Case {
    double hz;
    size_t frames;  // advanced in one second (plus the first tick)
    float dt;       // the frame time of the later ones
  };
  for (const Case& c : {Case{60, 61, 1 / 60.0f}, Case{120, 61, 1 / 60.0f}, Case{90, 91, 1 / 90.0f},
                        Case{144, 73, 2 / 144.0f}, Case{30, 31, 1 / 30.0f}}) {
    const std::vector<float> dts = OneSecondAt(c.hz, 60);
    EXPECT_EQ(dts.size(), c.frames) << c.hz << " Hz";
    EXPECT_NEAR(dts.front(), 1 / 60.0f, 1e-6) << "the first frame is one frame at the target rate";
    EXPECT_NEAR(dts.back(), c.dt, 1e-4) << c.hz << " Hz";
  }
}

TEST(FrameClock, ALongGapIsOneLongFrame) {
  // A hidden tab gets no animation frames; the game scene skips the long one that follows.
  FrameClock clock;
  clock.Tick(1.0, 60);
  EXPECT_NEAR(clock.Tick(31.0, 60), 30.0f, 1e-4);
  EXPECT_NEAR(clock.Tick(31.0 + 1 / 60.0, 60), 1 / 60.0f, 1e-4);
}

TEST(FrameClock, FixedStepAdvancesOnlyTheGrantedFrames) {
  FrameClock clock(FrameClock::Mode::FixedStep);
  EXPECT_LT(clock.Tick(0.0, 60), 0) << "nothing granted yet";
  clock.Grant(2);
  clock.Grant(-5);  // ignored
  EXPECT_EQ(clock.Granted(), 2);
  // Whatever the time between the calls: exactly 1/60 s each, then nothing.
  EXPECT_EQ(clock.Tick(0.001, 60), FrameClock::kFixedStep);
  EXPECT_EQ(clock.Tick(5.0, 60), FrameClock::kFixedStep);
  EXPECT_LT(clock.Tick(5.1, 60), 0);
  EXPECT_EQ(clock.Granted(), 0);
}

}  // namespace

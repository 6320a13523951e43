// A frame of play makes no heap allocation once the game has warmed up.
#include <cstdlib>

#include "alloc_counter.h"
#include "play_fixture.h"
#include "play_rooms.h"

namespace {

using engine::Key;

struct PlayAlloc : gwtest::PlayFixture {};

TEST_F(PlayAlloc, PlayFramesAllocateNothing) {
  StartStage({{gwtest::BusyRoom()}});
  Settle();
  // Warm up: walk both ways and jump once, so every sound and sprite used is loaded.
  Hold(Key::Right, true);
  Frames(40);
  Hold(Key::Up, true);
  Frames(20);
  Hold(Key::Up, false);
  Hold(Key::Right, false);
  Hold(Key::Left, true);
  Frames(40);
  const long n = gwtest::AllocCounter::Measure([&] {
    Frames(30);
    Hold(Key::Left, false);
    Hold(Key::Right, true);
    Frames(30);
  });
  EXPECT_EQ(n, 0);
  if (const char* shot = std::getenv("GW_PLAY_SHOT")) {
    app->RequestScreenshot(shot);
    Frames(1);
  }
}

}  // namespace

// A frame of play makes no heap allocation once the game has warmed up, nor does its draw list
// (built every frame, as the window and the browser do).
#include <cstdlib>

#include "alloc_counter.h"
#include "engine/draw_list.h"
#include "play_fixture.h"
#include "play_rooms.h"

namespace {

using engine::Key;

struct PlayAlloc : gwtest::PlayFixture {
  engine::DrawList list;
  void DrawnFrames(int n) {
    for (int i = 0; i < n; ++i) {
      Frames(1);
      engine::BuildDrawList(app->GetScene(), app->ScreenSize(), list);
    }
  }
};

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
  DrawnFrames(5);
  const long n = gwtest::AllocCounter::Measure([&] {
    DrawnFrames(30);
    Hold(Key::Left, false);
    Hold(Key::Right, true);
    DrawnFrames(30);
  });
  EXPECT_EQ(n, 0);
  if (const char* shot = std::getenv("GW_PLAY_SHOT")) {
    app->RequestScreenshot(shot);
    Frames(1);
  }
}

}  // namespace

// Once warmed up, a frame makes no heap allocation in the game's own code: the title, the
// boards, a stage and its pause panel (the play tests walk a busy room). Every frame here also builds the draw list,
// as the window and the browser do, so drawing is counted too.
#include <gtest/gtest.h>

#include "alloc_counter.h"
#include "engine/draw_list.h"
#include "menu_fixture.h"
#include "ui/stage_detail_board.h"

namespace {

struct FrameAlloc : gwtest::MenuFixture {
  engine::DrawList list;
  // Frames as the window runs them: the frame, then its draw list.
  void DrawnFrames(int n) {
    for (int i = 0; i < n; ++i) {
      app->AdvanceFrame(1.0f / 60.0f);
      engine::BuildDrawList(app->GetScene(), app->ScreenSize(), list);
    }
  }
  // Allocations in `n` drawn frames after `warm` drawn frames of warming up.
  long Measure(int warm, int n) {
    DrawnFrames(warm);
    return gwtest::AllocCounter::Measure([&] { DrawnFrames(n); });
  }
};

TEST_F(FrameAlloc, TitleBoardsPlayAndPauseAllocateNothingFrameByFrame) {
  StartGame();
  Settle();
  // The title for ten seconds: the logo's beat, the banner, the slime walking by.
  EXPECT_EQ(Measure(120, 600), 0) << "title";
  menu->OpenCategorySelect();
  Settle();
  EXPECT_EQ(Measure(60, 180), 0) << "course select";
  // A stage from its detail board, then the pause panel over it.
  menu->OpenStageDetail(gw::CategoryId::SHORT, 1, 0, 0, 0, false);
  Settle();
  EXPECT_EQ(Measure(60, 120), 0) << "stage detail";
  menu->STAGE_DETAIL_BOARD->ButtonPlay(true);
  Settle();
  EXPECT_EQ(Measure(60, 300), 0) << "play, standing";
  pause->OpenClosePausePanel();
  ASSERT_TRUE(pause->IsOpenPausePanel());
  EXPECT_EQ(Measure(60, 180), 0) << "paused";
}

}  // namespace

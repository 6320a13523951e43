// Reduced motion: a shake leaves the view where it is and the curtain is a plain fade, while
// the play and the random numbers go exactly as without it (so replays do not change).
#include <algorithm>
#include <cmath>

#include "engine/ui_image.h"
#include "menu_fixture.h"
#include "progress/game_settings.h"
#include "progress/random_manager.h"
#include "ui/stage_detail_board.h"
#include "world/curtain_panel.h"
#include "world/main_camera.h"

namespace {

struct ReducedMotion : gwtest::MenuFixture, ::testing::WithParamInterface<bool> {
  void TearDown() override {
    MenuFixture::TearDown();
    gw::GameSettings::ResetForTest();
  }
};

TEST_P(ReducedMotion, AShakeMovesTheViewOnlyWithFullMotion) {
  const bool reduced = GetParam();
  gw::GameSettings::ResetForTest();
  gw::GameSettings::Instance().Get().mReducedMotion = reduced ? 1 : 0;
  StartGame();
  menu->OpenStageDetail(gw::CategoryId::SHORT, 1, 0, 0, 0, false);
  Settle();
  menu->STAGE_DETAIL_BOARD->ButtonPlay(false);
  Settle();
  Seconds(0.6f);
  gw::RandomManager& random = gw::RandomManager::Instance();
  const gw::RandomState before = random.GetState();
  world->DoShake(0.3f, gw::Direction::ZERO, 0.2f);
  float most = 0;
  for (int i = 0; i < 12; ++i) {
    Frames(1);
    const gw::MainCamera* cam = world->MAIN_CAMERA;
    most = std::max({most, std::fabs(cam->mOffsetX), std::fabs(cam->mOffsetY),
                     std::fabs(cam->GetObject().GetLocalPosition().x), std::fabs(cam->GetObject().GetLocalPosition().y)});
  }
  if (reduced) EXPECT_EQ(most, 0.0f) << "no camera offset during the shake";
  else EXPECT_GT(most, 0.01f);
  // The shake drew its two random numbers a frame either way: what comes next is the same.
  const gw::RandomState after = random.GetState();
  random.SetState(before);
  for (int i = 0; i < 2 * 12; ++i) random.GetFloatRand(-1, 1);
  EXPECT_TRUE(random.GetState() == after);

  // The curtain of a board change: a fade of the whole screen, or the stripes.
  world->DoGiveup();
  Frames(30);
  const gw::CurtainPanel* curtain = world->CURTAIN_PANEL;
  EXPECT_EQ(curtain->FADE->GetObject().IsActiveInHierarchy(), reduced);
  EXPECT_EQ(curtain->STRIPE_LEFT->IsActiveInHierarchy() || curtain->BLOCK_DOOR_LEFT->IsActiveInHierarchy(), !reduced);
}

INSTANTIATE_TEST_SUITE_P(Motion, ReducedMotion, ::testing::Values(false, true),
                         [](const auto& param) { return param.param ? "Reduced" : "Full"; });

}  // namespace

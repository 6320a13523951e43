// Every way out of the game saves the system record as going to the background does, so that
// the play time and the deaths counted since the last save are kept.
#include "menu_fixture.h"
#include "progress/save_files.h"

namespace {

enum class WayOut { BACK_ON_THE_TITLE, WINDOW_CLOSED, TERMINATION_SIGNAL };

struct QuitSave : gwtest::MenuFixture, ::testing::WithParamInterface<WayOut> {
  gw::SystemSaveData Saved() const {
    gw::SystemSaveData s;
    gw::SaveFiles(dir.path()).Load(s);
    return s;
  }
};

TEST_P(QuitSave, SavesTheCountersSinceTheLastSave) {
  gw::SystemSaveData before;
  before.InitSystemSaveData();
  before.mTotalPlayTime = 100;
  before.mDeathCount = 7;
  ASSERT_TRUE(gw::SaveFiles(dir.path()).Save(before));
  StartGame();
  ASSERT_EQ(Current(), Board::TITLE);
  Seconds(3.0f);
  gw::Global::Instance().GetSystemSD().mDeathCount += 2;  // as two deaths in play would
  const int playTime = gw::Global::Instance().GetSystemSD().mTotalPlayTime;
  ASSERT_GT(playTime, 100);
  ASSERT_EQ(Saved().mTotalPlayTime, 100) << "nothing saved before the way out";

  switch (GetParam()) {
    case WayOut::BACK_ON_THE_TITLE: Hold(engine::Key::Escape, true); break;
    case WayOut::WINDOW_CLOSED: platform.closeWindow = true; break;
    case WayOut::TERMINATION_SIGNAL: engine::App::RequestQuitFromSignal(); break;
  }
  bool running = true;
  for (int i = 0; i < 5 && running; ++i) running = app->AdvanceFrame(1.0f / 60.0f);
  EXPECT_FALSE(running) << "the game ends";
  const gw::SystemSaveData saved = Saved();
  EXPECT_EQ(saved.mTotalPlayTime, playTime);
  EXPECT_EQ(saved.mDeathCount, 9);
}

INSTANTIATE_TEST_SUITE_P(WaysOut, QuitSave,
                         ::testing::Values(WayOut::BACK_ON_THE_TITLE, WayOut::WINDOW_CLOSED, WayOut::TERMINATION_SIGNAL));

}  // namespace

/*
 * Checks the input script from text to input state: ParseScript must refuse a bad line and name
 * it, and ScriptPlayer must spread good commands over frames. Each simulated frame steps the
 * player first and then builds the touches from the finger tracker.
 */
#include <gtest/gtest.h>

#include "engine/script.h"

namespace {

TEST(InputScript, BadLinesAreReportedWithTheirNumber) {
  struct Case {
    const char* text;
    int line;
    const char* words;
  } cases[] = {
      {"wait 10\nfly 3\n", 2, "unknown command"},
      {"# only a comment\n\ntap 200 10\n", 3, "off the screen"},
      {"tap 10 -1\n", 1, "off the screen"},
      {"press nothing\n", 1, "unknown key"},
      {"wait soon\n", 1, "wait"},
      {"screenshot\n", 1, "screenshot"},
      {"touch 1\n", 1, "needs a point"},
  };
  for (const Case& c : cases) {
    std::vector<engine::ScriptCommand> cmds;
    engine::ScriptError err;
    EXPECT_FALSE(engine::ParseScript(c.text, cmds, err)) << c.text;
    EXPECT_EQ(err.line, c.line) << c.text;
    EXPECT_NE(err.message.find(c.words), std::string::npos) << err.message;
  }
}

TEST(InputScript, PlaysKeysZonesTapsAndWaits) {
  std::vector<engine::ScriptCommand> cmds;
  engine::ScriptError err;
  ASSERT_TRUE(engine::ParseScript("press left\npress zone-jump\nwait 2\nrelease left\ntap 90 135 2\nwait 0.05s\nquit\n",
                                  cmds, err));
  engine::ScriptPlayer player(std::move(cmds));
  engine::InputState state;
  engine::FingerTracker fingers;
  std::string shot;
  bool quit = false;
  // Step only moves the tracker's fingers; Build then turns them into this frame's touches, so the
  // order decides which frame sees a tap.
  auto step = [&]() {
    player.Step(state, fingers, 180, 270, shot, quit);
    fingers.Build(state.touches);
  };
  step();  // frame 1: left held, jump zone finger down
  EXPECT_TRUE(state.held[static_cast<int>(engine::Key::Left)]);
  ASSERT_EQ(state.touches.size(), 1u);
  EXPECT_EQ(state.touches[0].phase, engine::Touch::Phase::Began);
  EXPECT_FLOAT_EQ(state.touches[0].position.x, 150);
  EXPECT_FLOAT_EQ(state.touches[0].position.y, 70);  // 200 from the top of 270
  step();  // frame 2: still waiting
  EXPECT_TRUE(state.held[static_cast<int>(engine::Key::Left)]);
  step();  // frame 3: left released, tap starts
  EXPECT_FALSE(state.held[static_cast<int>(engine::Key::Left)]);
  // The jump zone's finger was never released, so it is still down beside the tap's.
  EXPECT_EQ(state.touches.size(), 2u);
  step();
  step();  // the tap's finger is lifted after two frames
  bool sawEnd = false;
  for (const auto& t : state.touches) sawEnd |= t.phase == engine::Touch::Phase::Ended;
  EXPECT_TRUE(sawEnd);
  // At 60 frames a second the wait of 0.05s is three frames, so quit may take up to three more
  // steps.
  for (int i = 0; i < 3 && !quit; ++i) step();
  EXPECT_TRUE(quit);
}

}  // namespace

// On/off blocks and the slime: a rider goes off and comes back with the box; a box that
// switches on around the slime crushes it instead of lifting it into whatever lies beyond.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object.h"
#include "objects/block.h"
#include "objects/unit_slime.h"
#include "tools/game/play_harness.h"
#include "world/room_controll_data.h"
#include "world/room_manager.h"
#include "tools/game/stage_source.h"
#include "world/world_manager.h"

namespace {

using gw::PlayHarness;

// One room from its rows, top (y = 14) first; the missing top rows are empty.
// `after` holds lines that follow the grid (placed objects).
gw::StageData Room(const std::string& legend, std::vector<std::string> rows, const std::string& after = "") {
  while (rows.size() < 15) rows.insert(rows.begin(), "#............#");
  std::string s = "title On and off\nrooms 1 1\nstart 0 0\n" + legend + "room 0 0\n";
  for (const std::string& r : rows) s += r + "\n";
  s += after;
  gw::StageSourceResult r = gw::CompileStageSource(s);
  EXPECT_TRUE(r.errors.empty()) << (r.errors.empty() ? "" : r.errors.front().message);
  return r.source ? r.source->stage : gw::StageData{};
}

// The cycle is 4 s; `phase=50` starts the box off, to come on 2 s into the play.
constexpr const char* kBar = "legend o onoff time=40 on=50 phase=50\n";
constexpr const char* kPlatform = "legend o onoff time=40 on=50\n";

class OnOffBlock : public ::testing::Test {
 protected:
  PlayHarness play;

  gw::Block& Bar() {
    for (gw::Block* b : play.World().GetRoomControllData().GetCurrentRoom()->mListBlock)
      if (b->BLOCK_TYPE == gw::BlockTypeId::ONOFF) return *b;
    ADD_FAILURE() << "no on/off block";
    return *play.World().GetRoomControllData().GetCurrentRoom()->mListBlock.front();
  }
  bool BoxOn() { return Bar().OBJ_COLLIDER->IsActiveSelf(); }
  engine::Vec2 SlimeAt() { return play.Slime().GetObject().GetWorldPosition(); }
  engine::Vec2 RoomAt() { return play.World().GetRoomControllData().GetCurrentRoom()->GetObject().GetWorldPosition(); }
  // Steps with these keys until the box's state changes; the frames it took.
  int StepUntilBoxIs(bool on, uint8_t keys = gw::KEY_NONE) {
    int n = 0;
    while (BoxOn() != on && n < 600) play.Step(keys), ++n;
    return n;
  }
};

TEST_F(OnOffBlock, ARiderGoesOffWithTheBoxAndComesBackOnIt) {
  // A platform of four on/off cells, the slime dropping onto it from above.
  play.Start(gw::CategoryId::SHORT, 1, Room(kPlatform, {"#...S........#", "#............#", "#.oooo.......#",
                                                        "#............#", "#............#", "#............#",
                                                        "##############"}));
  for (int i = 0; i < 90 && play.Slime().GetObject().GetParent() != &Bar().GetObject(); ++i) play.Step(gw::KEY_NONE);
  ASSERT_TRUE(BoxOn());
  ASSERT_EQ(play.Slime().GetObject().GetParent(), &Bar().GetObject()) << "the slime rides the platform";
  const engine::Vec2 riding = SlimeAt();

  StepUntilBoxIs(false);
  EXPECT_FALSE(play.Slime().GetObject().IsActiveInHierarchy());
  // Keys held while it is gone move nothing, and it does not fall.
  play.Run(gw::InputTrack(60, gw::KEY_RIGHT | gw::KEY_JUMP));
  EXPECT_TRUE(play.Slime().IsLive());
  EXPECT_EQ(SlimeAt().x, riding.x);
  EXPECT_EQ(SlimeAt().y, riding.y);

  StepUntilBoxIs(true);
  play.Run(gw::InputTrack(30, gw::KEY_NONE));
  EXPECT_TRUE(play.Slime().GetObject().IsActiveInHierarchy());
  EXPECT_TRUE(play.Slime().IsLive());
  EXPECT_FLOAT_EQ(SlimeAt().y, riding.y) << "back on the platform, standing";
  // And it plays on from there: walking off the platform's end it falls to the floor.
  play.Run(gw::InputTrack(90, gw::KEY_RIGHT));
  play.Run(gw::InputTrack(60, gw::KEY_NONE));
  EXPECT_FLOAT_EQ(SlimeAt().y - RoomAt().y, 1.0f);
  EXPECT_EQ(play.Outcome().deaths, 0);
}

TEST_F(OnOffBlock, SwitchingOnAroundAStandingSlimeCrushesIt) {
  // The slime stands in the bar's row; a ceiling right above the bar.
  play.Start(gw::CategoryId::SHORT, 1,
             Room(kBar, {"#............#", "#............#", "##############", "#...S........#", "##############"},
                  "place o 3 1 4 1\n"));
  play.Run(gw::InputTrack(30, gw::KEY_NONE));
  ASSERT_FALSE(BoxOn());
  StepUntilBoxIs(true);
  play.Run(gw::InputTrack(2, gw::KEY_NONE));
  EXPECT_FALSE(play.Slime().IsLive());
  EXPECT_EQ(play.Outcome().deaths, 1);
}

TEST_F(OnOffBlock, SwitchingOnBesideAStandingSlimeLeavesIt) {
  play.Start(gw::CategoryId::SHORT, 1, Room(kBar, {"#............#", "#.S.ooo......#", "##############"}));
  play.Run(gw::InputTrack(30, gw::KEY_NONE));
  const engine::Vec2 before = SlimeAt();
  StepUntilBoxIs(true);
  play.Run(gw::InputTrack(60, gw::KEY_NONE));
  EXPECT_TRUE(play.Slime().IsLive());
  EXPECT_EQ(SlimeAt().x, before.x);
  EXPECT_EQ(SlimeAt().y, before.y);
  // The bar is solid now: walking into it the slime climbs its side onto its top.
  play.Run(gw::InputTrack(60, gw::KEY_RIGHT));
  EXPECT_TRUE(play.Slime().IsLive());
  EXPECT_FLOAT_EQ(SlimeAt().y - RoomAt().y, 2.0f);
}

TEST_F(OnOffBlock, SwitchingOnAroundAJumpingSlimeCrushesIt) {
  // The bar hangs one row above the floor, under a low ceiling; the slime jumps up into its
  // row at the moment it comes on. The jump is timed from a first run that finds the moment.
  const gw::StageData stage = Room(kBar, {"##############", "#............#", "#..ooo.......#", "#...S........#", "##############"});
  play.Start(gw::CategoryId::SHORT, 1, stage);
  const int switchFrame = StepUntilBoxIs(true);
  ASSERT_GT(switchFrame, 60);
  bool caught = false;
  for (int early = 4; early < 40 && !caught; ++early) {
    play.Start(gw::CategoryId::SHORT, 1, stage);
    play.Run(gw::InputTrack(switchFrame - early, gw::KEY_NONE));
    StepUntilBoxIs(true, gw::KEY_JUMP);
    const float centreY = SlimeAt().y + 0.5f - RoomAt().y;
    if (!(centreY > 2.0f && centreY < 3.0f)) continue;  // not inside the bar's row this time
    caught = true;
    play.Run(gw::InputTrack(2, gw::KEY_JUMP));
    EXPECT_FALSE(play.Slime().IsLive()) << "jumping " << early << " frames early";
    EXPECT_LT(SlimeAt().y - RoomAt().y, 3.0f) << "never lifted onto the bar, into the ceiling";
  }
  EXPECT_TRUE(caught) << "no jump met the bar as it came on";
}

}  // namespace

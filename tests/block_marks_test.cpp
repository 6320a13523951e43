// How blocks show their kind: the marks laid over moving, lift, blinking and on/off blocks,
// the faint pictures of walk-through and on/off blocks, and that all of it comes from the
// block's own pooled template and goes with its box.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/collider.h"
#include "engine/sprite_renderer.h"
#include "objects/block_sprite_master.h"
#include "objects/object_templates.h"
#include "stage_object_fixture.h"

using namespace gw;
using namespace gw::test;

namespace {

using Mark = BlockSpriteMaster::Mark;

// Helpers for looking at marks from the outside: whether a renderer can be seen, which world
// rectangle it covers, and how it looks after a stretch of block time. Blocks come from the base
// fixture's pools.
struct BlockMarksTest : StageObjectTest {
  // A null renderer counts as not shown. The test asks about the whole parent chain, so a mark
  // whose own flag is still on counts as hidden once the box above it is switched off, which the
  // on/off test relies on.
  static bool Shown(const engine::SpriteRenderer* r) { return r && r->GetObject().IsActiveInHierarchy(); }
  static const engine::Sprite* Chip(int i) { return BlockSpriteMaster::GetSprite(i); }
  static void Run(Block* b, float seconds) {
    // Steps of 1/64 s are exact in binary, so the block's clock gathers no rounding error and
    // lands on phase borders. Adding 0.5 rounds to the nearest step: 1.03125 s gives 66 steps.
    const int steps = static_cast<int>(seconds * 64 + 0.5f);
    for (int i = 0; i < steps; ++i) b->UpdateObj(1.0f / 64);
  }
  // The rectangle a renderer draws over, in world units: (x0, y0, x1, y1).
  static std::array<float, 4> Drawn(const engine::SpriteRenderer* r) {
    // Going through the world matrix brings in the scale of all parents. A mark under the scaled
    // box that failed to cancel that scale would come out too large here.
    const engine::Affine m = r->GetObject().WorldMatrix();
    // Local corners lie at -pivot and 1 - pivot times the size: a pivot of 0.5 and a width of 3
    // give -1.5 and 1.5. The min and max below put the corners in order again should a negative
    // scale swap them.
    const engine::Vec2 a = m.Apply({-r->pivot.x * r->drawSize.x, -r->pivot.y * r->drawSize.y});
    const engine::Vec2 b = m.Apply({(1 - r->pivot.x) * r->drawSize.x, (1 - r->pivot.y) * r->drawSize.y});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
  }
};

// Sets up one block per row and compares which marks are visible and which chips they use. The
// rows also run through the pool one after another, so a mark left over from the previous row
// would show up as a failure.
TEST_F(BlockMarksTest, EachKindShowsItsMarks) {
  struct Case {
    const char* name;
    BlockRecord record;
    int rim;     // first chip of the rim's mark, -1 for none (its cut is the next chip)
    int border;  // the rim's corner size in pixels
    int sign;    // the middle sign's chip, -1 for none
    bool fill;   // an on/off block's full-strength picture under its box
  };
  // Rows that omit ROOP_TIME have 0 there, so nothing moves or switches and no rim is expected.
  // Movers that stay put are unmarked too: one has no distance, and limit code 3 on both axes pins
  // a turning block to its home. The fill depends on the on-phase instead: an on/off block frozen
  // with OPTION_1 50 shows it, one with OPTION_1 0 does not.
  const Case cases[] = {
      {"plain", {.BLOCK_TYPE = 1, .SPRITE_INDEX = 2, .WIDTH = 3, .HEIGHT = 1}, -1, 0, -1, false},
      {"moving", {.BLOCK_TYPE = 2, .WIDTH = 2, .HEIGHT = 1, .ROOP_TIME = 40, .OPTION_1 = 3},
       Mark::MOVE_RIM, Mark::MOVE_RIM_BORDER, -1, false},
      {"moving nowhere", {.BLOCK_TYPE = 2, .WIDTH = 2, .HEIGHT = 1, .ROOP_TIME = 40}, -1, 0, -1, false},
      {"turning", {.BLOCK_TYPE = 3, .WIDTH = 2, .HEIGHT = 1, .ROOP_TIME = 40, .OPTION_1 = 20},
       Mark::MOVE_RIM, Mark::MOVE_RIM_BORDER, -1, false},
      {"turning held still", {.BLOCK_TYPE = 3, .WIDTH = 2, .HEIGHT = 1, .ROOP_TIME = 40, .OPTION_1 = 20,
                              .OPTION_2 = 3, .OPTION_3 = 3}, -1, 0, -1, false},
      {"lift", {.BLOCK_TYPE = 5, .WIDTH = 2, .HEIGHT = 1, .ROOP_TIME = 20, .OPTION_2 = 6},
       Mark::MOVE_RIM, Mark::MOVE_RIM_BORDER, Mark::ARROW + 2, false},
      {"lift frozen", {.BLOCK_TYPE = 5, .WIDTH = 2, .HEIGHT = 1, .OPTION_2 = 6}, -1, 0, -1, false},
      {"blinking", {.BLOCK_TYPE = 4, .SPRITE_INDEX = 27, .WIDTH = 2, .HEIGHT = 1, .ROOP_TIME = 30, .OPTION_1 = 50},
       Mark::BLINK_RIM, Mark::BLINK_RIM_BORDER, -1, false},
      {"blinking frozen", {.BLOCK_TYPE = 4, .WIDTH = 2, .HEIGHT = 1, .OPTION_1 = 50}, -1, 0, -1, false},
      {"blinking never solid", {.BLOCK_TYPE = 4, .WIDTH = 2, .HEIGHT = 1, .ROOP_TIME = 30}, -1, 0, -1, false},
      {"on/off", {.BLOCK_TYPE = 8, .SPRITE_INDEX = 28, .WIDTH = 1, .HEIGHT = 3, .ROOP_TIME = 20, .OPTION_1 = 50},
       Mark::ONOFF_RIM, Mark::ONOFF_RIM_BORDER, -1, true},
      {"on/off frozen on", {.BLOCK_TYPE = 8, .WIDTH = 1, .HEIGHT = 3, .OPTION_1 = 50}, -1, 0, -1, true},
      {"on/off never on", {.BLOCK_TYPE = 8, .WIDTH = 1, .HEIGHT = 3, .ROOP_TIME = 20}, -1, 0, -1, false},
      {"belt", {.BLOCK_TYPE = 6, .WIDTH = 3, .HEIGHT = 1, .OPTION_1 = 60}, -1, 0, -1, false},
      {"special", {.BLOCK_TYPE = 7, .WIDTH = 2, .HEIGHT = 2, .OPTION_1 = 0}, -1, 0, -1, false},
      {"walk-through mover", {.BLOCK_TYPE = 2, .WIDTH = 2, .HEIGHT = 1, .FLG1_SKELETON = true, .ROOP_TIME = 40,
                              .OPTION_1 = 3}, -1, 0, -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Block* b = MakeBlock(BlockCode(c.record));
    // The rim and its cut must appear and vanish as a pair; -1 in the table makes both
    // expectations false.
    EXPECT_EQ(Shown(b->MARK_RIM), c.rim >= 0);
    EXPECT_EQ(Shown(b->MARK_RIM_CUT), c.rim >= 0);
    if (c.rim >= 0) {
      EXPECT_EQ(b->MARK_RIM->sprite, Chip(c.rim));
      EXPECT_EQ(b->MARK_RIM_CUT->sprite, Chip(c.rim + 1));
      EXPECT_EQ(b->MARK_RIM->sliceBorder, c.border);
      EXPECT_EQ(b->MARK_RIM_CUT->sliceBorder, c.border);
    }
    EXPECT_EQ(Shown(b->MARK_SIGN), c.sign >= 0);
    EXPECT_EQ(Shown(b->MARK_SIGN_CUT), c.sign >= 0);
    if (c.sign >= 0) {
      EXPECT_EQ(b->MARK_SIGN->sprite, Chip(c.sign));
      // Arrows and their cuts are two runs of chips in the same order of directions. The lift row
      // has ARROW + 2, so its offset is 2 and the cut must be ARROW_CUT + 2.
      EXPECT_EQ(b->MARK_SIGN_CUT->sprite, Chip(c.sign - Mark::ARROW + Mark::ARROW_CUT));
    }
    EXPECT_EQ(Shown(b->MARK_FILL), c.fill);
    // Handing the block back here is what lets the next row reuse it with this row's marks still
    // to be cleared.
    pools->ReleaseBlock(*b);
  }
}

// Checks the arrow twice: against the expected eighth of a turn, and against the direction in
// which a ridden lift really travels, so picture and movement cannot drift apart.
TEST_F(BlockMarksTest, LiftArrowPointsTheWayTheLiftGoes) {
  struct Case {
    int dx, dy;      // OPTION_1, OPTION_2
    bool rx, ry;     // FLG2_REVERSE_X, FLG3_REVERSE_Y
    int direction;   // eighths of a turn from "right", counter-clockwise; -1: no arrow
  };
  // Slanted lifts take the nearest eighth after mirroring. 6,8 points at about 53 degrees, or 1.18
  // eighths, so 1; 5,4 mirrored in X points at about 141 degrees, or 3.14 eighths, so 3; 10,1 is
  // only 6 degrees off and stays at 0. A lift with no distance has no arrow.
  const Case cases[] = {
      {5, 0, false, false, 0},  {0, 6, false, false, 2}, {5, 0, true, false, 4},  {0, 6, false, true, 6},
      {6, 8, false, false, 1},  {5, 4, true, false, 3},  {5, 8, true, true, 5},   {8, 6, false, true, 7},
      {10, 1, false, false, 0}, {1, 10, false, true, 6}, {0, 0, false, false, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy << (c.rx ? " reverse-x" : "") << (c.ry ? " reverse-y" : ""));
    Block* b = MakeBlock(BlockCode({.BLOCK_TYPE = 5, .WIDTH = 2, .HEIGHT = 1, .FLG2_REVERSE_X = c.rx,
                                    .FLG3_REVERSE_Y = c.ry, .ROOP_TIME = 20, .OPTION_1 = c.dx, .OPTION_2 = c.dy}));
    EXPECT_EQ(b->GetLiftArrowDirection(), c.direction);
    EXPECT_EQ(Shown(b->MARK_SIGN), c.direction >= 0);
    if (c.direction >= 0) {
      EXPECT_EQ(b->MARK_SIGN->sprite, Chip(Mark::ARROW + c.direction));
      // The arrow and the way the lift really goes agree: ride it out and compare.
      const engine::Vec2 home = b->GetObject().GetWorldPosition();
      // A lift stays at home until a slime is its child. START_RATIO is left at 0, so no departure
      // delay is asked for, and one second of the two-second trip is enough to read a direction.
      scene.CreateObject("UnitSlime", &b->GetObject());
      Run(b, 1);
      const engine::Vec2 there = b->GetObject().GetWorldPosition();
      const float way = std::atan2(there.y - home.y, there.x - home.x);
      const float arrow = c.direction * 3.14159265f / 4;
      // Angles that differ by a full turn must compare as equal. For 8,6 mirrored in Y the lift
      // goes at about -37 degrees while arrow 7 stands for 315; remainder turns the difference of
      // -352 into 8. Rounding to eighths can be off by half a step, pi / 8, and the small extra
      // absorbs float error.
      EXPECT_LT(std::fabs(std::remainder(way - arrow, 2 * 3.14159265f)), 3.14159265f / 8 + 1e-3f);
    }
  }
}

TEST_F(BlockMarksTest, MarksCoverTheBlockAndStayInTheMiddle) {
  // The box object is scaled to the block; the marks must still be drawn in block units.
  Block* b = MakeBlock(BlockCode({.BLOCK_TYPE = 5, .BASE_POS_X = 2, .BASE_POS_Y = 3, .WIDTH = 3, .HEIGHT = 2,
                                  .ROOP_TIME = 20, .OPTION_1 = 4}));
  // The block's origin is its lower left corner, so the expected rectangle runs from here to 3
  // units right and 2 units up.
  const engine::Vec2 at = b->GetObject().GetWorldPosition();
  for (const engine::SpriteRenderer* r : {b->MARK_RIM, b->MARK_RIM_CUT}) {
    const auto d = Drawn(r);
    EXPECT_FLOAT_EQ(d[0], at.x);
    EXPECT_FLOAT_EQ(d[1], at.y);
    EXPECT_FLOAT_EQ(d[2], at.x + 3);
    EXPECT_FLOAT_EQ(d[3], at.y + 2);
  }
  // Unlike the rims, the sign does not grow with the block: it stays one unit square, centred at
  // 1.5, 1 within the 3 by 2 block.
  const auto s = Drawn(b->MARK_SIGN);
  EXPECT_FLOAT_EQ(s[2] - s[0], 1);
  EXPECT_FLOAT_EQ(s[3] - s[1], 1);
  EXPECT_FLOAT_EQ((s[0] + s[2]) / 2, at.x + 1.5f);
  EXPECT_FLOAT_EQ((s[1] + s[3]) / 2, at.y + 1);

  Block* o = MakeBlock(BlockCode({.BLOCK_TYPE = 8, .SPRITE_INDEX = 28, .WIDTH = 1, .HEIGHT = 4, .ROOP_TIME = 20,
                                  .OPTION_1 = 50}));
  const auto f = Drawn(o->MARK_FILL);
  EXPECT_FLOAT_EQ(f[2] - f[0], 1);
  EXPECT_FLOAT_EQ(f[3] - f[1], 4);
  // The fill lies over the block's own faint picture, so sprite and tiling have to match or the
  // two would show different patterns.
  EXPECT_EQ(o->MARK_FILL->sprite, o->mSpriteRenderer->sprite);
  EXPECT_EQ(o->MARK_FILL->tiled, o->mSpriteRenderer->tiled);
}

TEST_F(BlockMarksTest, OnOffMarksGoWithTheBox) {
  Block* b = MakeBlock(BlockCode({.BLOCK_TYPE = 8, .SPRITE_INDEX = 28, .WIDTH = 3, .HEIGHT = 1, .ROOP_TIME = 20,
                                  .OPTION_1 = 50}));
  // Its own picture is faint for good; at full strength it is the fill, under the box.
  EXPECT_FLOAT_EQ(b->mSpriteRenderer->color.a, Block::ONOFF_PICTURE_ALPHA);
  // Being somewhere below the box is the rule that makes these marks vanish with it: switching the
  // box off hides them without touching their own flags. The walk climbs from the renderer's
  // object to the root.
  for (engine::SpriteRenderer* r : {b->MARK_FILL, b->MARK_RIM, b->MARK_RIM_CUT}) {
    bool underBox = false;
    for (const engine::Object* o = &r->GetObject(); o; o = o->GetParent()) underBox |= o == b->OBJ_COLLIDER;
    EXPECT_TRUE(underBox);
  }
  EXPECT_TRUE(Shown(b->MARK_FILL));
  EXPECT_TRUE(Shown(b->MARK_RIM));
  // ROOP_TIME 20 is a 2 s cycle with OPTION_1 as the percentage spent on, so the box goes off at 1
  // s. The extra 1/32 s steps clearly past that border, and the next full second ends just inside
  // the second cycle.
  Run(b, 1.03125f);  // off
  EXPECT_FALSE(b->OBJ_COLLIDER->IsActiveSelf());
  EXPECT_FALSE(Shown(b->MARK_FILL));
  EXPECT_FALSE(Shown(b->MARK_RIM));
  EXPECT_FLOAT_EQ(b->mSpriteRenderer->color.a, Block::ONOFF_PICTURE_ALPHA);
  Run(b, 1);  // on again
  EXPECT_TRUE(Shown(b->MARK_FILL));
  EXPECT_TRUE(Shown(b->MARK_RIM));
}

// A blinking box is moved far away instead of being switched off, so its marks stay active and
// have to be judged by where they are drawn, not by Shown.
TEST_F(BlockMarksTest, BlinkingMarksLeaveWithTheBoxWhileThePictureFades) {
  Block* b = MakeBlock(BlockCode({.BLOCK_TYPE = 4, .SPRITE_INDEX = 27, .BASE_POS_X = 1, .WIDTH = 2, .HEIGHT = 1,
                                  .ROOP_TIME = 40, .OPTION_1 = 50}));
  const float home = b->GetObject().GetWorldPosition().x;
  EXPECT_FLOAT_EQ(Drawn(b->MARK_RIM)[0], home);
  Run(b, 2.03125f);  // just off: the box has jumped away, the picture is still fading
  EXPECT_GT(Drawn(b->MARK_RIM)[0], home + 1000);
  // The picture loses 5 in alpha per second. Three steps into the off half it is at 1 - 3 * 5 /
  // 64, about 0.77, so it is still visible although the box has gone.
  EXPECT_GT(b->mSpriteRenderer->color.a, 0.5f);
  Run(b, 0.25f);
  EXPECT_FLOAT_EQ(b->mSpriteRenderer->color.a, 0);
  // This ends 4.28 s after the start, about 0.28 s into the second 4 s cycle, which is longer than
  // the 0.2 s a fade needs.
  Run(b, 1.75f + 0.25f);  // on again and faded in
  EXPECT_FLOAT_EQ(Drawn(b->MARK_RIM)[0], home);
  EXPECT_FLOAT_EQ(b->mSpriteRenderer->color.a, 1);
}

TEST_F(BlockMarksTest, WalkThroughBlocksAreFaintAndBehindTheRest) {
  Block* prop = MakeBlock(BlockCode({.BLOCK_TYPE = 7, .WIDTH = 2, .HEIGHT = 2, .FLG1_SKELETON = true, .OPTION_1 = 0}));
  Block* wall = MakeBlock(BlockCode({.BLOCK_TYPE = 1, .WIDTH = 2, .HEIGHT = 2}));
  EXPECT_FLOAT_EQ(prop->mSpriteRenderer->color.a, Block::SKELETON_PICTURE_ALPHA);
  // A lower sorting order is drawn first, so the walk-through block ends up behind the solid one
  // where they overlap.
  EXPECT_LT(prop->mSpriteRenderer->sortingOrder, wall->mSpriteRenderer->sortingOrder);
  EXPECT_FLOAT_EQ(wall->mSpriteRenderer->color.a, 1);
  // A walk-through blinking block fades between faint and nothing.
  Block* ghost = MakeBlock(BlockCode({.BLOCK_TYPE = 4, .WIDTH = 1, .HEIGHT = 1, .FLG1_SKELETON = true,
                                      .ROOP_TIME = 40, .OPTION_1 = 50}));
  EXPECT_FLOAT_EQ(ghost->mSpriteRenderer->color.a, Block::SKELETON_PICTURE_ALPHA);
  // 2.5 s is half a second into the off half, long enough to fade out. The next 2.5 s end one
  // second into the following cycle, where the fade back must stop at the faint alpha and not run
  // on to 1.
  Run(ghost, 2.5f);
  EXPECT_FLOAT_EQ(ghost->mSpriteRenderer->color.a, 0);
  Run(ghost, 2.5f);
  EXPECT_FLOAT_EQ(ghost->mSpriteRenderer->color.a, Block::SKELETON_PICTURE_ALPHA);
}

// The order of kinds is deliberate: the lift must drop the on/off fill and faint alpha, the plain
// block must drop the lift's arrow, and the last plain block must undo the alpha and sorting order
// of the walk-through one.
TEST_F(BlockMarksTest, APooledBlockKeepsNothingOfItsLastKind) {
  // One block object handed out again and again: each set-up shows only its own kind.
  const BlockRecord kinds[] = {
      {.BLOCK_TYPE = 8, .SPRITE_INDEX = 28, .WIDTH = 2, .HEIGHT = 1, .ROOP_TIME = 20, .OPTION_1 = 50},
      {.BLOCK_TYPE = 5, .WIDTH = 2, .HEIGHT = 1, .ROOP_TIME = 20, .OPTION_1 = 5},
      {.BLOCK_TYPE = 1, .SPRITE_INDEX = 2, .WIDTH = 2, .HEIGHT = 1},
      {.BLOCK_TYPE = 7, .WIDTH = 2, .HEIGHT = 2, .FLG1_SKELETON = true, .OPTION_1 = 0},
      {.BLOCK_TYPE = 1, .SPRITE_INDEX = 2, .WIDTH = 2, .HEIGHT = 1},
  };
  Block* first = nullptr;
  for (const BlockRecord& r : kinds) {
    Block* b = MakeBlock(BlockCode(r));
    if (!first) first = b;
    // Without this the test would prove nothing, since a fresh block has no earlier kind to
    // forget.
    EXPECT_EQ(b, first) << "the pool hands out the block it got back";
    pools->ReleaseBlock(*b);
  }
  EXPECT_EQ(PoolSize(pools->BLOCK_GROUP), 1);
  Block* plain = MakeBlock(BlockCode(kinds[4]));
  // For a plain block the whole group of marks is off, not just the single renderers.
  EXPECT_FALSE(plain->MARK_GROUP->IsActiveSelf());
  EXPECT_FALSE(Shown(plain->MARK_SIGN));
  EXPECT_FALSE(Shown(plain->MARK_FILL));
  EXPECT_FLOAT_EQ(plain->mSpriteRenderer->color.a, 1);
  EXPECT_EQ(plain->mSpriteRenderer->sortingOrder, ObjectSortingOrder::BLOCK);
}

TEST_F(BlockMarksTest, TheTemplateAddsPicturesButNoBoxes) {
  // Marks are drawn only: the block still has exactly one box, its "Collider" child.
  Block* b = MakeBlock(BlockCode({.BLOCK_TYPE = 8, .WIDTH = 2, .HEIGHT = 1, .ROOP_TIME = 20, .OPTION_1 = 50}));
  int boxes = 0;
  std::vector<const engine::Object*> open{&b->GetObject()};
  // Visits the block and all its descendants with an explicit stack and without asking whether
  // they are active, so a collider on a hidden mark would be counted as well.
  while (!open.empty()) {
    const engine::Object* o = open.back();
    open.pop_back();
    if (o->GetComponent<engine::Collider>()) ++boxes;
    for (const engine::Object* c : o->GetChildren()) open.push_back(c);
  }
  EXPECT_EQ(boxes, 1);
  EXPECT_NE(b->OBJ_COLLIDER->GetComponent<engine::Collider>(), nullptr);
}

}  // namespace

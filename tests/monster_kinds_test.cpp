// Monsters: the five kinds' movement, frames, damage and parasitism rules, and what a release
// leaves for the slime.
#include <gtest/gtest.h>

#include "engine/sprite_renderer.h"
#include "objects/monster_sprite_master.h"
#include "objects/slime_status_data.h"
#include "stage_object_fixture.h"
#include "core/input_data.h"

using namespace gw;
using namespace gw::test;

namespace {

struct MonsterTest : StageObjectTest {
  // The step count is rounded to the nearest, so 0.75 s gives 48 steps. A step of 1/64 s is exact
  // in binary, which keeps the summed time free of drift and allows the exact comparisons below.
  static void Run(MonsterGeneral* m, float seconds, float dt = 1.0f / 64) {
    const int steps = static_cast<int>(seconds / dt + 0.5f);
    for (int i = 0; i < steps; ++i) m->UpdateMonster(dt);
  }
  static InputData Hold(bool left, bool right) {
    InputData in;
    in.UpdateInput(left, right, false);
    return in;
  }
  // Gives -1 when no sprite is set, so a missing picture cannot be taken for picture 0.
  static int Frame(const engine::SpriteRenderer* r) { return r->sprite ? r->sprite->indexInSheet : -1; }
};

TEST_F(MonsterTest, BatRisesFreeAndSinksWithTheSlime) {
  struct Case {
    int top, bottom;
    bool parasite;
    float y;
  };
  // From home at 5 with a range of 2 both ways, the free bat ends at 5 + 2 = 7 and the bat
  // carrying the slime at 5 - 2 = 3. Without a vertical range it stays at 5 either way.
  const Case cases[] = {{2, 2, false, 7}, {2, 2, true, 3}, {0, 0, false, 5}, {0, 0, true, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "top " << c.top << " parasite " << c.parasite);
    MonsterGeneral* bat = MakeMonster(MonsterCode({.MONSTER_ID = 1, .BASE_POS_X = 5, .BASE_POS_Y = 5,
                                                   .MOVE_RANGE_LEFT = 2, .MOVE_RANGE_RIGHT = 2,
                                                   .MOVE_RANGE_TOP = c.top, .MOVE_RANGE_BOTTOM = c.bottom}));
    if (c.parasite) bat->StartParasite();
    Run(bat, 10);
    EXPECT_FLOAT_EQ(bat->GetPosY(), c.y);
    EXPECT_GE(bat->GetPosX(), 3);
    EXPECT_LE(bat->GetPosX(), 7);
  }
}

TEST_F(MonsterTest, BatSpeedFollowsTheSteering) {
  struct Case {
    bool parasite, left, right;
    float speed;
  };
  // With the slime inside the speed is 1.5. Steering the way it faces adds 0.75, steering against
  // it takes 0.75 off, and both keys together cancel out.
  const Case cases[] = {{false, false, false, 2.0f}, {true, false, false, 1.5f}, {true, false, true, 2.25f},
                        {true, true, false, 0.75f}, {true, true, true, 1.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "parasite " << c.parasite << " left " << c.left << " right " << c.right);
    MonsterGeneral* bat = MakeMonster(MonsterCode({.MONSTER_ID = 1, .BASE_POS_X = 5, .BASE_POS_Y = 5,
                                                   .MOVE_RANGE_LEFT = 5, .MOVE_RANGE_RIGHT = 5}));
    if (c.parasite) {
      bat->StartParasite();
      bat->InputAction(Hold(c.left, c.right));
    }
    // One step of half a second moves the fastest case to 5 + 2.25 * 0.5 = 6.125, far from the end
    // at 10, so no turn disturbs the measured speed.
    bat->UpdateMonster(0.5f);
    EXPECT_NEAR(bat->GetPosX(), 5 + c.speed * 0.5f, 1e-5);  // facing right throughout
    EXPECT_FALSE(bat->IsLeft());
  }
}

TEST_F(MonsterTest, BatFramesAndTurning) {
  MonsterGeneral* bat = MakeMonster(MonsterCode({.MONSTER_ID = 1, .BASE_POS_X = 5, .BASE_POS_Y = 5,
                                                 .MOVE_RANGE_LEFT = 1, .MOVE_RANGE_RIGHT = 1,
                                                 .FLG1_LEFT_START = true}));
  EXPECT_TRUE(bat->IsLeft());
  EXPECT_FLOAT_EQ(bat->BODY_GROUP->GetLocalScale().x, -1);
  EXPECT_EQ(Frame(bat->SPRITE_PIC), 0);
  bat->StartParasite();  // the parasitised pictures show at once
  EXPECT_EQ(Frame(bat->SPRITE_PIC), 6);
  Run(bat, 0.75f);  // 1.5 units/s reaches the left end after 0.67 s and turns
  EXPECT_FALSE(bat->IsLeft());
  EXPECT_FLOAT_EQ(bat->BODY_GROUP->GetLocalScale().x, 1);
  SlimeStatusData st;
  bat->FinishParasite(st);
  // The release brings back the free pictures, which lie below 4, while those with the slime
  // inside begin at 6.
  EXPECT_LT(Frame(bat->SPRITE_PIC), 4);
}

TEST_F(MonsterTest, CannonPausesAtTheEndsUnlessSteered) {
  MonsterGeneral* cannon = MakeMonster(MonsterCode({.MONSTER_ID = 2, .BASE_POS_X = 2, .MOVE_RANGE_RIGHT = 1}));
  Run(cannon, 0.75f);
  EXPECT_FLOAT_EQ(cannon->GetPosX(), 3);
  // It turns on arrival, before the pause, and not when it sets off again.
  EXPECT_TRUE(cannon->IsLeft());
  Run(cannon, 0.875f);  // 0.95 s into the pause
  EXPECT_FLOAT_EQ(cannon->GetPosX(), 3);
  // Now 1.75 s have passed, about 1.08 s since the arrival. Together with the check before, this
  // places the end of the pause between 0.95 s and 1.08 s.
  Run(cannon, 0.125f);
  EXPECT_LT(cannon->GetPosX(), 3);

  cannon->StartParasite();
  const float x = cannon->GetPosX();
  Run(cannon, 1);
  EXPECT_FLOAT_EQ(cannon->GetPosX(), x);  // no input: stands still
  // Given once and kept by the cannon for all the steps of the following run.
  cannon->InputAction(Hold(false, true));
  Run(cannon, 2);
  EXPECT_FLOAT_EQ(cannon->GetPosX(), 3);  // clamped at the end
  EXPECT_FALSE(cannon->IsLeft());
  EXPECT_GE(Frame(cannon->SPRITE_PIC), 5);
}

TEST_F(MonsterTest, CannonReleaseFiresTheSlime) {
  struct Case {
    int barrel;
    bool left;
    float offX, offY, blow;
  };
  // The barrel setting chooses where the slime comes out, and the facing gives the sign of the
  // sideways offset and of the blow. Barrel 1 facing left turns 0.75 and 8 into -0.75 and -8,
  // while the height stays 0.75.
  const Case cases[] = {{0, false, 0, 1.0f, 8}, {1, false, 0.75f, 0.75f, 8}, {1, true, -0.75f, 0.75f, -8},
                        {2, true, 0, 0.5f, -8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "barrel " << c.barrel << " left " << c.left);
    MonsterGeneral* cannon = MakeMonster(MonsterCode({.MONSTER_ID = 2, .BASE_POS_X = 2, .FLG1_LEFT_START = c.left,
                                                      .OPTION_1 = c.barrel, .OPTION_2 = 50, .OPTION_3 = 50}));
    SlimeStatusData st;
    cannon->StartParasite();
    cannon->FinishParasite(st);
    EXPECT_EQ(st.mParasiteEscapeLeftFlg, c.left);
    EXPECT_FLOAT_EQ(st.mParasiteEscapeOffsetX, c.offX);
    EXPECT_FLOAT_EQ(st.mParasiteEscapeOffsetY, c.offY);
    EXPECT_FLOAT_EQ(st.mParasiteEscapeBlowX, c.blow);
    EXPECT_FLOAT_EQ(st.mParasiteEscapeJumpPower, 15);
    EXPECT_TRUE(st.mParasiteEscapeShakeFlg);
    EXPECT_FALSE(cannon->IsParasited());
  }
}

TEST_F(MonsterTest, OtherReleasesKeepTheDefaults) {
  MonsterGeneral* bat = MakeMonster(MonsterCode({.MONSTER_ID = 1, .BASE_POS_X = 2, .BASE_POS_Y = 6,
                                                 .MOVE_RANGE_LEFT = 2, .MOVE_RANGE_BOTTOM = 3,
                                                 .FLG1_LEFT_START = true}));
  SlimeStatusData st;
  // Values that differ from the expected ones are set first, to show that the release writes its
  // own: the escape jump takes over the slime's jump power of 11, and the old blow of 3 goes back
  // to 0.
  st.mJumpPower = 11;
  st.mParasiteEscapeBlowX = 3;
  bat->StartParasite();
  bat->FinishParasite(st);
  EXPECT_TRUE(st.mParasiteEscapeLeftFlg);
  EXPECT_FLOAT_EQ(st.mParasiteEscapeJumpPower, 11);
  EXPECT_FLOAT_EQ(st.mParasiteEscapeBlowX, 0);
  EXPECT_FLOAT_EQ(st.mParasiteEscapeOffsetY, 0.5f);
  EXPECT_FALSE(st.mParasiteEscapeShakeFlg);
  EXPECT_FLOAT_EQ(bat->GetPosY(), 5.5f);  // the bat drops half a unit
}

TEST_F(MonsterTest, DrillMountingFollowsTheFirstRangeSet) {
  struct Case {
    int left, right, top, bottom;
    float deg, x, y;
  };
  // The ranges are asked in the order bottom, top, left, right, and the first that is not 0
  // decides. With all four set the bottom wins; with left and right alone it is the left, at -90
  // degrees. With none set the drill stands as for the bottom.
  const Case cases[] = {{1, 1, 1, 1, 0, 0.5f, 0}, {1, 1, 1, 0, 180, 0.5f, 1}, {1, 1, 0, 0, -90, 0, 0.5f},
                        {0, 1, 0, 0, 90, 1, 0.5f}, {0, 0, 0, 0, 0, 0.5f, 0}};
  for (const Case& c : cases) {
    MonsterGeneral* drill = MakeMonster(MonsterCode({.MONSTER_ID = 3, .MOVE_RANGE_LEFT = c.left,
                                                     .MOVE_RANGE_RIGHT = c.right, .MOVE_RANGE_TOP = c.top,
                                                     .MOVE_RANGE_BOTTOM = c.bottom, .OPTION_1 = 10}));
    EXPECT_FLOAT_EQ(drill->BODY_GROUP->GetLocalEuler().z, c.deg);
    EXPECT_FLOAT_EQ(drill->BODY_GROUP->GetLocalPosition().x, c.x);
    EXPECT_FLOAT_EQ(drill->BODY_GROUP->GetLocalPosition().y, c.y);
    EXPECT_FALSE(drill->IsAbleParasite());
  }
}

TEST_F(MonsterTest, DrillHurtsWhileFarOut) {
  // Extension after each update of 0.1 s over a 1 s cycle (the step at the wrap, at phase 0,
  // runs out once more than the first cycle did); it hurts at extension 2 and 3.
  struct Case {
    int share;  // OPTION_3, percent of the cycle spent running out
    const char* extension;
  };
  // The tip moves one place per 0.1 s and is held between 0 and 3. At 45 percent it runs out at
  // phases 0.1 to 0.4, giving 1, 2, 3, 3, and runs back in from 0.5 on, giving 2, 1, 0. At 0
  // percent it stays in, and at 100 it stays out once it is there.
  const Case cases[] = {{45, "1233210001233321000"}, {0, "0000000000000000000"}, {100, "1233333333333333333"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "share " << c.share);
    MonsterGeneral* drill = MakeMonster(MonsterCode({.MONSTER_ID = 3, .MOVE_RANGE_BOTTOM = 1, .OPTION_1 = 10}));
    drill->OPTION_3 = c.share;  // 100 does not fit a record; a template can hold it
    // Initialised a second time, because the share was changed after the drill had been made.
    drill->InitMonster("");
    EXPECT_EQ(Frame(drill->SPRITE_PIC), 0);
    EXPECT_EQ(Frame(drill->SPRITE_ACCENT), 0);
    std::string extension;
    for (int i = 0; i < 19; ++i) {
      drill->UpdateMonster(0.1f);
      // The picture index is the extension itself, from 0 to 3, so one digit per update is enough.
      extension += static_cast<char>('0' + drill->mPicIndex);
      EXPECT_EQ(drill->HasDamage(), drill->mPicIndex >= 2);
      EXPECT_EQ(Frame(drill->SPRITE_PIC), 4 + drill->mPicIndex);
      EXPECT_EQ(Frame(drill->SPRITE_ACCENT), 8 + drill->mPicIndex);
    }
    EXPECT_EQ(extension, c.extension);
  }
}

TEST_F(MonsterTest, DrillReportsItsBoxAnewEveryStep) {
  MonsterGeneral* drill = MakeMonster(MonsterCode({.MONSTER_ID = 3, .BASE_POS_X = 1, .MOVE_RANGE_BOTTOM = 1,
                                                   .OPTION_1 = 10, .OPTION_3 = 50}));
  // The sensor stands still inside the drill's cell. An ordinary overlap would begin only once, so
  // further begins can come only from the drill offering its box again.
  MakeSensor(CollideChecker::TRAP, 1.25f, 0.25f);
  for (int i = 0; i < 19; ++i) {  // 0.95 s
    drill->UpdateMonster(0.05f);
    scene.RunTriggerStep();
  }
  EXPECT_EQ(slime->monsters.size(), 10u);  // one begin per 0.1 s step of the tip
}

TEST_F(MonsterTest, WispJumpsBetweenHomeAndItsFarPointAndAttacks) {
  MonsterGeneral* wisp = MakeMonster(MonsterCode({.MONSTER_ID = 4, .BASE_POS_X = 3, .BASE_POS_Y = 3,
                                                  .MOVE_RANGE_RIGHT = 2, .MOVE_RANGE_TOP = 1, .OPTION_1 = 10}));
  const float dt = 1.0f / 32;
  int done = 0;
  // Takes the total number of steps since the start and not a number to add, so the step counts
  // below read directly as time: 32 steps are one second.
  auto runTo = [&](int step) {
    for (; done < step; ++done) wisp->UpdateMonster(dt);
  };
  // 31 steps are 0.97 s, the last moment before the first jump, so the wisp is still at home and
  // harmless.
  runTo(31);
  EXPECT_EQ(wisp->GetObject().GetLocalPosition(), (engine::Vec3{3, 3, 0}));
  EXPECT_FALSE(wisp->HasDamage());
  runTo(40);  // jumped at 1.0 s, attacking until 1.4 s
  EXPECT_EQ(wisp->GetObject().GetLocalPosition(), (engine::Vec3{5, 4, 0}));
  EXPECT_TRUE(wisp->IsLeft());
  EXPECT_TRUE(wisp->HasDamage());
  EXPECT_GE(Frame(wisp->SPRITE_PIC), 17);
  EXPECT_EQ(Frame(wisp->SPRITE_ACCENT), Frame(wisp->SPRITE_PIC) + 3);
  wisp->StartParasite();  // with the slime inside it does not hurt
  EXPECT_FALSE(wisp->HasDamage());
  EXPECT_LE(Frame(wisp->SPRITE_PIC), 13);
  // 50 steps are 1.56 s, past the end of the attack, so the resting pictures are back.
  runTo(50);
  EXPECT_FALSE(wisp->HasDamage());
  EXPECT_GE(Frame(wisp->SPRITE_PIC), 4);
  EXPECT_LE(Frame(wisp->SPRITE_PIC), 7);
  // A round is 1 s of rest and 0.4 s of attack, so the second jump comes at 1.4 + 1.0 = 2.4 s, and
  // 80 steps are 2.5 s.
  runTo(80);  // the next jump brings it home
  EXPECT_EQ(wisp->GetObject().GetLocalPosition(), (engine::Vec3{3, 3, 0}));
  EXPECT_FALSE(wisp->IsLeft());
}

TEST_F(MonsterTest, WispWithoutRestJumpsEveryFourTenthsOnTheSpot) {
  MonsterGeneral* wisp = MakeMonster(MonsterCode({.MONSTER_ID = 4, .BASE_POS_X = 3, .BASE_POS_Y = 3}));
  int jumps = 0;
  bool left = wisp->IsLeft();
  for (int i = 0; i < 124; ++i) {  // 3.875 s
    wisp->UpdateMonster(1.0f / 32);
    // With no range both points are the same, so a jump can be seen only by the change of facing.
    if (wisp->IsLeft() != left) ++jumps, left = wisp->IsLeft();
    EXPECT_EQ(wisp->GetObject().GetLocalPosition(), (engine::Vec3{3, 3, 0}));
  }
  // The first jump comes at once, then one every 0.4 s: from 0 to 3.6 s that makes 10, and the
  // next at 4.0 s lies beyond the 3.875 s.
  EXPECT_EQ(jumps, 10);
}

// The missile is made by a member initialiser, so each test gets a fresh one before its body runs,
// and it is built before SetUp would be called.
struct MissileTest : MonsterTest {
  // Home (0, 0), range 5 to the right, flies at 5 units/s.
  MonsterGeneral* missile = MakeMonster(MonsterCode({.MONSTER_ID = 5, .MOVE_RANGE_RIGHT = 5, .OPTION_3 = 10}));
  static constexpr float DT = 1.0f / 64;
};

TEST_F(MissileTest, CanBeTakenOnlyInFlightAwayFromTheEnd) {
  std::string seen;  // w waiting/born, p parasitable flight, f flight near the end, b explosion
  for (int i = 0; i < 120; ++i) {  // one launch: waits, flies 1 s, explodes 0.3 s
    missile->UpdateMonster(DT);
    const int frame = missile->mPicIndex;
    // Pictures 2 and 3 are the flight and those from 9 on the explosion; everything else counts as
    // waiting. The flight is split by whether the slime can get in.
    char c = frame == 2 || frame == 3 ? (missile->IsAbleParasite() ? 'p' : 'f') : frame >= 9 ? 'b' : 'w';
    EXPECT_EQ(missile->HasDamage(), frame >= 9);
    // Only changes are written down, so the string gives the order of the phases and not their
    // lengths.
    if (seen.empty() || seen.back() != c) seen += c;
    if (c == 'p') {
      // The end is at 5, so the last unit of the flight is closed to the slime.
      EXPECT_LT(missile->GetPosX(), 4);
    }
  }
  EXPECT_EQ(seen, "wpfbw");
  EXPECT_FLOAT_EQ(missile->GetPosX(), 0);  // back home after the explosion
}

TEST_F(MissileTest, ExplosionAtTheEndHitsASlimeStillThere) {
  MakeSensor(CollideChecker::TRAP, 5.5f, 0.25f, 0.25f, 0.25f);
  int hitsWhileHarmful = 0;
  for (int i = 0; i < 130; ++i) {
    missile->UpdateMonster(DT);
    // Counted around the single trigger step, so that a new hit can be matched with whether the
    // missile was harmful at that moment.
    const std::size_t before = slime->monsters.size();
    scene.RunTriggerStep();
    if (slime->monsters.size() > before && missile->HasDamage()) ++hitsWhileHarmful;
  }
  // At 64 updates a second the explosion lasts about 19 of them. A single overlap would give one
  // hit, so ten or more need the box to be offered anew.
  EXPECT_GE(hitsWhileHarmful, 10);  // re-armed on every update of the 0.3 s explosion
}

TEST_F(MissileTest, ExplosionAfterAReleaseDoesNotReArm) {
  MakeSensor(CollideChecker::TRAP, 2.5f, 0.25f, 0.25f, 0.25f);
  // The trigger step runs after each update, so the missile's contact with the sensor at 2.5 is
  // already made and counted before the slime takes it over.
  while (missile->GetPosX() < 2.25f) {
    missile->UpdateMonster(DT);
    scene.RunTriggerStep();
  }
  ASSERT_TRUE(missile->IsAbleParasite());
  missile->StartParasite();
  EXPECT_EQ(Frame(missile->SPRITE_PIC), missile->mPicIndex + 5);
  // Counted before the release: the explosion that follows happens where the slime still is, and
  // must not add a hit.
  const std::size_t hits = slime->monsters.size();
  SlimeStatusData st;
  missile->FinishParasite(st);
  EXPECT_TRUE(missile->HasDamage());  // it blows up at once
  // 40 updates are 0.625 s, enough for the explosion of 0.3 s and the return home checked at the
  // end.
  for (int i = 0; i < 40; ++i) {
    missile->UpdateMonster(DT);
    scene.RunTriggerStep();
  }
  EXPECT_EQ(slime->monsters.size(), hits);
  EXPECT_FLOAT_EQ(missile->GetPosX(), 0);
}

TEST_F(MonsterTest, SlowMissileStaysHomeInFlightFrames) {
  // OPTION_3, which gives the flying speed, is left out and so is 0: the missile goes through its
  // flight pictures without leaving home.
  MonsterGeneral* missile = MakeMonster(MonsterCode({.MONSTER_ID = 5, .MOVE_RANGE_RIGHT = 3}));
  Run(missile, 1);
  std::string frames;
  for (int i = 0; i < 40; ++i) {
    missile->UpdateMonster(0.03f);
    frames += static_cast<char>('0' + missile->mPicIndex);
    EXPECT_FLOAT_EQ(missile->GetPosX(), 0);
  }
  EXPECT_EQ(frames.find_first_not_of("23"), std::string::npos);
  EXPECT_NE(frames.find('2'), std::string::npos);
  EXPECT_NE(frames.find('3'), std::string::npos);
}

TEST_F(MonsterTest, UnknownKindStandsStillHarmlessAndTakable) {
  MonsterGeneral* m = MakeMonster(MonsterCode({.MONSTER_ID = 9, .BASE_POS_X = 4, .BASE_POS_Y = 2,
                                               .MOVE_RANGE_LEFT = 3, .MOVE_RANGE_RIGHT = 3}));
  // The ranges of 3 would let a moving kind leave its place within 3 s, so standing at (4, 2)
  // shows that they are ignored.
  Run(m, 3);
  EXPECT_EQ(m->GetObject().GetLocalPosition(), (engine::Vec3{4, 2, 0}));
  EXPECT_FALSE(m->HasDamage());
  EXPECT_TRUE(m->IsAbleParasite());
  EXPECT_EQ(m->SPRITE_PIC->sprite, nullptr);  // the template's picture
  // A picture number beyond the sheet falls back to picture 0, and an unknown kind to the bat's
  // file.
  EXPECT_EQ(MonsterSpriteMaster::GetSprite(MonsterId::BAT, 40), MonsterSpriteMaster::GetSprite(MonsterId::BAT, 0));
  EXPECT_EQ(MonsterId::GetFileName(static_cast<MonsterId::ID>(9)), "bat");
}

TEST_F(MonsterTest, RecordWritesBackWithAbsoluteRanges) {
  const MonsterRecord record{.MONSTER_ID = 2, .BASE_POS_X = -3, .BASE_POS_Y = 12, .MOVE_RANGE_LEFT = 4,
                             .MOVE_RANGE_RIGHT = 9, .MOVE_RANGE_TOP = 0, .MOVE_RANGE_BOTTOM = 7,
                             .FLG1_LEFT_START = true, .FLG5_YOYAKU = true, .OPTION_1 = 1, .OPTION_2 = 60,
                             .OPTION_3 = 99};
  MonsterGeneral* m = MakeMonster(MonsterCode(record));
  // After 2 s the cannon may stand elsewhere and face the other way, yet the code has to give back
  // the base position and the starting side.
  Run(m, 2);  // moving does not change what is written
  EXPECT_EQ(ReadMonsterRecord(m->CreateCode()), record);
  m->MOVE_RANGE_LEFT = -14;
  // The sign is dropped first, -14 becoming 14, and the record has room for one digit of a range,
  // so 4 is read back. The field itself is left at 14, as the next line shows.
  EXPECT_EQ(ReadMonsterRecord(m->CreateCode())->MOVE_RANGE_LEFT, 4);
  EXPECT_EQ(m->MOVE_RANGE_LEFT, 14);
}

}  // namespace

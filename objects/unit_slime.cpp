/*
 * Runs the slime as a small state machine over its block sensors. UpdateSlime first deals with
 * appearing and with riding a monster, each of which ends the frame early; otherwise it lands,
 * moves, reads input and picks a picture, in that order. mJumpFlg separates flight from clinging,
 * and mLandDir names the slime's side that rests on a block. Landing makes the slime a child of
 * the block and DoJump hands it back to the room, so a change to either state has to keep flag,
 * side and parent together.
 */
#include "objects/unit_slime.h"

#include <algorithm>

#include "core/game_const.h"
#include "engine/object.h"
#include "engine/sprite_renderer.h"
#include "objects/base_monster.h"
#include "objects/block.h"
#include "objects/collide_checker.h"
#include "objects/trap_flag.h"
#include "objects/trap_general.h"
#include "present/audio_manager.h"
#include "core/input_data.h"

namespace gw {
namespace {
// A sensor that is not set counts as seeing nothing.
bool Sees(const CollideChecker* c) { return c && c->IsCollideBlock(); }
bool Has(const CollideChecker* c, const Block* b) { return c && b && c->GetCollideBlock() == b; }
}  // namespace

void UnitSlime::RemapReferences(const engine::CloneMap& map) {
  map.Fix(BODY_GROUP);
  map.Fix(SPRITE_PIC);
  map.Fix(SPRITE_HALO);
  for (CollideChecker** c : {&COL_CHK_TRAP, &COL_CHK_CONVEYOR_BELT, &COL_CHK_CENTER, &COL_CHK_LEFT_T, &COL_CHK_LEFT_B,
                             &COL_CHK_RIGHT_T, &COL_CHK_RIGHT_B, &COL_CHK_TOP_L, &COL_CHK_TOP_R, &COL_CHK_BOTTOM_L,
                             &COL_CHK_BOTTOM_R})
    map.Fix(*c);
}

// ---------------------------------------------------------------- set-up

void UnitSlime::InitSlime(SlimeId::ID id) {
  mStatus.InitSlimeStatusData(id);
  const auto& sheet = engine::LoadSprites(SlimeId::GetFilePath(id));
  mPicSpriteArray.assign(sheet.begin(), sheet.end());
  mHaloSpriteArray = &engine::LoadSprites(SlimeId::GetFilePath(id) + "_Halo");
  mPicIndex = -1;  // a new sheet: show its frame 0 even if the old one showed 0 too
  ResetSlime(false);
}

void UnitSlime::ResetSlime(bool voice) {
  ChangeLandDir(Direction::BOTTOM);
  mJumpFlg = false;
  mJumpMoveY = 0;
  mBlowMoveX = 0;
  mParasiteEscapeJumpFlg = false;
  mStandPoseCount = 0;
  mWalkPoseCount = 0;
  mPityonCount = 0;
  mBornCount = BORN_TIME;
  if (voice) mVoiceCount = 0.15f;
  mDeathFlg = false;
  ChangePic(0);
  // Passing true leaves a monster without the escape jump, which would set mJumpFlg again after
  // the reset above.
  FinishParasite(true);
  GetObject().SetActive(true);
}

void UnitSlime::SetParentRoom(SlimeRoomListener* room) {
  ROOM_MANAGER = room;
  if (room) GetObject().SetParent(&room->GetRoomObject(), true);
}

// ---------------------------------------------------------------- per frame

void UnitSlime::UpdateSlime(float dt, const InputData& in) {
  // 1. The spawn sound.
  if (mVoiceCount > 0) {
    mVoiceCount -= dt;
    if (mVoiceCount <= 0) AudioManager::Instance().PlayOneShotSe(SoundId::SE_JUMP);
  }
  // 2. Appearing: no input, no gravity, no sensor.
  if (mBornCount > 0) {
    mBornCount -= dt;
    if (mBornCount <= 0) {
      mBornCount = 0;
      ChangePic(9);
    } else {
      // The 0.3 s of BORN_TIME fall into quarters of 0.075 s, showing frames 9, 8, 10 and 9; a
      // count of 0.2 gives frame 8.
      ChangePic(mBornCount > 0.225f ? 9 : mBornCount > 0.15f ? 8 : mBornCount >= 0.075f ? 10 : 9);
    }
    return;
  }
  // 3.
  if (mJumpSoundCount > 0) mJumpSoundCount -= dt;
  // 4. Inside a monster: jump leaves it, everything else steers it.
  if (mParasiteMonster) {
    // Either way the frame ends here, so the slime's own gravity and walking rest while it is
    // inside, and an escape jump starts to move under gravity on the next frame.
    if (in.IsDownJump()) FinishParasite(false);
    else mParasiteMonster->InputAction(in);
    return;
  }
  if (!Landing()) return;
  VerticalMotion(dt, in);
  ConveyorBelt(dt);
  SidewaysInput(dt, in);
  JumpInput(dt, in);
  UpdatePose(dt);
}

// Two sensors of one side on the block outrank a single one. A wall pair is taken just when
// mLandDir is BOTTOM, which holds on a floor and after DoJump; a slime already on a wall or
// ceiling gets noSide and keeps its face.
Direction::ID UnitSlime::ChooseLandSide(const Block* b, bool& noSide, bool& keepAirborne) const {
  noSide = false;
  keepAirborne = false;
  if (Has(COL_CHK_BOTTOM_L, b) && Has(COL_CHK_BOTTOM_R, b)) return Direction::BOTTOM;
  if (Has(COL_CHK_LEFT_T, b) && Has(COL_CHK_LEFT_B, b)) {
    if (mLandDir == Direction::BOTTOM) return Direction::LEFT;
    noSide = true;
    return Direction::ZERO;
  }
  if (Has(COL_CHK_RIGHT_T, b) && Has(COL_CHK_RIGHT_B, b)) {
    if (mLandDir == Direction::BOTTOM) return Direction::RIGHT;
    noSide = true;
    return Direction::ZERO;
  }
  if (Has(COL_CHK_TOP_L, b) && Has(COL_CHK_TOP_R, b)) return Direction::TOP;
  // The order settles a corner touch: if one bottom and one left sensor see the block, BOTTOM
  // wins.
  const std::pair<const CollideChecker*, Direction::ID> singles[] = {
      {COL_CHK_BOTTOM_L, Direction::BOTTOM}, {COL_CHK_BOTTOM_R, Direction::BOTTOM}, {COL_CHK_TOP_L, Direction::TOP},
      {COL_CHK_TOP_R, Direction::TOP},       {COL_CHK_LEFT_T, Direction::LEFT},     {COL_CHK_LEFT_B, Direction::LEFT},
      {COL_CHK_RIGHT_T, Direction::RIGHT},   {COL_CHK_RIGHT_B, Direction::RIGHT}};
  for (const auto& [c, side] : singles)
    if (Has(c, b)) return side;
  keepAirborne = true;
  return Direction::ZERO;
}

bool UnitSlime::Landing() {
  // 5. The body has entered a block.
  if (!Sees(COL_CHK_CENTER)) return true;
  // An on/off box that switched on around the slime's centre crushes it: the landing rules
  // would put it on a face of the box, which may lie inside another block or outside the stage.
  if (const Block* inside = COL_CHK_CENTER->GetCollideBlock();
      inside && inside->BLOCK_TYPE == BlockTypeId::ONOFF && inside->IsBoxJustSwitchedOn()) {
    HitNeedle();
    return false;
  }
  // The centre can also meet a block while the slime is clinging, so the bounce pose and sound are
  // kept for an arrival from the air.
  if (mJumpFlg) {
    mPityonCount = PITYON_TIME;
    PlayJumpSound();
  }
  mJumpFlg = false;
  mParasiteEscapeJumpFlg = false;
  mBlowMoveX = 0;
  Block* b = COL_CHK_CENTER->GetCollideBlock();
  if (!b) return true;
  bool noSide, keepAirborne;
  const Direction::ID side = ChooseLandSide(b, noSide, keepAirborne);
  if (keepAirborne) {
    // Restores the flag cleared above; mJumpMoveY was not touched, so a fall goes on at its old
    // speed.
    mJumpFlg = true;
    return true;
  }
  if (noSide) return true;
  // Attach: a child of the block, flush against its face.
  GetObject().SetParent(&b->GetObject(), true);
  // Just the axis across the face is set, so the slime keeps its place along it. On a block 3
  // wide, x becomes 3 when its left side rests there and -1 when its right side does.
  switch (side) {
    case Direction::BOTTOM: SetPosY(static_cast<float>(b->GetBlockHeight())); break;
    case Direction::TOP: SetPosY(-1.0f); break;
    case Direction::LEFT: SetPosX(static_cast<float>(b->GetBlockWidth())); break;
    case Direction::RIGHT: SetPosX(-1.0f); break;
    default: break;
  }
  ChangeLandDir(side);
  return true;
}

void UnitSlime::VerticalMotion(float dt, const InputData& in) {
  // 6. Gravity and the push of a wall jump, or the test that the face is still there.
  if (mJumpFlg) {
    // Upward speed is positive, so std::max makes MAX_GRAVITY the lowest value and limits the
    // speed of a fall.
    mJumpMoveY = std::max(mJumpMoveY - GameConst::GRAVITY_ACCELERATION * dt, GameConst::MAX_GRAVITY);
    AddPosY(mJumpMoveY * dt);
    if (mBlowMoveX > 0) {
      // Friction wears the push down to zero and the clamp keeps it from reversing: a wall jump's
      // 6 at 20 per second lasts about 0.3 s.
      mBlowMoveX -= BLOW_MOVE_FRICTION * dt;
      if (mBlowMoveX <= 0) mBlowMoveX = 0;
      AddPosX(mBlowMoveX * dt);
    } else if (mBlowMoveX < 0) {
      mBlowMoveX += BLOW_MOVE_FRICTION * dt;
      if (mBlowMoveX >= 0) mBlowMoveX = 0;
      AddPosX(mBlowMoveX * dt);
    }
    return;
  }
  // One sensor on the resting side is enough to hold on. When both lose the face, DoJump(0) starts
  // a fall with no upward speed.
  switch (mLandDir) {
    case Direction::BOTTOM:
      if (!Sees(COL_CHK_BOTTOM_L) && !Sees(COL_CHK_BOTTOM_R)) DoJump(0);
      break;
    case Direction::TOP:
      if (!Sees(COL_CHK_TOP_L) && !Sees(COL_CHK_TOP_R)) DoJump(0);
      break;
    case Direction::LEFT:
      // Climbing past the top of a wall ends in a small hop onto it.
      if (!Sees(COL_CHK_LEFT_T) && !Sees(COL_CHK_LEFT_B)) DoJump(in.IsHoldLeft() ? 6.0f : 0.0f);
      break;
    case Direction::RIGHT:
      if (!Sees(COL_CHK_RIGHT_T) && !Sees(COL_CHK_RIGHT_B)) DoJump(in.IsHoldRight() ? 6.0f : 0.0f);
      break;
    default: break;
  }
}

void UnitSlime::ConveyorBelt(float dt) {
  // 7. A belt carries the slime along its surface.
  if (mJumpFlg || !Sees(COL_CHK_CONVEYOR_BELT)) return;
  const Block* belt = COL_CHK_CONVEYOR_BELT->GetCollideBlock();
  if (!belt || belt->BLOCK_TYPE != BlockTypeId::CONVEYOR_BELT) return;
  if (mLandDir == Direction::LEFT || mLandDir == Direction::RIGHT) AddPosY(belt->GetConveyorBeltMoveY() * dt);
  else AddPosX(belt->GetConveyorBeltMoveX() * dt);
}

void UnitSlime::SidewaysInput(float dt, const InputData& in) {
  // 8.
  if (mJumpFlg && mParasiteEscapeJumpFlg && mStatus.mParasiteEscapeBlowX != 0) {
    // A sideways throw from a monster replaces steering until Landing clears the escape flag. With
    // a throw of 0 the keys work as usual.
    AddPosX(mStatus.mParasiteEscapeBlowX * dt);
    return;
  }
  const bool l = in.IsHoldLeft(), r = in.IsHoldRight();
  if (l == r) return;
  if (l) {
    // DoWalk does not move the slime while a push remains. A fresh press cancels it, as does
    // holding the way it already goes; holding against it waits for friction, so a push of 3
    // delays the walk by about 0.15 s.
    if (in.IsDownLeft() || mBlowMoveX < 0) mBlowMoveX = 0;
    DoWalk(true, dt);
  } else {
    if (in.IsDownRight() || mBlowMoveX > 0) mBlowMoveX = 0;
    DoWalk(false, dt);
  }
}

void UnitSlime::JumpInput(float dt, const InputData& in) {
  // 9. Releasing jump cuts the rise; pressing it leaves the face.
  if (mJumpFlg) {
    // Cuts a rise of 7 to 2 but leaves one of 1.5 alone, so letting go late or while falling
    // changes nothing. Escape jumps cannot be shortened.
    if (!mParasiteEscapeJumpFlg && in.IsUpJump() && mJumpMoveY > JUMP_STOP_MOVE_Y) DoJump(JUMP_STOP_MOVE_Y);
    return;
  }
  if (!in.IsDownJump()) return;
  float power = mStatus.mJumpPower;
  if (mLandDir == Direction::TOP) {
    power = -2.0f;  // drop off the ceiling
  } else if (mLandDir == Direction::RIGHT) {
    // The push points away from the wall. Holding towards the wall halves it from 6 to 3, which
    // lets the slime come back to the same wall sooner.
    mBlowMoveX = in.IsHoldRight() ? -3.0f : -WALL_JUMP_BLOW_MOVE_X;
  } else if (mLandDir == Direction::LEFT) {
    mBlowMoveX = in.IsHoldLeft() ? 3.0f : WALL_JUMP_BLOW_MOVE_X;
  }
  // Has to follow the tests above, because it resets mLandDir to BOTTOM.
  DoJump(power);
  PlayJumpSound();
  // VerticalMotion has already run for this frame, so the first step of the jump is made here.
  AddPosY(power * dt);
}

void UnitSlime::UpdatePose(float dt) {
  // 10.
  if (mWalkPoseCount > 0) mWalkPoseCount = std::max(0.0f, mWalkPoseCount - dt);
  if (mPityonCount > 0) mPityonCount = std::max(0.0f, mPityonCount - dt);
  // 11.
  int frame;
  // Flight outranks the landing bounce, which outranks walking, which outranks standing. In
  // flight, speeds from -2 to 2 around the top of the jump show frame 12.
  if (mJumpFlg) {
    frame = mJumpMoveY > 2 ? 11 : mJumpMoveY >= -2 ? 12 : 13;
  } else if (mPityonCount > 0) {
    frame = mPityonCount > 0.225f ? 8 : mPityonCount > 0.15f ? 9 : mPityonCount >= 0.075f ? 1 : 10;
  } else if (mWalkPoseCount > 0) {
    frame = mWalkPoseCount > 0.225f ? 5 : mWalkPoseCount > 0.15f ? 6 : mWalkPoseCount >= 0.075f ? 7 : 1;
  } else {
    // Counts down just in this branch, so the idle cycle pauses during other poses. It shows
    // frames 2, 3, 4 and 1 for about 0.125 s each.
    mStandPoseCount -= dt;
    if (mStandPoseCount <= 0) {
      mStandPoseCount = STAND_POSE_TIME;
      frame = 2;
    } else {
      frame = mStandPoseCount > 0.375f ? 2 : mStandPoseCount > 0.25f ? 3 : mStandPoseCount >= 0.125f ? 4 : 1;
    }
  }
  ChangePic(frame);
}

void UnitSlime::DoWalk(bool left, float dt) {
  SetLeftFlg(left, false);
  // The slime has already turned to face the key, even though the remaining push holds back its
  // step.
  if (mBlowMoveX != 0) return;
  // Restarted when it has run out, not on each call, or the walk would stay on its first frame.
  if (mWalkPoseCount <= 0) mWalkPoseCount = WALK_POSE_TIME;
  const bool c = Sees(COL_CHK_CENTER);
  const float step = mStatus.mMoveSpeed * dt;
  const bool leftFree = !Sees(COL_CHK_LEFT_T) && !Sees(COL_CHK_LEFT_B);
  const bool rightFree = !Sees(COL_CHK_RIGHT_T) && !Sees(COL_CHK_RIGHT_B);
  const bool topFree = !Sees(COL_CHK_TOP_L) && !Sees(COL_CHK_TOP_R);
  const bool bottomFree = !Sees(COL_CHK_BOTTOM_L) && !Sees(COL_CHK_BOTTOM_R);
  switch (mLandDir) {
    case Direction::BOTTOM:
    case Direction::TOP:
      // A side sensor alone does not block the step; the centre must see a block too. That lets
      // the slime press into a wall until its centre meets it, which is what Landing needs to
      // attach it.
      if (left && (!c || leftFree)) AddPosX(-step);
      if (!left && (!c || rightFree)) AddPosX(step);
      break;
    case Direction::LEFT:  // the face is on the slime's left: its left is up
      // Holding left therefore climbs a wall on the left, and past its top VerticalMotion turns
      // the same key into the hop.
      if (left && (!c || topFree)) AddPosY(step);
      if (!left && (!c || bottomFree)) AddPosY(-step);
      break;
    case Direction::RIGHT:  // the face is on its right: its right is up
      if (!left && (!c || topFree)) AddPosY(step);
      if (left && (!c || bottomFree)) AddPosY(-step);
      break;
    default: break;
  }
}

// Also starts falls, with a power of 0 or less. Going back to the room's object stops a moving
// block from carrying the slime; without a room the parent stays.
void UnitSlime::DoJump(float jumpPower) {
  ChangeLandDir(Direction::BOTTOM);
  mJumpMoveY = jumpPower;
  mJumpFlg = true;
  if (ROOM_MANAGER) GetObject().SetParent(&ROOM_MANAGER->GetRoomObject(), true);
}

void UnitSlime::PlayJumpSound() {
  // Landing and jumping share this timer, so a jump within 0.15 s of a landing adds no second
  // sound.
  if (mJumpSoundCount > 0) return;
  AudioManager::Instance().PlayOneShotSe(SoundId::SE_JUMP);
  mJumpSoundCount = JUMP_SOUND_INTERVAL;
}

// ---------------------------------------------------------------- pose and facing

void UnitSlime::ChangeLandDir(Direction::ID dir) {
  mLandDir = dir;
  if (!BODY_GROUP) return;
  float deg = 0, sy = 1;
  switch (dir) {
    // Turning by -90 degrees points the body's underside left, and 90 points it right. The ceiling
    // uses a vertical flip, since a half turn would also swap left and right.
    case Direction::LEFT: deg = -90; break;
    case Direction::RIGHT: deg = 90; break;
    case Direction::TOP: sy = -1; break;
    default: break;
  }
  engine::Vec3 e = BODY_GROUP->GetLocalEuler();
  e.z = deg;
  BODY_GROUP->SetLocalEuler(e);
  engine::Vec3 s = BODY_GROUP->GetLocalScale();
  // Just y changes, because x holds the facing set by SubSetLeftFlg.
  s.y = sy;
  BODY_GROUP->SetLocalScale(s);
}

void UnitSlime::ChangePic(int index) {
  // An index beyond the sheet keeps the current picture and mPicIndex.
  if (index == mPicIndex || index < 0 || index >= static_cast<int>(mPicSpriteArray.size())) return;
  mPicIndex = index;
  if (SPRITE_PIC) SPRITE_PIC->sprite = mPicSpriteArray[index];
  if (SPRITE_HALO) {
    // A halo sheet that is absent or too short clears the halo, so one from an earlier frame does
    // not stay behind the new picture.
    const bool has = mHaloSpriteArray && index < static_cast<int>(mHaloSpriteArray->size());
    SPRITE_HALO->sprite = has ? (*mHaloSpriteArray)[index] : nullptr;
  }
}

void UnitSlime::SubSetLeftFlg(bool flg, bool init) {
  if ((init || flg != mLeftFlg) && BODY_GROUP) {
    engine::Vec3 s = BODY_GROUP->GetLocalScale();
    s.x = flg ? -1.0f : 1.0f;
    BODY_GROUP->SetLocalScale(s);
  }
  mLeftFlg = flg;
}

// ---------------------------------------------------------------- contacts

void UnitSlime::HitNeedle() {
  // Lets go of the monster first, with no escape jump, since the slime is about to be switched
  // off.
  FinishParasite(true);
  mDeathFlg = true;
  GetObject().SetActive(false);
  if (WORLD_MANAGER) WORLD_MANAGER->DeathProcess();
}

void UnitSlime::HitTrapFlag(TrapFlag& flag) {
  if (ROOM_MANAGER) ROOM_MANAGER->CatchFlag(flag);
  if (WORLD_MANAGER) WORLD_MANAGER->CatchFlag(flag);
  AudioManager::Instance().PlayOneShotSe(SoundId::SE_FLAG);
}

void UnitSlime::HitMonster(BaseMonster& mns) {
  // Damage is tested first, so a monster that hurts is not taken over even if it could be.
  if (mns.HasDamage()) {
    HitNeedle();
    return;
  }
  if (!mDeathFlg && mns.IsAbleParasite() && !mns.IsParasited()) {
    StartParasite(mns);
    AudioManager::Instance().PlayOneShotSe(SoundId::SE_PARASITE);
  }
}

void UnitSlime::HitTrap(TrapGeneral& trap) {
  if (WORLD_MANAGER) WORLD_MANAGER->CatchTrap(trap);
}

void UnitSlime::StartParasite(BaseMonster& mns) {
  // Hides the picture's object, while the slime's own object becomes a child of the monster and is
  // centred on it in x and y, keeping its z.
  if (SPRITE_PIC) SPRITE_PIC->GetObject().SetActive(false);
  mParasiteMonster = &mns;
  mns.StartParasite();
  GetObject().SetParent(&mns.GetObject(), true);
  engine::Vec3 p = GetObject().GetLocalPosition();
  p.x = 0;
  p.y = 0;
  GetObject().SetLocalPosition(p);
  if (WORLD_MANAGER) WORLD_MANAGER->DoZoomToSlime();
}

void UnitSlime::FinishParasite(bool init) {
  // Makes the call a no-op outside a monster, so ResetSlime and HitNeedle need no test of their
  // own.
  if (!mParasiteMonster) return;
  if (SPRITE_PIC) SPRITE_PIC->GetObject().SetActive(true);
  // Gets mStatus to fill in the escape values, so it must come before they are read below.
  mParasiteMonster->FinishParasite(mStatus);
  mParasiteMonster = nullptr;
  if (init) return;
  // The escape jump, with what the monster chose.
  mParasiteEscapeJumpFlg = true;
  SetLeftFlg(mStatus.mParasiteEscapeLeftFlg, false);
  // Moves the slime from the monster to the room before the offsets are added.
  DoJump(mStatus.mParasiteEscapeJumpPower);
  AddPosX(mStatus.mParasiteEscapeOffsetX);
  AddPosY(mStatus.mParasiteEscapeOffsetY);
  if (mStatus.mParasiteEscapeShakeFlg && WORLD_MANAGER) WORLD_MANAGER->DoShake(0.3f, Direction::ZERO, 0.2f);
}

}  // namespace gw

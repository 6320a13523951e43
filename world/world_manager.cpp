#include "world/world_manager.h"

#include <array>
#include <cmath>

#include "engine/object.h"
#include "engine/particle_burst.h"
#include "engine/scene.h"
#include "objects/trap_flag.h"
#include "objects/trap_general.h"
#include "objects/unit_slime.h"
#include "present/audio_manager.h"
#include "progress/game_settings.h"
#include "progress/global.h"
#include "progress/random_manager.h"
#include "world/curtain_panel.h"
#include "core/input_data.h"
#include "world/main_camera.h"
#include "world/pad.h"
#include "world/room_controll_data.h"
#include "world/room_manager.h"
#include "stage/stage_data.h"
#include "stage/stage_master.h"
#include "world/star_effect.h"
#include "world/world_hooks.h"

namespace gw {
namespace {
constexpr float kPi = 3.14159265f;
}

WorldManager::WorldManager() = default;
WorldManager::~WorldManager() = default;
WorldManager::WorldManager(const WorldManager& o)
    : engine::ComponentOf<WorldManager>(o), AreaChangeListener(o), SlimeWorldListener(o), MAIN_CAMERA(o.MAIN_CAMERA),
      CURTAIN_PANEL(o.CURTAIN_PANEL), PAD(o.PAD), PARTICLE(o.PARTICLE), STAR_EFFECT(o.STAR_EFFECT),
      STAGE_DATA(o.STAGE_DATA), BASE_ROOM(o.BASE_ROOM), UNIT_SLIME(o.UNIT_SLIME), HOOKS(o.HOOKS) {}

void WorldManager::RemapReferences(const engine::CloneMap& map) {
  map.Fix(MAIN_CAMERA);
  map.Fix(CURTAIN_PANEL);
  map.Fix(PAD);
  map.Fix(PARTICLE);
  map.Fix(STAR_EFFECT);
  map.Fix(BASE_ROOM);
  map.Fix(UNIT_SLIME);
}

void WorldManager::Awake() {
  if (BASE_ROOM && mListRoom.empty()) CreateRooms();
}

engine::Object* WorldManager::GetWorldObject() const {
  return BASE_ROOM ? BASE_ROOM->GetObject().GetParent() : nullptr;
}

void WorldManager::CreateRooms() {
  if (!BASE_ROOM || !mListRoom.empty()) return;
  if (engine::Object* rooms = GetWorldObject()) {
    mWorldRestX = rooms->GetLocalPosition().x;
    mWorldRestY = rooms->GetLocalPosition().y;
  }
  mListRoom.push_back(BASE_ROOM);
  engine::Object& base = BASE_ROOM->GetObject();
  engine::Scene& scene = base.GetScene();
  while (mListRoom.size() < 12) {
    engine::Object* copy = scene.Instantiate(base, base.GetParent());
    copy->SetLocalPosition({0, 0, 0});
    copy->SetLocalEuler({0, 0, 0});
    mListRoom.push_back(copy->GetComponent<RoomManager>());
  }
  // The base room starts as the centre; the copies take the other slots in order.
  std::array<RoomManager*, 12> r{};
  int next = 1;
  for (int slot = 0; slot < 12; ++slot) r[slot] = slot == 4 ? mListRoom[0] : mListRoom[next++];
  mRoomControllData.emplace(r);
}

bool WorldManager::IsOpenMenu() const { return HOOKS && HOOKS->IsOpenMenu(); }

// ---------------------------------------------------------------- stages

// Whatever the last stage left running ends with it: a take-over's zoom, a shake, a scroll, a
// respawn wait, the rooms' parent out of its place. A stage then starts the same whatever was
// played before it (a zoom left over from the last stage's goal used to hold the next one still
// for its first frames). The curtain is the menus' too, and is theirs to draw.
void WorldManager::EndTransients() {
  mZoomCount = 0;
  mShakeCount = 0;
  mScrollCount = 0;
  mRespawnWaitCount = 0;
  if (MAIN_CAMERA) {
    MAIN_CAMERA->SetZoomRatio(0, 0, 0);
    MAIN_CAMERA->SetOffset(0, 0);
  }
  if (engine::Object* rooms = GetWorldObject()) {
    engine::Vec3 p = rooms->GetLocalPosition();
    p.x = mWorldRestX;
    p.y = mWorldRestY;
    rooms->SetLocalPosition(p);
  }
}

void WorldManager::InitWorld(CategoryId::ID category, int stageNo) {
  if (!mRoomControllData) return;
  EndTransients();
  mRoomControllData->ResetGetStarAreas();
  mStagePlayTime = 0;
  LoadStage(category, stageNo);
  ChangeState(STATE::INIT);
  if (PAD) PAD->UpdateStageName(category, stageNo);
  if (HOOKS) HOOKS->SetStageInfo(category, stageNo);
}

void WorldManager::InitUnitSlime(SlimeId::ID id) {
  if (!UNIT_SLIME) return;
  UNIT_SLIME->InitSlime(id);
  if (PAD) PAD->UpdateLife(UNIT_SLIME->GetStatus().mCurrentLife, UNIT_SLIME->GetStatus().mMaxLife);
}

void WorldManager::LoadStage(CategoryId::ID category, int stageNo) {
  STAGE_DATA = StageMaster::GetStageData(category, stageNo);
  mCategoryId = category;
  mStageNo = stageNo;
  if (!STAGE_DATA) STAGE_DATA = StageMaster::GetStageData(CategoryId::ZERO, 1);
  if (!STAGE_DATA) return;
  mRespawnAreaX = STAGE_DATA->START_AREA_X;
  mRespawnAreaY = STAGE_DATA->START_AREA_Y;
  mRespawnPosX = mRespawnPosY = -1;
  DoSpawn(false);
  if (UNIT_SLIME) UNIT_SLIME->SetLeftFlg(UNIT_SLIME->GetObject().GetWorldPosition().x > 0, false);
}

void WorldManager::DoSpawn(bool warp) {
  if (!STAGE_DATA || !mRoomControllData) return;
  const int ax = warp ? mWarpAreaX : mRespawnAreaX, ay = warp ? mWarpAreaY : mRespawnAreaY;
  int px = warp ? mWarpPosX : mRespawnPosX, py = warp ? mWarpPosY : mRespawnPosY;
  // Off any block or monster first: the rooms are about to hand their objects back to the pools.
  if (UNIT_SLIME) UNIT_SLIME->LeaveParasite();
  if (UNIT_SLIME && GetWorldObject()) UNIT_SLIME->GetObject().SetParent(GetWorldObject(), true);
  mRoomControllData->WarpArea(*STAGE_DATA, ax, ay);
  RoomManager* centre = mRoomControllData->GetCurrentRoom();
  if (!UNIT_SLIME) return;
  UNIT_SLIME->SetParentRoom(centre);
  if (px < 0 || py < 0) {
    px = centre->RESPAWN_POS_X;
    py = centre->RESPAWN_POS_Y;
  }
  UNIT_SLIME->SetPosXY(static_cast<float>(px), static_cast<float>(py));
  UNIT_SLIME->SetLeftFlg(UNIT_SLIME->GetObject().GetWorldPosition().x > 0, false);
  UNIT_SLIME->ResetSlime(true);
}

// ---------------------------------------------------------------- frame

void WorldManager::UpdateWorld(float dt, InputData& in) {
  if (mZoomCount > 0) {
    // The whole play stands still while the camera closes in on the slime and goes back.
    mZoomCount = std::max(0.0f, mZoomCount - dt);
    // With reduced motion the play stands still just as long, without the zoom.
    const float ratio = GameSettings::Instance().IsReducedMotion() ? 0.0f : std::sin(kPi * mZoomCount);
    if (MAIN_CAMERA && UNIT_SLIME) {
      const engine::Vec2 p = UNIT_SLIME->GetObject().GetWorldPosition();
      MAIN_CAMERA->SetZoomRatio(ratio * (p.x + 0.5f), ratio * (p.y + 0.5f), ratio);
    }
  } else {
    StateStep(dt, in);
  }
  ShakeStep(dt);
  if (PAD) PAD->SetVisible(!IsOpenMenu());
}

void WorldManager::ShakeStep(float dt) {
  if (mShakeCount <= 0) return;
  mShakeCount = std::max(0.0f, mShakeCount - dt);
  float d = mShakeTime > 0 ? std::sin(kPi * mShakeCount / mShakeTime) : 0.0f;
  float fx = 0, fy = 0;
  switch (mShakeDir) {
    case Direction::ZERO:
      fx = Ctx().random().GetFloatRand(-1, 1);
      fy = Ctx().random().GetFloatRand(-1, 1);
      break;
    case Direction::LEFT: fx = 1; break;
    case Direction::RIGHT: fx = -1; break;
    case Direction::TOP: fy = -1; break;
    case Direction::BOTTOM: fy = 1; break;
    default: break;
  }
  // With reduced motion the view stays put; the random numbers are drawn all the same, so
  // that everything drawn after them is the same either way.
  if (GameSettings::Instance().IsReducedMotion()) d = 0;
  if (MAIN_CAMERA) MAIN_CAMERA->SetOffset(mShakeSize * d * fx, mShakeSize * d * fy);
}

void WorldManager::StateStep(float dt, InputData& in) {
  if (mStateWaitTime > 0) mStateWaitTime = std::max(0.0f, mStateWaitTime - dt);
  switch (mState) {
    case STATE::INIT:
      if (mStateWaitTime <= 0) ChangeState(STATE::MAIN);
      break;
    case STATE::PRE_WARP:
      if (CURTAIN_PANEL) CURTAIN_PANEL->UpdateCurtain(1.0f - mStateWaitTime / DIM_TIME);
      if (mStateWaitTime <= 0) ChangeState(STATE::WARP);
      break;
    case STATE::WARP:
      if (CURTAIN_PANEL) CURTAIN_PANEL->UpdateCurtain(mStateWaitTime / DIM_TIME);
      if (mStateWaitTime <= 0) ChangeState(STATE::MAIN);
      break;
    case STATE::MAIN: PlayStep(dt, in); break;
    case STATE::GOAL: GoalStep(dt, in); break;
    default: break;
  }
}

void WorldManager::ChangeState(STATE state) {
  mState = state;
  switch (state) {
    case STATE::INIT: mStateWaitTime = INIT_TIME; break;
    case STATE::PRE_WARP:
      mStateWaitTime = DIM_TIME;
      if (CURTAIN_PANEL) CURTAIN_PANEL->ChangeType(CurtainPanel::TYPE::WALL_TOP, 0);
      break;
    case STATE::WARP:
      if (CURTAIN_PANEL) CURTAIN_PANEL->ChangeType(CurtainPanel::TYPE::WALL_BOTTOM, 1);
      DoSpawn(true);
      mStateWaitTime = DIM_TIME;
      break;
    case STATE::GOAL: mStateWaitTime = GOAL_TIME; break;
    default: break;
  }
}

void WorldManager::PlayStep(float dt, InputData& in) {
  // 1. A scroll: the world slides back into place, nothing else moves.
  if (mScrollCount > 0) {
    mScrollCount = std::max(0.0f, mScrollCount - dt);
    PlaceWorldForScroll();
    return;
  }
  // 2. Paused.
  if (HOOKS && HOOKS->IsOpenPausePanel()) return;
  // 3. The slime, or the wait for its respawn.
  if (UNIT_SLIME && !UNIT_SLIME->IsLive()) {
    bool respawned = false;
    if (mRespawnWaitCount > 0) {
      mRespawnWaitCount -= dt;
      if (mRespawnWaitCount <= 0 && !Ctx().global().IsDebug() && UNIT_SLIME->GetStatus().mCurrentLife >= 1) {
        DoRespawn();
        respawned = true;
      }
    }
    // A fresh press respawns once the first second has passed (the same frame's automatic
    // respawn counts as that press).
    if (!respawned && in.IsRespawnInput() && mRespawnWaitCount < RESPAWN_INPUT_ABLE_TIME) DoRespawn();
  } else if (UNIT_SLIME && UNIT_SLIME->GetObject().IsActiveInHierarchy()) {
    // A slime switched off with the on/off block it rides waits on it until the box is back.
    UNIT_SLIME->UpdateSlime(dt, in);
  }
  // 4. The play time.
  if (!IsOpenMenu()) mStagePlayTime = std::min(mStagePlayTime + dt, MAX_STAGE_PLAY_TIME);
  // 5. The objects of the current room only.
  if (mRoomControllData) mRoomControllData->GetCurrentRoom()->UpdateRoom(dt);
}

void WorldManager::PlaceWorldForScroll() {
  float dx = 0, dy = 0;
  switch (mScrollDir) {
    case Direction::LEFT: dx = -14; break;
    case Direction::RIGHT: dx = 14; break;
    case Direction::TOP: dy = 15; break;
    case Direction::BOTTOM: dy = -15; break;
    default: break;
  }
  engine::Object* rooms = GetWorldObject();
  if (!rooms) return;
  // The rooms' parent keeps its resting place; the scroll is an offset from it.
  engine::Vec3 p = rooms->GetLocalPosition();
  p.x = mWorldRestX + dx * mScrollCount;
  p.y = mWorldRestY + dy * mScrollCount;
  rooms->SetLocalPosition(p);
}

void WorldManager::GoalStep(float dt, InputData& in) {
  if (mRoomControllData) mRoomControllData->GetCurrentRoom()->UpdateRoom(dt);
  // The slime runs out its motion without control.
  in.InitInputData();
  if (UNIT_SLIME && UNIT_SLIME->GetObject().IsActiveInHierarchy()) UNIT_SLIME->UpdateSlime(dt, in);
  if (mStateWaitTime > 0) return;
  const int score = (mRoomControllData ? mRoomControllData->CalcGetStarNum() : 0) + 1;
  const int deaths = UNIT_SLIME ? UNIT_SLIME->GetStatus().mMaxLife - UNIT_SLIME->GetStatus().mCurrentLife : 0;
  if (HOOKS) HOOKS->OpenStageDetail(mCategoryId, mStageNo, score, deaths, mStagePlayTime, false);
  ChangeState(STATE::MAIN);
  Ctx().audio().PlayOneShotSe(SoundId::SE_CLEAR);
}

// ---------------------------------------------------------------- lives

void WorldManager::DeathProcess() {
  Ctx().global().GetSystemSD().mDeathCount += 1;
  if (!UNIT_SLIME) return;
  SlimeStatusData& st = UNIT_SLIME->GetStatus();
  st.mCurrentLife -= 1;
  if (st.mCurrentLife <= 0) st.mCurrentLife = 0;
  else mRespawnWaitCount = RESPAWN_WAIT_TIME;
  if (PAD) PAD->UpdateLife(st.mCurrentLife, st.mMaxLife);
  if (PARTICLE) {
    const engine::Vec2 p = UNIT_SLIME->GetObject().GetWorldPosition();
    PARTICLE->SetWorldPosition({p.x + 0.5f, p.y + 0.5f});
    if (auto* burst = PARTICLE->GetComponent<engine::ParticleBurst>()) burst->Play();
  }
  Ctx().audio().PlayOneShotSe(SoundId::SE_DEATH);
  DoShake(0.3f, Direction::ZERO, 0.2f);
}

void WorldManager::DoRespawn() {
  if (!UNIT_SLIME || !mRoomControllData) return;
  const int life = UNIT_SLIME->GetStatus().mCurrentLife;
  if (life <= 0) {
    if (HOOKS && HOOKS->IsLoadedInterstitial()) {
      HOOKS->ShowInterstitial();
      Ctx().global().GetSystemSD().mAdInterCount += 1;
      HOOKS->OpenContinue();
    } else if (HOOKS) {
      HOOKS->OpenGameOver();
    }
    return;
  }
  if (life <= 1 && HOOKS && !HOOKS->IsLoadedInterstitial()) HOOKS->LoadInterstitial(0);
  mRoomControllData->CopyGetStarAreasFix2Tmp();
  mWarpAreaX = mRespawnAreaX;
  mWarpAreaY = mRespawnAreaY;
  mWarpPosX = mRespawnPosX;
  mWarpPosY = mRespawnPosY;
  ChangeState(STATE::PRE_WARP);
  Ctx().audio().PlayOneShotSe(SoundId::SE_RESTART);
}

void WorldManager::DoContinue() {
  if (!UNIT_SLIME) return;
  SlimeStatusData& st = UNIT_SLIME->GetStatus();
  st.mCurrentLife = st.mMaxLife;
  if (PAD) PAD->UpdateLife(st.mCurrentLife, st.mMaxLife);
  DoRespawn();
}

void WorldManager::DoGiveup() {
  if (HOOKS) HOOKS->OpenStageDetail(mCategoryId, mStageNo, 0, 0, 0, false);
  ChangeState(STATE::MAIN);
}

void WorldManager::DoAdGoal() {
  if (HOOKS) HOOKS->OpenStageDetail(mCategoryId, mStageNo, 1, 99, MAX_STAGE_PLAY_TIME, false);
}

// ---------------------------------------------------------------- what the slime reports

void WorldManager::CatchFlag(TrapFlag& flag) {
  if (!flag.FLG1_GOAL) {
    mRespawnAreaX = mRoomControllData->GetCurrentAreaX();
    mRespawnAreaY = mRoomControllData->GetCurrentAreaY();
    mRespawnPosX = static_cast<int>(std::lround(flag.GetPosX()));
    mRespawnPosY = static_cast<int>(std::lround(flag.GetPosY()));
    mRoomControllData->CopyGetStarAreasTmp2Fix();
    return;
  }
  ChangeState(STATE::GOAL);
  if (STAR_EFFECT) {
    const engine::Vec2 p = flag.GetObject().GetWorldPosition();
    STAR_EFFECT->GetObject().SetWorldPosition({p.x + 0.5f, p.y + 1.1f});
    STAR_EFFECT->PlayEffect();
  }
}

void WorldManager::CatchTrap(TrapGeneral& trapStar) {
  if (trapStar.TRAP_ID != TrapId::STAR) return;
  mRoomControllData->AddGetStarArea(mRoomControllData->GetCurrentAreaX(), mRoomControllData->GetCurrentAreaY());
  Ctx().audio().PlayOneShotSe(SoundId::SE_STAR);
  trapStar.GetObject().SetActive(false);
  if (STAR_EFFECT) {
    const engine::Vec2 p = trapStar.GetObject().GetWorldPosition();
    STAR_EFFECT->GetObject().SetWorldPosition({p.x + 0.5f, p.y + 0.5f});
    STAR_EFFECT->PlayEffect();
  }
}

void WorldManager::ChangeArea(RoomManager& room) {
  if (!mRoomControllData || !UNIT_SLIME) return;
  if (room.AREA_Y < 0) {
    // Dropped out through the bottom of the stage.
    UNIT_SLIME->HitNeedle();
    return;
  }
  if (&room != mRoomControllData->GetCurrentRoom()) {
    const int dx = room.AREA_X - mRoomControllData->GetCurrentAreaX();
    const int dy = room.AREA_Y - mRoomControllData->GetCurrentAreaY();
    if (dx * dx + dy * dy > 1) {
      // A corner neighbour or farther: warp behind the curtain to that room's slime start.
      DoWarp(room.AREA_X, room.AREA_Y, room.RESPAWN_POS_X, room.RESPAWN_POS_Y);
    } else if (STAGE_DATA) {
      const Direction::ID dir = dx < 0   ? Direction::LEFT
                                : dx > 0 ? Direction::RIGHT
                                : dy > 0 ? Direction::TOP
                                : dy < 0 ? Direction::BOTTOM
                                         : Direction::ZERO;
      UNIT_SLIME->SetParentRoom(&room);
      const engine::Vec3 local = UNIT_SLIME->GetObject().GetLocalPosition();
      mRoomControllData->MoveArea(*STAGE_DATA, dir);
      RoomManager* centre = mRoomControllData->GetCurrentRoom();
      UNIT_SLIME->ROOM_MANAGER = centre;
      UNIT_SLIME->GetObject().SetParent(&centre->GetObject(), false);
      UNIT_SLIME->GetObject().SetLocalPosition(local);
      if (dir != Direction::ZERO) {
        // The entered room is now the centre; the world starts one room off and slides back.
        // It is put one room off at once, so that this very frame shows nothing jump.
        mScrollCount = SCROLL_TIME;
        mScrollDir = dir;
        PlaceWorldForScroll();
      }
    }
  }
  ShareData& share = Ctx().global().GetShareData();
  share.mCurrentAreaX = mRoomControllData->GetCurrentAreaX();
  share.mCurrentAreaY = mRoomControllData->GetCurrentAreaY();
}

// ---------------------------------------------------------------- camera

void WorldManager::DoZoomToSlime() {
  mZoomCount = ZOOM_TIME;
  mShakeCount = 0;
}

void WorldManager::DoShake(float shakeTime, Direction::ID shakeDir, float shakeSize) {
  mZoomCount = 0;
  mShakeCount = mShakeTime = shakeTime;
  mShakeDir = shakeDir;
  mShakeSize = shakeSize;
}

void WorldManager::DoWarp(int areaX, int areaY, int posX, int posY) {
  mWarpAreaX = areaX;
  mWarpAreaY = areaY;
  mWarpPosX = posX;
  mWarpPosY = posY;
  ChangeState(STATE::PRE_WARP);
}

// ---------------------------------------------------------------- editing keys

void WorldManager::CreateRoomCode() {
  if (!mRoomControllData || !UNIT_SLIME) return;
  UNIT_SLIME->SetParentRoom(mRoomControllData->GetCurrentRoom());
  mRoomControllData->GetCurrentRoom()->CreateRoomCode();
}

void WorldManager::ReloadRoom() {
  if (mRoomControllData) mRoomControllData->GetCurrentRoom()->InitRoom();
}

void WorldManager::ResetWorld() { InitWorld(mCategoryId, mStageNo); }

}  // namespace gw

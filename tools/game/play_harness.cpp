/*
 * Runs the real play scene without a window, one fixed frame at a time, from keys given by the
 * caller. Build starts the app with a scene whose HarnessDriver passes the held keys to the world;
 * a Start then picks the stage and Begin resets the run. Step advances one frame and keeps the
 * counts of frames, deaths, strays and room entries, which Outcome reads together with the results
 * the hooks received. Save and Load copy the scene and those counts as one, so a search can return
 * to an earlier moment. The input state, Global and the random source are shared by the process,
 * so they are reset around runs and harnesses.
 */
#include "tools/game/play_harness.h"

#include <atomic>
#include <filesystem>
#include <system_error>

#include <unistd.h>

#include "core/color_set_id.h"
#include "core/game_materials.h"
#include "core/slime_id.h"
#include "engine/app.h"
#include "engine/camera.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/script.h"
#include "engine/sdl/headless_platform.h"
#include "engine/system_info.h"
#include "objects/unit_slime.h"
#include "progress/back_camera.h"
#include "progress/color_set_master.h"
#include "progress/global.h"
#include "progress/my_color_util.h"
#include "progress/random_manager.h"
#include "scenes/play_layout.h"
#include "tools/game/pool_warmer.h"
#include "world/curtain_panel.h"
#include "scenes/game_scene_manager.h"
#include "core/input_data.h"
#include "world/main_camera.h"
#include "world/pad.h"
#include "stage/room_code.h"
#include "world/room_controll_data.h"
#include "world/room_manager.h"
#include "stage/stage_master.h"
#include "world/standalone_hooks.h"
#include "world/world_manager.h"

namespace gw {

// The scene's controller in place of the game scene's: hands the keys the harness holds to
// the world every frame, without menus, touches or the back key.
class HarnessDriver : public engine::ComponentOf<HarnessDriver> {
 public:
  HarnessDriver() { SetWantsUpdate(true); }

  PlayParts play;
  StandaloneHooks hooks;
  InputData input;
  // The KEY_ bits held for the coming frame; Step sets them before it advances the app, and they
  // stay until the next Step or Begin.
  uint8_t keys = 0;
  // True from the start so that the extra frame in Build leaves the world at rest. Begin clears
  // it, Screenshot sets it for one frame, and ShowArea leaves it set.
  bool frozen = true;

 protected:
  void Update(float deltaTime) override {
    if (frozen || !play.world) return;
    // As the game scene does: a long frame is skipped whole.
    if (deltaTime > GameSceneManager::MAX_FRAME_TIME) return;
    input.UpdateInput((keys & KEY_LEFT) != 0, (keys & KEY_RIGHT) != 0, (keys & KEY_JUMP) != 0);
    if (play.pad) play.pad->UpdatePad(input);
    hooks.Poll();
    play.world->UpdateWorld(deltaTime, input);
  }
};

namespace {

constexpr const char* kHarnessScene = "HarnessPlayScene";
// A fixed step, so a run doesn't depend on the speed of the machine. It must not exceed
// GameSceneManager::MAX_FRAME_TIME, or the driver would skip the update while Step still counted
// the frame.
constexpr float kFrameTime = 1.0f / 60.0f;

void BuildHarnessScene(engine::Scene& scene) {
  // The back colour of the view, as the game scene clears it.
  engine::Object* backObj = scene.CreateObject("BackCamera");
  auto* back = backObj->AddComponent<engine::Camera>();
  back->depth = -1;
  back->cullingMask = 0;
  // The colour is read from the shared material here, which is why Build calls ApplyDefaultColours
  // before it starts the scene.
  backObj->AddComponent<BackCamera>()->SetBackCameraColor(GameMaterials::UiBack()->color);

  PlayParts play = BuildPlay(scene, nullptr);
  engine::Object* driverObj = scene.CreateObject("HarnessDriver");
  auto* driver = driverObj->AddComponent<HarnessDriver>();
  driver->play = play;
  driver->hooks.playOn = false;
  driver->hooks.SetWorld(play.world);
  // The world keeps a pointer into the driver component, so the driver has to live as long as the
  // world uses its hooks.
  play.world->HOOKS = &driver->hooks;
}

// The colours of the default set on the shared materials, the trigger boxes unseen.
void ApplyDefaultColours() {
  Global& g = Global::Instance();
  // The materials are handed over first, because SetMaterialColor below takes colours alone and
  // names no material.
  g.SetMaterial(GameMaterials::ObjBack(), GameMaterials::ObjFront(), GameMaterials::ObjAccent(), GameMaterials::UiBack(),
                GameMaterials::UiFront(), GameMaterials::UiAccent());
  const ColorSetData& set = ColorSetMaster::GetColorSetData(ColorSetId::DEFAULT);
  g.SetMaterialColor(MyColorUtil::CreateColor(set.mBackColorValue), MyColorUtil::CreateColor(set.mFrontColorValue),
                     MyColorUtil::CreateColor(set.mAccentColorValue));
  for (engine::Material* m : {GameMaterials::ColliderR(), GameMaterials::ColliderG(), GameMaterials::ColliderB()})
    m->color = {0, 0, 0, 0};
}

class TrapCounter : public RoomRecordVisitor {
 public:
  int stars = 0;
  void OnTrap(const TrapRecord& r, const RoomRecordPlace&) override {
    if (r.TRAP_ID == 1) ++stars;
  }
};

}  // namespace

// ---------------------------------------------------------------- scripts

bool ScriptToTrack(const std::string& text, InputTrack& track, std::string& error) {
  std::vector<engine::ScriptCommand> commands;
  engine::ScriptError e;
  if (!engine::ParseScript(text, commands, e)) {
    error = "line " + std::to_string(e.line) + ": " + e.message;
    return false;
  }
  using Op = engine::ScriptCommand::Op;
  for (const auto& c : commands) {
    if (c.op == Op::Touch || c.op == Op::Lift || c.op == Op::Tap) {
      error = "line " + std::to_string(c.line) + ": a solution holds keys only (left, right, jump), no touches or zones";
      return false;
    }
  }
  // Cleared only once the script has passed its checks, so a failed call leaves the caller's track
  // as it was.
  track.clear();
  engine::ScriptPlayer player(std::move(commands));
  engine::InputState state;
  engine::FingerTracker fingers;
  std::string shot;
  bool quit = false;
  // Each Step of the player is one frame and gives one byte of the track; the frame in which the
  // script quits is still recorded.
  while (!player.Finished() && !quit) {
    player.Step(state, fingers, 180, 270, shot, quit);
    uint8_t keys = 0;
    using engine::Key;
    // Several engine keys stand for one game key, so a script that holds Z or PadLeft gives the
    // same track as one that holds Left.
    auto held = [&](std::initializer_list<Key> set) {
      for (Key k : set)
        if (state.held[static_cast<int>(k)]) return true;
      return false;
    };
    if (held({Key::Left, Key::Z, Key::PadLeft})) keys |= KEY_LEFT;
    if (held({Key::Right, Key::X, Key::PadRight})) keys |= KEY_RIGHT;
    if (held({Key::Up, Key::M, Key::PadA})) keys |= KEY_JUMP;
    track.push_back(keys);
  }
  return true;
}

std::string TrackToScript(const InputTrack& input, const std::vector<std::string>& header) {
  InputTrack track = input;
  // The script must end with all keys released, so a track that ends on a held key gains one
  // frame, and an empty track becomes a single frame without keys.
  if (track.empty() || track.back() != KEY_NONE) track.push_back(KEY_NONE);
  std::string out;
  for (const std::string& h : header) out += "# " + h + "\n";
  static constexpr struct {
    uint8_t bit;
    const char* name;
  } kNames[] = {{KEY_LEFT, "left"}, {KEY_RIGHT, "right"}, {KEY_JUMP, "jump"}};
  uint8_t held = 0;
  size_t i = 0;
  // Writes one group of lines per run of equal frames. For none, right, right, none the script is
  // "wait 1", "press right", "wait 2", "release right"; the last run has one frame, less one, so
  // it gets no wait.
  while (i < track.size()) {
    size_t j = i;
    while (j < track.size() && track[j] == track[i]) ++j;
    const uint8_t keys = track[i];
    for (const auto& n : kNames) {
      if ((held & n.bit) && !(keys & n.bit)) out += std::string("release ") + n.name + "\n";
    }
    for (const auto& n : kNames) {
      if (!(held & n.bit) && (keys & n.bit)) out += std::string("press ") + n.name + "\n";
    }
    held = keys;
    // The last run ends with the frame in which the script runs out.
    const size_t frames = j - i - (j == track.size() ? 1 : 0);
    if (frames > 0) out += "wait " + std::to_string(frames) + "\n";
    i = j;
  }
  // A single frame without keys changes nothing and waits for nothing, so the loop writes no
  // command; this line gives the script one.
  if (held == KEY_NONE && track.size() == 1) out += "wait 0\n";
  return out;
}

// Counts from the room codes of the stage data, not from the live scene, so rooms the play never
// visits are included.
int CountStarTraps(const StageData& stage) {
  TrapCounter counter;
  for (const FloorData& row : stage.FLOOR_LIST)
    for (const std::string& code : row.ROOM_CODE_LIST) ForEachRoomRecord(code, counter);
  return counter.stars;
}

// The word must equal the course's file name exactly; when none matches, course is left unchanged.
bool CourseFromWord(const std::string& word, CategoryId::ID& course) {
  for (int c = CategoryId::ZERO; c < CategoryId::NUM; ++c) {
    const auto id = static_cast<CategoryId::ID>(c);
    if (CategoryId::GetFileName(id) == word) {
      course = id;
      return true;
    }
  }
  return false;
}

// ---------------------------------------------------------------- harness

PlayHarness::PlayHarness() : PlayHarness(Options{}) {}

PlayHarness::PlayHarness(const Options& options) : mOptions(options) { Build(); }

// The platform is stored before Build runs, which makes a headless one only when this pointer is
// null.
PlayHarness::PlayHarness(const Options& options, std::unique_ptr<engine::Platform> platform)
    : mOptions(options), mPlatform(std::move(platform)) {
  Build();
}

PlayHarness::~PlayHarness() {
  // The app was built on a reference to the platform, so it has to go first.
  mApp.reset();
  mPlatform.reset();
  engine::Input::State() = engine::InputState{};
  if (!mSaveDir.empty()) {
    Global::ResetForTest();
    std::error_code ec;
    std::filesystem::remove_all(mSaveDir, ec);
  }
}

void PlayHarness::Build() {
  engine::SetDebugLogQuiet(true);
  if (mOptions.isolateSaves) {
    // The process id keeps processes apart and the counter keeps harnesses within one process
    // apart: in process 4321 the first two directories end in 4321-0 and 4321-1.
    static std::atomic<int> counter{0};
    std::error_code ec;
    const auto dir = std::filesystem::temp_directory_path(ec) /
                     ("goopwell-play-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(dir, ec);
    mSaveDir = dir.string();
    engine::SetUserDataDir(mSaveDir);
    // Comes after the new data directory is set and before the colours, which are put on the
    // Global instance that follows the reset.
    Global::ResetForTest();
  }
  ApplyDefaultColours();
  // Scenes are registered by name, so a second harness finds the name taken and uses the same
  // builder.
  if (!engine::Scene::IsRegistered(kHarnessScene)) engine::Scene::Register(kHarnessScene, BuildHarnessScene);
  engine::Input::State() = engine::InputState{};
  if (!mPlatform) mPlatform = std::make_unique<engine::sdl::HeadlessPlatform>(mOptions.width, mOptions.height);
  mApp = std::make_unique<engine::App>(*mPlatform);
  mApp->SetSplashTime(0);
  mApp->Start(kHarnessScene);
  engine::Object* driverObj = mApp->GetScene().Find("HarnessDriver");
  mDriver = driverObj ? driverObj->GetComponent<HarnessDriver>() : nullptr;
  // One frame with the play frozen runs every Start hook, so that the first frame of each run
  // meets the same scene.
  mApp->AdvanceFrame(kFrameTime);
}

WorldManager& PlayHarness::World() const { return *mDriver->play.world; }
UnitSlime& PlayHarness::Slime() const { return *mDriver->play.slime; }

bool PlayHarness::Start(CategoryId::ID course, int stageNo) {
  // An unknown stage returns before anything is changed, so the run in progress stays usable.
  const StageData* stage = StageMaster::GetStageData(course, stageNo);
  if (!stage) return false;
  mCourse = course;
  mStageNo = stageNo;
  mStage = stage;
  WarmPools();
  Begin();
  return true;
}

void PlayHarness::Start(CategoryId::ID course, int stageNo, StageData stage) {
  mCourse = course;
  mStageNo = stageNo;
  // InitWorld is told only the course and number, so the stage has to be placed under them in
  // StageMaster; mStage is the pointer that comes back.
  mStage = StageMaster::SetStageData(course, stageNo, std::move(stage));
  WarmPools();
  Begin();
}

// Called once per Start and not by Restart, since the stage, and so what it needs, is the same. It
// reads mStage, which must be set first.
void PlayHarness::WarmPools() {
  RoomManager* room = World().BASE_ROOM;
  if (mStage && room && room->OBJ_TMP_MANAGER) WarmPoolsForStage(*room->OBJ_TMP_MANAGER, *mStage);
}

void PlayHarness::Restart() {
  if (mStage) Begin();
}

void PlayHarness::Begin() {
  mStarTraps = mStage ? CountStarTraps(*mStage) : 0;
  mFrames = 0;
  mGoalFrame = -1;
  mDeaths = 0;
  mStrayFrames = 0;
  // The hooks' counts are not reset between runs, so a run is judged by their growth: with 2
  // results at this point, Finished turns true at 3.
  mResultBase = mDriver->hooks.GetResultCount();
  mGameOverBase = mDriver->hooks.GetGameOverCount();
  // Has to precede InitWorld and the first Step, so that equal keys on an equal stage draw equal
  // random numbers.
  RandomManager::ResetForTest();
  engine::Input::State() = engine::InputState{};
  mDriver->input.InitInputData();
  mDriver->keys = 0;
  mDriver->frozen = false;
  WorldManager& w = World();
  // Rooms hidden for a picture come back.
  for (RoomManager* room : w.GetRoomControllData().GetRooms()) room->GetObject().SetActive(true);
  // ShowArea may have hidden the slime.
  Slime().GetObject().SetActive(true);
  // Whatever the last run left on the curtain; InitWorld ends the rest it left running.
  if (w.CURTAIN_PANEL) w.CURTAIN_PANEL->ChangeType(CurtainPanel::TYPE::ZERO, 0);
  // The game scene's order: the stage, then the slime (the kind set, whatever is saved).
  w.InitWorld(mCourse, mStageNo);
  w.InitUnitSlime(mSlime);
  mEntries.clear();
  // Step compares with the last entry, so the list must never be empty during a run; the start
  // room goes in as frame 0.
  mEntries.push_back({0, w.GetRoomControllData().GetCurrentAreaX(), w.GetRoomControllData().GetCurrentAreaY()});
}

void PlayHarness::Step(uint8_t keys) {
  mDriver->keys = keys;
  // Read before the frame, so that a death is counted once, on the frame where the slime stops
  // being live, and not on each frame it stays dead.
  const bool wasLive = Slime().IsLive();
  mApp->AdvanceFrame(kFrameTime);
  ++mFrames;
  if (wasLive && !Slime().IsLive()) ++mDeaths;
  // Only the first frame in the goal state is kept. mFrames has already grown, so the first Step
  // after Begin is frame 1.
  if (mGoalFrame < 0 && World().mState == WorldManager::STATE::GOAL) mGoalFrame = mFrames;
  if (Strayed()) ++mStrayFrames;
  // Each change of area adds an entry, also on a return: going from one room to the next and back
  // gives three entries.
  const RoomControllData& grid = World().GetRoomControllData();
  if (grid.GetCurrentAreaX() != mEntries.back().areaX || grid.GetCurrentAreaY() != mEntries.back().areaY)
    mEntries.push_back({mFrames, grid.GetCurrentAreaX(), grid.GetCurrentAreaY()});
}

// When the scene can't be taken, the harness fields of the snapshot are left alone. A new count
// for a run needs a line here, in Load and in Begin.
bool PlayHarness::Save(HarnessSnapshot& s) const {
  if (!s.mPlay.Take(mApp->GetScene())) return false;
  s.mCourse = mCourse;
  s.mStageNo = mStageNo;
  s.mStage = mStage;
  s.mStarTraps = mStarTraps;
  s.mFrames = mFrames;
  s.mGoalFrame = mGoalFrame;
  s.mDeaths = mDeaths;
  s.mStrayFrames = mStrayFrames;
  s.mResultBase = mResultBase;
  s.mGameOverBase = mGameOverBase;
  s.mEntries.assign(mEntries.begin(), mEntries.end());
  return true;
}

bool PlayHarness::Load(const HarnessSnapshot& s) {
  if (!s.mPlay.Restore(mApp->GetScene())) return false;
  mCourse = s.mCourse;
  mStageNo = s.mStageNo;
  mStage = s.mStage;
  mStarTraps = s.mStarTraps;
  mFrames = s.mFrames;
  mGoalFrame = s.mGoalFrame;
  mDeaths = s.mDeaths;
  mStrayFrames = s.mStrayFrames;
  // The two bases must return with the scene, because Finished and Outcome compare them with the
  // hooks' counts.
  mResultBase = s.mResultBase;
  mGameOverBase = s.mGameOverBase;
  mEntries.assign(s.mEntries.begin(), s.mEntries.end());
  return true;
}

bool PlayHarness::Strayed() const {
  const WorldManager& w = World();
  // Outside the main state or while the view scrolls between rooms, the slime's place against the
  // current room tells nothing.
  if (!Slime().IsLive() || w.mState != WorldManager::STATE::MAIN || w.mScrollCount > 0) return false;
  const engine::Vec2 room = w.mRoomControllData->GetCurrentRoom()->GetObject().GetWorldPosition();
  const engine::Vec2 p = Slime().GetObject().GetWorldPosition();
  // The slime's centre, with some leeway beyond the edge where the room sensor changes rooms.
  const float x = p.x + 0.5f - room.x, y = p.y + 0.5f - room.y;
  constexpr float kLeeway = 0.3f;
  // A room is 14 wide and 15 high. With the slime at 13.7 from the room's left edge its centre is
  // at 14.2, still within the leeway; at 13.9 it is at 14.4 and has strayed.
  return x < -kLeeway || y < -kLeeway || x > 14 + kLeeway || y > 15 + kLeeway;
}

bool PlayHarness::Finished() const { return mDriver->hooks.GetResultCount() > mResultBase; }

int PlayHarness::StarsHeld() const { return World().GetRoomControllData().CalcGetStarNum(); }

// Plays on from the present state without a Begin. Keys left over after the result are not played,
// and a death does not stop the run.
PlayOutcome PlayHarness::Run(const InputTrack& track, int settleFrames) {
  for (uint8_t keys : track) {
    if (Finished()) break;
    Step(keys);
  }
  // The result comes later than the goal state, so frames without keys are run until it arrives; a
  // track that missed the goal gets none of them.
  for (int i = 0; i < settleFrames && GoalReached() && !Finished(); ++i) Step(KEY_NONE);
  return Outcome();
}

PlayOutcome PlayHarness::Outcome() const {
  PlayOutcome o;
  o.starTraps = mStarTraps;
  o.frames = mFrames;
  o.deaths = mDeaths;
  o.strayFrames = mStrayFrames;
  o.gameOver = mDriver->hooks.GetGameOverCount() > mGameOverBase;
  o.goal = GoalReached();
  o.finished = false;
  const StandaloneHooks& hooks = mDriver->hooks;
  // A score is the stars plus one, so 4 means 3 stars. A result with score 0 is not a finish, and
  // stars and time then come from the world.
  if (hooks.GetResultCount() > mResultBase && hooks.GetLastResult().score > 0) {
    o.finished = true;
    o.stars = hooks.GetLastResult().score - 1;
    o.time = hooks.GetLastResult().clearTime;
  } else {
    o.stars = StarsHeld();
    o.time = World().mStagePlayTime;
  }
  return o;
}

bool PlayHarness::Screenshot(const std::string& file) {
  const bool frozen = mDriver->frozen;
  // The picture needs a frame to be drawn, but the play must not move: the world is frozen for it,
  // the frame is not counted, and the earlier setting is put back.
  mDriver->frozen = true;
  mApp->RequestScreenshot(file);
  mApp->AdvanceFrame(kFrameTime);
  mDriver->frozen = frozen;
  std::error_code ec;
  return std::filesystem::exists(file, ec);
}

// For pictures only: the world stays frozen and other rooms hidden until Begin, through Start or
// Restart, sets the play up again.
void PlayHarness::ShowArea(int areaX, int areaY) {
  if (!mStage) return;
  mDriver->frozen = true;
  WorldManager& w = World();
  RoomControllData& grid = w.GetRoomControllData();
  // The warp comes first, because GetCurrentRoom must give the room of the new area.
  grid.WarpArea(*mStage, areaX, areaY);
  RoomManager* centre = grid.GetCurrentRoom();
  UnitSlime& slime = Slime();
  const bool startRoom = areaX == mStage->START_AREA_X && areaY == mStage->START_AREA_Y;
  slime.SetParentRoom(centre);
  slime.SetPosXY(static_cast<float>(centre->RESPAWN_POS_X), static_cast<float>(centre->RESPAWN_POS_Y));
  // The slime is shown only in the stage's start room.
  slime.GetObject().SetActive(startRoom);
  // Only this room: its neighbours would show around it and under the pad.
  for (RoomManager* room : grid.GetRooms()) room->GetObject().SetActive(room == centre);
}

}  // namespace gw

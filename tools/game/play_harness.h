#pragma once
// A headless play of one stage for the tools that prove stages (replay, check, solve,
// pictures): the play part of the game scene in a scene of its own, without menus, splash or
// sound device, driven one fixed 1/60 s frame at a time with left / right / jump held as the
// caller says, and read back as an outcome (goal, stars held, play time, deaths).
//
//   PlayHarness play;
//   play.Start(CategoryId::SHORT, 3);          // from the asset
//   PlayOutcome o = play.Run(track);           // frame by frame, then the goal run-out
//
// Only one harness may exist at a time (it owns the engine's current App).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/category_id.h"
#include "core/input_track.h"
#include "core/slime_id.h"
#include "world/play_snapshot.h"
#include "stage/stage_data.h"

namespace engine {
class App;
class Platform;
}  // namespace engine

namespace gw {

class WorldManager;
class UnitSlime;
class HarnessDriver;

// Frames within which the play hands over its result after the goal flag is touched (the
// run-out, a zoom onto the slime included, takes under three seconds).
constexpr int kGoalRunOutFrames = 300;


// An input script (docs/input-scripts.md) to the keys of each frame. The left, right and jump
// keys count as the game counts them (left, z, pad-left; right, x, pad-right; jump/up, m,
// pad-a); other keys are ignored; touches and zones are refused, and so is a bad script.
// The track ends with the frame in which the script runs out.
bool ScriptToTrack(const std::string& text, InputTrack& track, std::string& error);
// The shortest script that gives back the track (ScriptToTrack(TrackToScript(t)) == t when t
// ends with a frame without keys; one such frame is added otherwise). `header` lines become
// comments at the top.
std::string TrackToScript(const InputTrack& track, const std::vector<std::string>& header = {});

// What a run came to.
struct PlayOutcome {
  bool goal = false;      // the goal flag was touched
  bool finished = false;  // the result was handed over after the goal run-out
  int stars = 0;          // star traps held at the goal (score - 1), or held so far
  int starTraps = 0;      // star traps of the stage
  float time = 0;         // play time of the attempt, seconds
  int deaths = 0;         // lives lost
  bool gameOver = false;  // the last life was lost
  long frames = 0;        // frames played
  // Frames in which the living slime stood outside the room the world takes for the current
  // one (it went back over a room's edge before the world noticed it had crossed). A run that
  // relies on that proves nothing.
  long strayFrames = 0;
  // The goal with every star trap of the stage held, the slime always where the world says.
  bool Cleared() const { return goal && stars >= starTraps && strayFrames == 0; }
};

// The frame at which the play entered a room (the world's current area changed), counted
// from the start of the run; the start room is entered at frame 0.
struct RoomEntry {
  long frame = 0;
  int areaX = 0, areaY = 0;
  bool operator==(const RoomEntry&) const = default;
};

class PlayHarness;

// A play harness's run as it stands, to come back to: the play (world/play_snapshot.h) and the
// harness's own count of frames, deaths and room entries. Made by PlayHarness::Save.
class HarnessSnapshot {
 public:
  bool Empty() const { return mPlay.Empty(); }
  long Frame() const { return mFrames; }
  int Deaths() const { return mDeaths; }
  const PlaySnapshot& Play() const { return mPlay; }

 private:
  friend class PlayHarness;
  PlaySnapshot mPlay;
  CategoryId::ID mCourse = CategoryId::ZERO;
  int mStageNo = 1;
  const StageData* mStage = nullptr;
  int mStarTraps = 0;
  long mFrames = 0;
  long mGoalFrame = -1;
  int mDeaths = 0;
  long mStrayFrames = 0;
  int mResultBase = 0;
  int mGameOverBase = 0;
  std::vector<RoomEntry> mEntries;
};

// The stage's star traps: records of TRAP_ID 1 over all its rooms.
int CountStarTraps(const StageData& stage);
// "Short" -> SHORT; false for a word that names no course.
bool CourseFromWord(const std::string& word, CategoryId::ID& course);

class PlayHarness {
 public:
  struct Options {
    int width = 308;   // screenshot size in pixels (22 pixels per unit)
    int height = 462;
    // Plays with an empty save folder of its own, so no saved setting changes a run.
    bool isolateSaves = true;
  };

  PlayHarness();
  explicit PlayHarness(const Options& options);
  // Plays on the given platform (a window, to watch a run) instead of a headless one.
  PlayHarness(const Options& options, std::unique_ptr<engine::Platform> platform);
  ~PlayHarness();
  PlayHarness(const PlayHarness&) = delete;
  PlayHarness& operator=(const PlayHarness&) = delete;

  // Starts a stage from its asset; false when there is none. The pools are grown first to what
  // the stage can need, so that its play makes no object.
  bool Start(CategoryId::ID course, int stageNo);
  // Starts the given stage, put in place of the asset of (course, stageNo).
  void Start(CategoryId::ID course, int stageNo, StageData stage);
  // The same stage again from its start: the world is initialised afresh (not rebuilt).
  void Restart();
  // The slime kind of the next Start or Restart (the standard one unless set).
  void SetSlime(SlimeId::ID slime) { mSlime = slime; }

  // One frame with these keys held.
  void Step(uint8_t keys);
  // Plays the track from the current frame, then (when the goal was touched) lets the goal
  // run-out finish, at most `settleFrames` more frames without keys.
  PlayOutcome Run(const InputTrack& track, int settleFrames = kGoalRunOutFrames);
  // What the run has come to so far.
  PlayOutcome Outcome() const;

  // The run as it stands, into `snapshot` (reusing its buffers); false when the play cannot be
  // copied (the snapshot's play names why).
  bool Save(HarnessSnapshot& snapshot) const;
  // Back to a saved point of a run of this harness: the next Step plays on from there exactly
  // as the run went on from it. False, with nothing changed, when the snapshot does not fit.
  bool Load(const HarnessSnapshot& snapshot);
  // The rooms entered so far, the start room first.
  const std::vector<RoomEntry>& RoomEntries() const { return mEntries; }

  bool GoalReached() const { return mGoalFrame >= 0; }
  // Whether the slime stands outside the current room in this frame (see strayFrames).
  bool Strayed() const;
  long StrayFrames() const { return mStrayFrames; }
  bool Finished() const;
  long Frame() const { return mFrames; }
  int Deaths() const { return mDeaths; }
  int StarTraps() const { return mStarTraps; }
  int StarsHeld() const;
  CategoryId::ID Course() const { return mCourse; }
  int StageNo() const { return mStageNo; }
  const StageData* Stage() const { return mStage; }

  WorldManager& World() const;
  UnitSlime& Slime() const;
  engine::App& GetApp() const { return *mApp; }

  // Writes a picture of the play as it stands, without advancing it.
  bool Screenshot(const std::string& file);
  // Shows room (areaX, areaY) of the stage alone in the centre of the view, for pictures: the
  // slime stands at its start in the start room and is hidden elsewhere, the neighbouring rooms
  // are hidden. The play stays frozen until the next Start or Restart.
  void ShowArea(int areaX, int areaY);

 private:
  void Build();
  void WarmPools();
  void Begin();

  Options mOptions;
  std::string mSaveDir;
  std::unique_ptr<engine::Platform> mPlatform;
  std::unique_ptr<engine::App> mApp;
  HarnessDriver* mDriver = nullptr;
  CategoryId::ID mCourse = CategoryId::ZERO;
  int mStageNo = 1;
  SlimeId::ID mSlime = SlimeId::STANDARD;
  const StageData* mStage = nullptr;
  int mStarTraps = 0;
  long mFrames = 0;
  long mGoalFrame = -1;
  int mDeaths = 0;
  long mStrayFrames = 0;
  int mResultBase = 0;
  int mGameOverBase = 0;
  std::vector<RoomEntry> mEntries;
};

}  // namespace gw

#pragma once
// Input scripts for headless runs: a text file of commands that press and release keys and
// screen zones, tap and hold at points of the screen, wait, take screenshots and quit.
// Points are in interface units of the screen (EngineConfig::canvasSize), from its top-left
// corner.
// The language is described in docs/input-scripts.md.
#include <optional>
#include <string>
#include <vector>

#include "engine/input.h"

namespace engine {

struct ScriptCommand {
  enum class Op { Wait, Press, Release, Touch, Lift, Tap, Screenshot, Quit };
  Op op = Op::Wait;
  int line = 0;
  int frames = 0;            // Wait, Tap (how long the finger stays)
  Key key = Key::Count;      // Press, Release
  int finger = 0;            // Touch, Lift, Tap
  float x = 0, y = 0;        // Touch, Tap (interface units, y from the top)
  std::string file;          // Screenshot
};

struct ScriptError {
  int line = 0;
  std::string message;
};

// Parses a script; on the first bad line returns the error instead.
bool ParseScript(const std::string& text, std::vector<ScriptCommand>& out, ScriptError& error);

// Names a script may press: keys and the three screen zones of the game.
std::optional<Key> ScriptKeyByName(const std::string& name);

class ScriptPlayer {
 public:
  explicit ScriptPlayer(std::vector<ScriptCommand> commands) : mCommands(std::move(commands)) {}
  // Applies this frame's commands to the input. Screenshots requested are returned through
  // `screenshot`; `quit` is set by the quit command or when the script has run out and
  // quitAtEnd is set.
  void Step(InputState& state, FingerTracker& fingers, float screenW, float screenH, std::string& screenshot, bool& quit);
  bool Finished() const { return mNext >= mCommands.size() && mWait <= 0; }

 private:
  std::vector<ScriptCommand> mCommands;
  size_t mNext = 0;
  int mWait = 0;
  struct PendingLift {
    int finger;
    int frames;
  };
  std::vector<PendingLift> mLifts;
  std::array<bool, static_cast<int>(Key::Count)> mHeld{};
};

}  // namespace engine

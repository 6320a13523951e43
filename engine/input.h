#pragma once
// Touches, keys and the mouse wheel as the current frame sees them. The platform fills the
// state once per frame; the game reads it through the static accessors.
#include <array>
#include <vector>

#include "engine/math.h"

namespace engine {

enum class Key : int {
  Escape, Left, Right, Up, Down, Z, X, M, Space, Return, I, R, Tab, F11,
  // A game controller reports into keys of its own.
  PadLeft, PadRight, PadUp, PadDown, PadA, PadB, PadX, PadY, PadStart, PadBack,
  Count
};

struct Touch {
  enum class Phase { Began, Moved, Stationary, Ended };
  int fingerId = 0;
  Vec2 position;  // screen pixels, origin lower-left
  Phase phase = Phase::Began;
};

struct InputState {
  std::array<bool, static_cast<int>(Key::Count)> held{};
  std::array<bool, static_cast<int>(Key::Count)> prevHeld{};
  std::vector<Touch> touches;
  float wheel = 0;  // scroll this frame, positive = up
  Vec2 pointer;     // where the mouse is (screen pixels), for the wheel
};

// Tracks fingers between frames and turns them into the touch list with phases.
class FingerTracker {
 public:
  void Down(int id, Vec2 pos);
  void Move(int id, Vec2 pos);
  void Up(int id);
  void UpAll();
  bool IsDown(int id) const;
  // The touches of this frame; fingers lifted since the last call are reported once as Ended.
  void Build(std::vector<Touch>& out);

 private:
  struct Finger {
    int id;
    Vec2 pos;
    bool began;
    bool moved;
    bool ended;
  };
  std::vector<Finger> mFingers;
};

class Input {
 public:
  static bool GetKey(Key k) { return State().held[static_cast<int>(k)]; }
  static bool GetKeyDown(Key k) { return GetKey(k) && !State().prevHeld[static_cast<int>(k)]; }
  static bool GetKeyUp(Key k) { return !GetKey(k) && State().prevHeld[static_cast<int>(k)]; }
  static const std::vector<Touch>& Touches() { return State().touches; }
  static float Wheel() { return State().wheel; }
  static InputState& State();
};

}  // namespace engine

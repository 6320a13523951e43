#pragma once
// Touches, keys and the mouse wheel as the current frame sees them. The platform fills the
// state once per frame; the game reads it through the static accessors.
#include <array>
#include <vector>

#include "engine/math.h"

namespace engine {

enum class Key : int {
  Escape, Left, Right, Up, Down, Z, X, M, Space, Return, I, R, Tab, F11,
  // The other keys of a keyboard that a player may bind to an action.
  A, B, C, D, E, F, G, H, J, K, L, N, O, P, Q, S, T, U, V, W, Y,
  Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
  Backspace, Delete, Insert, Home, End, PageUp, PageDown,
  LeftShift, RightShift, LeftCtrl, RightCtrl, LeftAlt, RightAlt,
  Comma, Period, Slash, Semicolon, Quote, LeftBracket, RightBracket, Minus, Equals, Backslash, Grave,
  Kp0, Kp1, Kp2, Kp3, Kp4, Kp5, Kp6, Kp7, Kp8, Kp9, KpPlus, KpMinus, KpMultiply, KpDivide, KpPeriod,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F12,
  // A game controller reports into keys of its own (PadLeft: the d-pad or the left stick).
  PadLeft, PadRight, PadUp, PadDown, PadA, PadB, PadX, PadY, PadStart, PadBack,
  PadLeftShoulder, PadRightShoulder, PadLeftStick, PadRightStick, PadLeftTrigger, PadRightTrigger,
  Count
};

// Which device a key belongs to.
enum class KeyDevice { Keyboard, Controller };
constexpr KeyDevice DeviceOf(Key k) {
  return static_cast<int>(k) >= static_cast<int>(Key::PadLeft) ? KeyDevice::Controller : KeyDevice::Keyboard;
}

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
  // The device of the last key that went down: the keyboard until a controller is used.
  KeyDevice lastKeyDevice = KeyDevice::Keyboard;
};

// Notes the device of a key that went down in this frame (the frame driver calls it after
// the platform has filled the state).
void NoteKeyDevice(InputState& state);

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
  // The first key of a device (in the order of Key) that went down in this frame, or
  // Key::Count.
  static Key FirstKeyDown(KeyDevice device);
  static KeyDevice LastKeyDevice() { return State().lastKeyDevice; }
  static InputState& State();
};

}  // namespace engine

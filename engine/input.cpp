/*
 * Holds the single input state that the static accessors read, and turns finger events into a
 * touch list. Down, Move and Up only mark a finger's record; Build reports the records, resets
 * their marks and drops lifted fingers.
 */
#include "engine/input.h"

#include <algorithm>

namespace engine {

InputState& Input::State() {
  static InputState state;
  return state;
}

Key Input::FirstKeyDown(KeyDevice device) {
  for (int i = 0; i < static_cast<int>(Key::Count); ++i) {
    const Key k = static_cast<Key>(i);
    if (DeviceOf(k) == device && GetKeyDown(k)) return k;
  }
  return Key::Count;
}

// Later keys in the order of Key overwrite earlier ones, so a controller key wins over a keyboard
// key pressed in the same frame.
void NoteKeyDevice(InputState& state) {
  for (int i = 0; i < static_cast<int>(Key::Count); ++i)
    if (state.held[static_cast<size_t>(i)] && !state.prevHeld[static_cast<size_t>(i)])
      state.lastKeyDevice = DeviceOf(static_cast<Key>(i));
}

void FingerTracker::Down(int id, Vec2 pos) {
  for (Finger& f : mFingers)
    if (f.id == id && !f.ended) {
      // Already down: this is a move.
      if (f.pos.x != pos.x || f.pos.y != pos.y) f.moved = true;
      f.pos = pos;
      return;
    }
  // A lifted finger with this id may still await Build; the list then holds both, reported as
  // Ended and Began.
  mFingers.push_back({id, pos, true, false, false});
}

void FingerTracker::Move(int id, Vec2 pos) {
  for (Finger& f : mFingers)
    if (f.id == id && !f.ended && (f.pos.x != pos.x || f.pos.y != pos.y)) {
      f.pos = pos;
      f.moved = true;
    }
}

void FingerTracker::Up(int id) {
  for (Finger& f : mFingers)
    if (f.id == id) f.ended = true;
}

void FingerTracker::UpAll() {
  for (Finger& f : mFingers) f.ended = true;
}

bool FingerTracker::IsDown(int id) const {
  return std::any_of(mFingers.begin(), mFingers.end(), [id](const Finger& f) { return f.id == id && !f.ended; });
}

void FingerTracker::Build(std::vector<Touch>& out) {
  out.clear();
  for (Finger& f : mFingers) {
    Touch t;
    t.fingerId = f.id;
    t.position = f.pos;
    t.phase = f.ended ? Touch::Phase::Ended
              : f.began ? Touch::Phase::Began
              : f.moved ? Touch::Phase::Moved
                        : Touch::Phase::Stationary;
    out.push_back(t);
    f.began = false;
    f.moved = false;
  }
  // Lifted fingers go only now, after their Ended touch is in the list.
  mFingers.erase(std::remove_if(mFingers.begin(), mFingers.end(), [](const Finger& f) { return f.ended; }),
                 mFingers.end());
}

}  // namespace engine

/*
 * Keeps one table of keys per action and tests it against this frame's and the previous frame's
 * held keys. Actions forwards to a single shared table, which SetMap replaces whole.
 */
#include "engine/input_actions.h"

#include <algorithm>

namespace engine {

void ActionMap::Clear() { mCount.fill(0); }

void ActionMap::Bind(int action, Key key) {
  if (action < 0 || action >= MAX_ACTIONS || key == Key::Count) return;
  auto& keys = mKeys[static_cast<size_t>(action)];
  int& n = mCount[static_cast<size_t>(action)];
  // Only the first n slots count: unused ones hold value zero, which is Key::Escape, so searching
  // them would find a false duplicate.
  if (std::find(keys.begin(), keys.begin() + n, key) != keys.begin() + n || n >= MAX_KEYS) return;
  keys[static_cast<size_t>(n++)] = key;
}

std::span<const Key> ActionMap::KeysOf(int action) const {
  if (action < 0 || action >= MAX_ACTIONS) return {};
  return {mKeys[static_cast<size_t>(action)].data(), static_cast<size_t>(mCount[static_cast<size_t>(action)])};
}

bool ActionMap::IsHeld(int action, const std::array<bool, static_cast<int>(Key::Count)>& held) const {
  for (Key k : KeysOf(action))
    if (held[static_cast<size_t>(k)]) return true;
  return false;
}

namespace {
ActionMap& Current() {
  static ActionMap map;
  return map;
}
}  // namespace

void Actions::SetMap(const ActionMap& map) { Current() = map; }
const ActionMap& Actions::Map() { return Current(); }
bool Actions::Get(int action) { return Current().IsHeld(action, Input::State().held); }
// Works on the action, not the key: pressing a second bound key while the first stays held is no
// new press.
bool Actions::GetDown(int action) { return Get(action) && !Current().IsHeld(action, Input::State().prevHeld); }
bool Actions::GetUp(int action) { return !Get(action) && Current().IsHeld(action, Input::State().prevHeld); }

}  // namespace engine

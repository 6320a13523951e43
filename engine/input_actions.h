#pragma once
// The game's actions by the keys bound to them. The game hands the engine a table (action
// number -> keys, from the keyboard and the controller alike); the engine answers whether an
// action is held, went down or came up in this frame, from the keys the platform reported.
// Action numbers are the game's own small numbers; the engine gives them no meaning.
#include <array>
#include <span>

#include "engine/input.h"

namespace engine {

class ActionMap {
 public:
  static constexpr int MAX_ACTIONS = 16;
  static constexpr int MAX_KEYS = 8;  // per action

  void Clear();
  // Adds a key to an action (once; a key may serve several actions). Ignored beyond MAX_KEYS
  // or for an action out of range.
  void Bind(int action, Key key);
  std::span<const Key> KeysOf(int action) const;
  bool IsHeld(int action, const std::array<bool, static_cast<int>(Key::Count)>& held) const;

 private:
  std::array<std::array<Key, MAX_KEYS>, MAX_ACTIONS> mKeys{};
  std::array<int, MAX_ACTIONS> mCount{};
};

// The table in force and the questions of the game. Before the game passes a table in, no
// action is bound.
class Actions {
 public:
  static void SetMap(const ActionMap& map);
  static const ActionMap& Map();
  static bool Get(int action);
  static bool GetDown(int action);
  static bool GetUp(int action);
};

}  // namespace engine

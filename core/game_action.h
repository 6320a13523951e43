#pragma once
// What the player does with keys and buttons: the three buttons of the play and the back key.
// The numbers are the engine's action numbers (engine/input_actions.h) and the order of the
// bindings in the settings file.
namespace gw {

enum class GameAction : int { LEFT = 0, RIGHT = 1, JUMP = 2, BACK = 3, NUM = 4 };

constexpr int ActionNumber(GameAction a) { return static_cast<int>(a); }

}  // namespace gw

#pragma once
// The keys of the actions: reading and changing the bindings of the settings record, and the
// table the engine's input layer maps keys through. A key serves one action at most: binding
// it to one action takes it away from any other.
#include "core/game_action.h"
#include "engine/input.h"
#include "engine/input_actions.h"
#include "progress/settings_data.h"

namespace gw {

// The key in a slot (device: keyboard or controller), or Key::Count when the slot is empty.
engine::Key BoundKey(const SettingsData& data, GameAction action, engine::KeyDevice device, int slot);
// Puts a key of the device into a slot (Key::Count empties it).
void BindKey(SettingsData& data, GameAction action, engine::KeyDevice device, int slot, engine::Key key);
// Empties slots whose number is no key, a key of the other device or a key already bound.
void SanitizeBindings(SettingsData& data);
// The engine's table for these bindings.
engine::ActionMap BuildActionMap(const SettingsData& data);

}  // namespace gw

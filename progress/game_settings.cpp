/*
 * Owns the lazily made settings object and passes its record to the save files and the input
 * layer.
 */
#include "progress/game_settings.h"

#include "engine/input_actions.h"
#include "progress/key_bindings.h"

namespace gw {

namespace {
std::unique_ptr<GameSettings>& Slot() {
  static std::unique_ptr<GameSettings> instance;
  return instance;
}
}  // namespace

GameSettings& GameSettings::Instance() {
  auto& s = Slot();
  if (!s) s = std::make_unique<GameSettings>();
  return *s;
}

// The next Instance call makes a new object; references taken before this one dangle.
void GameSettings::ResetForTest() { Slot().reset(); }

SaveSource GameSettings::Load(std::string_view dir) {
  mFiles = std::make_unique<SaveFiles>(dir);
  return mFiles->Load(mData);
}

// Without a Load there are no files, and the test stops there.
bool GameSettings::Save() const { return mFiles && mFiles->Save(mData); }

void GameSettings::ApplyKeys() {
  engine::Actions::SetMap(BuildActionMap(mData));
  ++mKeysRevision;
}

}  // namespace gw

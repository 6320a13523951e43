#pragma once
// The settings of this machine for the running game: read from the data directory when the
// game starts (main file, else the backup, else the defaults), written through the save
// files' backup-first path. Until Load is called the defaults hold and nothing is written,
// so that the stage tools and tests play with the keys and motion of a new game whatever a
// player's settings file says.
#include <memory>
#include <string_view>

#include "progress/save_files.h"
#include "progress/settings_data.h"

namespace gw {

class GameSettings {
 public:
  static GameSettings& Instance();
  // Back to the defaults, attached to no directory.
  static void ResetForTest();

  SaveSource Load(std::string_view dir);
  // The backup-first save into the directory of Load; false without one or on a failure.
  bool Save() const;
  bool IsLoaded() const { return mFiles != nullptr; }

  SettingsData& Get() { return mData; }
  const SettingsData& Get() const { return mData; }
  bool IsReducedMotion() const { return mData.IsReducedMotion(); }

  // Hands the key bindings to the engine's input layer; each time counts one revision, so
  // that what shows the keys knows when to look again.
  void ApplyKeys();
  int GetKeysRevision() const { return mKeysRevision; }

 private:
  std::unique_ptr<SaveFiles> mFiles;
  SettingsData mData;
  int mKeysRevision = 0;
};

}  // namespace gw

#pragma once
// Facts about the user's system that the game asks for: language and data directory.
#include <string>

namespace engine {

// True when the user's language (LC_ALL, LC_MESSAGES, LANG, LANGUAGE) is Japanese.
bool IsSystemLanguageJapanese();
// Tests and the command line may fix the answer.
void SetSystemLanguageJapaneseOverride(int japanese /* -1 = ask the system, 0 = no, 1 = yes */);

// The per-user data directory: $XDG_DATA_HOME/<name> or ~/.local/share/<name> (the name is the
// game's, EngineConfig::programName), unless set
// with SetUserDataDir (--data-dir). Created on first use.
const std::string& UserDataDir();
void SetUserDataDir(std::string dir);

}  // namespace engine

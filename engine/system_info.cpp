/*
 * Answers whether the user's language is Japanese and where the user's data goes. Both answers
 * come from environment variables unless a setter has fixed them. The directory is worked out and
 * created on the first request, then kept until SetUserDataDir replaces it.
 */
#include "engine/system_info.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/engine_config.h"

namespace engine {
namespace {
int gJapaneseOverride = -1;
std::string gDataDir;
bool gDataDirReady = false;

// The code must end or be followed by a separator: "ja" and "ja_JP.UTF-8" pass, "jav" doesn't.
bool StartsWithJa(const char* v) { return v && v[0] == 'j' && v[1] == 'a' && (v[2] == 0 || v[2] == '_' || v[2] == '.' || v[2] == ':' || v[2] == '@'); }
}  // namespace

bool IsSystemLanguageJapanese() {
  if (gJapaneseOverride >= 0) return gJapaneseOverride == 1;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(name);
    // The first variable that isn't empty decides, even when it names another language.
    if (v && *v) return StartsWithJa(v);
  }
  return StartsWithJa(std::getenv("LANGUAGE"));
}

void SetSystemLanguageJapaneseOverride(int japanese) { gJapaneseOverride = japanese; }

const std::string& UserDataDir() {
  if (!gDataDirReady) {
    if (gDataDir.empty()) {
      const char* xdg = std::getenv("XDG_DATA_HOME");
      const char* home = std::getenv("HOME");
      const std::string& name = GetEngineConfig().programName;
      if (xdg && *xdg == '/') gDataDir = std::string(xdg) + "/" + name;
      else if (home && *home) gDataDir = std::string(home) + "/.local/share/" + name;
      else gDataDir = name + "-data";
    }
    std::error_code ec;
    std::filesystem::create_directories(gDataDir, ec);
    gDataDirReady = true;
  }
  return gDataDir;
}

void SetUserDataDir(std::string dir) {
  gDataDir = std::move(dir);
  // Makes the next UserDataDir call create the new directory; an empty name brings back the
  // default.
  gDataDirReady = false;
}

}  // namespace engine

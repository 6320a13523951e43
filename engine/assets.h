#pragma once
// Loading assets by path, as the game names them ("StageDatas/Short/StageShort_007",
// "Sprites/block_chip_22x22", "Sounds/se_jump"). Paths are relative to the asset root and
// carry no extension; each loader knows the file endings of its kind.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The folder that holds the assets; chosen once at start (FindAssetRoot), empty until then.
const std::string& AssetRoot();
void SetAssetRoot(std::string root);

// Turns a game asset path plus an ending into a file path under the root. Returns nothing
// for a path that tries to leave the root (absolute, "..", backslashes) or is empty.
std::optional<std::string> ResolveAssetPath(std::string_view path, std::string_view ending);

// Reads a whole file below the asset root; nothing when it is missing or unreadable.
std::optional<std::string> ReadAssetText(std::string_view path, std::string_view ending);

// Whether a folder holds the game's assets (its Sprites and StageDatas folders).
bool IsAssetFolder(const std::string& dir);

// The folder of the running program (from /proc/self/exe, else argv[0]); empty if unknown.
std::string ExecutableDir(const char* argv0);

// The file beside a program in its build tree that names the source tree's asset folder:
// <programName>-assets.txt (EngineConfig).
std::string AssetPointerFile();

struct AssetSearch {
  std::string root;                  // the folder found; empty when none
  std::vector<std::string> looked;   // every place looked at, in order, with why
};

// Finds the asset folder. A folder given on the command line (`given`), else one named by the
// environment (`fromEnv`), is the only place looked at. Otherwise, beside the program in
// `exeDir`: <exeDir>/assets (a portable copy), <exeDir>/../share/<programName> (an installed
// program), and the folder named in <exeDir>/<programName>-assets.txt (the build tree).
AssetSearch FindAssetRoot(std::string_view given, std::string_view fromEnv, const std::string& exeDir);

// The message for a search that found nothing: every place looked at, and how to name one.
std::string AssetsNotFoundMessage(const AssetSearch& search);

}  // namespace engine

/*
 * Locates the asset folder and reads files below it. FindAssetRoot only reports what it found and
 * where it looked; the caller has to hand the result to SetAssetRoot before paths can be resolved
 * against it. Each read then goes through ResolveAssetPath, which checks the path's text and does
 * not touch the disk. When the search fails, its list of places becomes the message for the user.
 */
#include "engine/assets.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/engine_config.h"

namespace engine {
namespace fs = std::filesystem;
namespace {
std::string& Root() {
  static std::string root;
  return root;
}
}  // namespace

const std::string& AssetRoot() { return Root(); }
void SetAssetRoot(std::string root) { Root() = std::move(root); }

std::optional<std::string> ResolveAssetPath(std::string_view path, std::string_view ending) {
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return std::nullopt;
  size_t start = 0;
  // The comparison includes the end so that a trailing slash is refused: "a/" yields "a" and then
  // an empty part. For "a/b", start moves past the end after "b" and the loop stops.
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    std::string_view part = path.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return std::nullopt;
    start = end + 1;
  }
  // With the root "/data", "Sounds/se_jump" and ".ogg" become "/data/Sounds/se_jump.ogg". The
  // ending is appended unchecked, so it has to come from code, not from game data.
  std::string full = Root();
  full += '/';
  full += path;
  full += ending;
  return full;
}

std::optional<std::string> ReadAssetText(std::string_view path, std::string_view ending) {
  auto file = ResolveAssetPath(path, ending);
  if (!file) return std::nullopt;
  // Binary mode keeps the bytes as they are, without newline translation.
  std::ifstream in(*file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream s;
  // Copying an empty file sets the fail bit on s, not on in, so an empty file gives an empty
  // string rather than nothing.
  s << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return s.str();
}

bool IsAssetFolder(const std::string& dir) {
  std::error_code ec;
  // The error_code overloads make a folder that cannot be examined count as a plain no instead of
  // throwing.
  return !dir.empty() && fs::is_directory(fs::path(dir) / "Sprites", ec) &&
         fs::is_directory(fs::path(dir) / "StageDatas", ec);
}

std::string ExecutableDir(const char* argv0) {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec || exe.empty()) {
    const std::string a = argv0 ? argv0 : "";
    // A bare name was found through the shell's search path and says nothing about the folder, so
    // the result is empty.
    if (a.find('/') == std::string::npos) return {};
    exe = fs::weakly_canonical(fs::absolute(a, ec), ec);
  }
  return exe.parent_path().string();
}

std::string AssetPointerFile() { return GetEngineConfig().programName + "-assets.txt"; }

AssetSearch FindAssetRoot(std::string_view given, std::string_view fromEnv, const std::string& exeDir) {
  AssetSearch s;
  auto tryDir = [&](const std::string& dir, const std::string& why) {
    // Noted before the test, so that failed places appear in the message too.
    s.looked.push_back(dir + " (" + why + ")");
    if (!IsAssetFolder(dir)) return false;
    std::error_code ec;
    const fs::path abs = fs::absolute(dir, ec);
    // Falls back to the folder as given if it cannot be made absolute. Trailing slashes are then
    // dropped, because ResolveAssetPath adds its own, but a lone "/" is kept.
    s.root = (ec ? fs::path(dir) : abs).lexically_normal().string();
    while (s.root.size() > 1 && s.root.back() == '/') s.root.pop_back();
    return true;
  };
  // A folder the user named is the only place looked at: a wrong one is reported, never
  // quietly replaced by another.
  if (!given.empty()) {
    tryDir(std::string(given), "given with --assets");
    return s;
  }
  if (!fromEnv.empty()) {
    tryDir(std::string(fromEnv), "named by GOOPWELL_ASSETS");
    return s;
  }
  if (exeDir.empty()) {
    s.looked.push_back("(the program's own folder is unknown)");
    return s;
  }
  const fs::path here(exeDir);
  if (tryDir((here / "assets").string(), "beside the program")) return s;
  const std::string& name = GetEngineConfig().programName;
  // For a program in /usr/bin this is /usr/share/<programName>.
  if (tryDir((here / ".." / "share" / name).lexically_normal().string(), "the installed data folder")) return s;
  // The build tree: configuring writes the source tree's asset folder into this file.
  const fs::path pointer = here / AssetPointerFile();
  std::ifstream in(pointer);
  std::string named;
  // Only the first line counts. An empty one is treated like a missing file.
  if (in && std::getline(in, named) && !named.empty()) {
    tryDir(named, "named in " + pointer.string());
  } else {
    s.looked.push_back(pointer.string() + " (no such file: not a build tree)");
  }
  return s;
}

std::string AssetsNotFoundMessage(const AssetSearch& search) {
  std::string m = GetEngineConfig().programName + ": the game's assets were not found (a folder with Sprites/ and StageDatas/).\n";
  m += "Looked in:\n";
  for (const auto& place : search.looked) m += "  " + place + "\n";
  m += "Name the folder with --assets DIR or the environment variable GOOPWELL_ASSETS=DIR.\n";
  return m;
}

}  // namespace engine

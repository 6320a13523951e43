#include "engine/assets.h"

#include <fstream>
#include <sstream>

namespace engine {
namespace {
std::string& Root() {
  static std::string root = GW_DEFAULT_ASSET_DIR;
  return root;
}
}  // namespace

const std::string& AssetRoot() { return Root(); }
void SetAssetRoot(std::string root) { Root() = std::move(root); }

std::optional<std::string> ResolveAssetPath(std::string_view path, std::string_view ending) {
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return std::nullopt;
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    std::string_view part = path.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return std::nullopt;
    start = end + 1;
  }
  std::string full = Root();
  full += '/';
  full += path;
  full += ending;
  return full;
}

std::optional<std::string> ReadAssetText(std::string_view path, std::string_view ending) {
  auto file = ResolveAssetPath(path, ending);
  if (!file) return std::nullopt;
  std::ifstream in(*file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream s;
  s << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return s.str();
}

}  // namespace engine

#pragma once
// Loading assets by path, as the game names them ("StageDatas/Short/StageShort_007",
// "Sprites/block_chip_22x22", "Sounds/se_jump"). Paths are relative to the asset root and
// carry no extension; each loader knows the file endings of its kind.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The folder that holds the assets; set from --assets or found beside the binary.
const std::string& AssetRoot();
void SetAssetRoot(std::string root);

// Turns a game asset path plus an ending into a file path under the root. Returns nothing
// for a path that tries to leave the root (absolute, "..", backslashes) or is empty.
std::optional<std::string> ResolveAssetPath(std::string_view path, std::string_view ending);

// Reads a whole file below the asset root; nothing when it is missing or unreadable.
std::optional<std::string> ReadAssetText(std::string_view path, std::string_view ending);

}  // namespace engine

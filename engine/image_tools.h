#pragma once
// Small picture tools for documentation commands (contact sheets).
#include <string>
#include <vector>

namespace engine {

// Lays the pictures out in a grid of `columns`, each scaled to `cellWidth` pixels wide (keeping
// its aspect), on a dark background with `gap` pixels between them, and writes a PNG.
bool ComposeGrid(const std::vector<std::string>& files, int columns, int cellWidth, int gap, const std::string& out);

}  // namespace engine

#pragma once
// What the game tells the engine about itself, once, before anything else runs: its name on
// disk, the splash text, the shape of its screen and the size of its
// interface canvas. The engine knows none of these; until the game says, it uses neutral ones.
#include <string>

#include "engine/math.h"

namespace engine {

struct EngineConfig {
  // The game's name on disk: its per-user data folder ($XDG_DATA_HOME/<name> or
  // ~/.local/share/<name>), its installed asset folder (share/<name>), the build tree's
  // <name>-assets.txt, and the start of the engine's messages.
  std::string programName = "engine";
  // Shown over the first scene while the splash runs; nothing but the dark screen when empty.
  std::string splashText;
  // The game screen's width : height; a window shows the largest such rectangle with bars.
  int screenAspectWidth = 1;
  int screenAspectHeight = 1;
  // Interface units across the screen: every canvas's reference size, touch drags and the
  // points of input scripts.
  Vec2 canvasSize = {100.0f, 100.0f};
};

void SetEngineConfig(const EngineConfig& config);
const EngineConfig& GetEngineConfig();

}  // namespace engine

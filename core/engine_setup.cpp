/*
 * Fills a default engine configuration with the game's values and installs it whole. The canvas
 * keeps the screen's 2:3 ratio.
 */
#include "core/engine_setup.h"

#include "engine/engine_config.h"

namespace gw {

void ConfigureEngine() {
  engine::EngineConfig config;
  config.programName = "goopwell";
  config.splashText = "tarnvick\ngames";
  config.screenAspectWidth = 2;
  config.screenAspectHeight = 3;
  config.canvasSize = {180.0f, 270.0f};
  engine::SetEngineConfig(config);
}

}  // namespace gw

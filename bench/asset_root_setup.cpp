// The benchmarks read the source tree's assets; the game itself looks for them at run time.
#include "core/engine_setup.h"
#include "engine/assets.h"

namespace {
const bool kAssetRootSet = (engine::SetAssetRoot(GW_DEFAULT_ASSET_DIR), true);
// The game's facts for the engine, as the game sets them at start.
const bool kEngineConfigured = (gw::ConfigureEngine(), true);
}  // namespace

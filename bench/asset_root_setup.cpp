// The benchmarks read the source tree's assets; the game itself looks for them at run time.
#include "engine/assets.h"

namespace {
const bool kAssetRootSet = (engine::SetAssetRoot(GW_DEFAULT_ASSET_DIR), true);
}  // namespace

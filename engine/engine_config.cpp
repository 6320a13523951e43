/*
 * Keeps one static config; the getter's reference also shows whatever a later set stores.
 */
#include "engine/engine_config.h"

namespace engine {
namespace {

EngineConfig& Config() {
  static EngineConfig config;
  return config;
}

}  // namespace

void SetEngineConfig(const EngineConfig& config) { Config() = config; }
const EngineConfig& GetEngineConfig() { return Config(); }

}  // namespace engine

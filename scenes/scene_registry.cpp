/*
 * Links each scene name to the function that builds its layout. The lambdas are needed because
 * default arguments are not part of a function's type; calling through them fills in the context.
 */
#include "engine/scene.h"
#include "scenes/scene_layouts.h"
#include "core/scene_names.h"

namespace gw {

void RegisterGameScenes() {
  // The game's scenes use the process's services.
  engine::Scene::Register(kPreTitleScene, [](engine::Scene& s) { BuildPreTitleScene(s); });
  engine::Scene::Register(kGameScene, [](engine::Scene& s) { BuildGameScene(s); });
  engine::Scene::Register(kEndingScene, [](engine::Scene& s) { BuildEndingScene(s); });
  engine::Scene::Register(kSampleScene, [](engine::Scene& s) { BuildSampleScene(s); });
}

}  // namespace gw

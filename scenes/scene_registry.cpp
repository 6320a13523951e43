#include "engine/scene.h"
#include "scenes/scene_layouts.h"
#include "core/scene_names.h"

namespace gw {

void RegisterGameScenes() {
  engine::Scene::Register(kPreTitleScene, BuildPreTitleScene);
  engine::Scene::Register(kGameScene, BuildGameScene);
  engine::Scene::Register(kEndingScene, BuildEndingScene);
  engine::Scene::Register(kSampleScene, BuildSampleScene);
}

}  // namespace gw

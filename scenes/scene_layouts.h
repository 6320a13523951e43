#pragma once
// One function per scene builds its whole layout.
namespace engine {
class Scene;
}

namespace gw {

void BuildPreTitleScene(engine::Scene& scene);
void BuildGameScene(engine::Scene& scene);
void BuildEndingScene(engine::Scene& scene);

}  // namespace gw

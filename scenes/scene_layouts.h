#pragma once
// One function per scene builds its whole layout and hands the services (`context`) to the
// components it built.
#include "present/game_context.h"

namespace engine {
class Object;
class Scene;
}

namespace gw {

void BuildPreTitleScene(engine::Scene& scene, const GameContext& context = GameContext::Process());
void BuildGameScene(engine::Scene& scene, const GameContext& context = GameContext::Process());
void BuildEndingScene(engine::Scene& scene, const GameContext& context = GameContext::Process());

// The developer's sample scene; nothing in the game loads it (only a command-line flag).
inline constexpr const char* kSampleScene = "SampleScene";
void BuildSampleScene(engine::Scene& scene, const GameContext& context = GameContext::Process());

// The credit panel (closed) under a canvas, with its close button; the scene's own button
// opens it with CreditPanel::OpenCreditPanel.
class CreditPanel;
CreditPanel* BuildCreditPanel(engine::Scene& scene, engine::Object* canvas);

}  // namespace gw

#pragma once
// The first scene: prepares the shared state, waits for the splash screen, fades a black
// cover out over one second and loads the game scene.
#include "engine/component.h"
#include "present/game_context.h"
#include "engine/material.h"

namespace engine {
class UiImage;
class UiText;
}  // namespace engine

namespace gw {

class PreTitleSceneManager : public engine::ComponentOf<PreTitleSceneManager>, public UsesGameContext {
 public:
  static constexpr float CURTAIN_OPEN_TIME = 1.0f;

  PreTitleSceneManager() { SetWantsUpdate(true); }

  engine::UiImage* IMG_SCREEN_FRONT = nullptr;
  engine::UiText* TXT_LOADING_FRONT = nullptr;
  engine::Material* OBJ_MATERIAL_BACK = nullptr;
  engine::Material* OBJ_MATERIAL_FRONT = nullptr;
  engine::Material* OBJ_MATERIAL_ACCENT = nullptr;
  engine::Material* UI_MATERIAL_BACK = nullptr;
  engine::Material* UI_MATERIAL_FRONT = nullptr;
  engine::Material* UI_MATERIAL_ACCENT = nullptr;
  engine::Material* COLLIDER_MATERIAL_R = nullptr;
  engine::Material* COLLIDER_MATERIAL_G = nullptr;
  engine::Material* COLLIDER_MATERIAL_B = nullptr;
  float mCurtainOpenCount = 1.0f;

  // The fade of one frame (also driven directly by tests).
  void FadeStep(float deltaTime, bool splashFinished);

  void RemapReferences(const engine::CloneMap& map) override {
    map.Fix(IMG_SCREEN_FRONT);
    map.Fix(TXT_LOADING_FRONT);
  }

 protected:
  void Start() override;
  void Update(float deltaTime) override;
};

}  // namespace gw

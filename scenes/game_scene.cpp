// Layout of the game scene: background camera, main camera, the interface canvas and the
// scene controller. The world, the HUD and the menus are added here as they are built.
#include "core/game_materials.h"
#include "engine/camera.h"
#include "engine/canvas.h"
#include "engine/scene.h"
#include "progress/back_camera.h"
#include "scenes/scene_layouts.h"
#include "scenes/play_layout.h"
#include "world/game_scene_manager.h"
#include "world/standalone_hooks.h"

namespace gw {
namespace {
// Keeps the hooks alive as long as the scene.
class StandaloneHooksHolder : public engine::ComponentOf<StandaloneHooksHolder> {
 public:
  StandaloneHooks hooks;
};
}  // namespace

void BuildGameScene(engine::Scene& scene) {
  engine::Object* backObj = scene.CreateObject("BackCamera");
  auto* back = backObj->AddComponent<engine::Camera>();
  back->depth = -1;
  back->cullingMask = 0;
  auto* backCamera = backObj->AddComponent<BackCamera>();

  // Until the menus arrive the play goes on from stage to stage by itself.
  engine::Object* hooksObj = scene.CreateObject("PlayHooks");
  auto* hooks = hooksObj->AddComponent<StandaloneHooksHolder>();
  PlayParts play = BuildPlay(scene, &hooks->hooks);
  hooks->hooks.SetWorld(play.world);

  engine::Object* mgrObj = scene.CreateObject("GameSceneManager");
  auto* mgr = mgrObj->AddComponent<GameSceneManager>();
  mgr->OBJ_MATERIAL_BACK = GameMaterials::ObjBack();
  mgr->OBJ_MATERIAL_FRONT = GameMaterials::ObjFront();
  mgr->OBJ_MATERIAL_ACCENT = GameMaterials::ObjAccent();
  mgr->UI_MATERIAL_BACK = GameMaterials::UiBack();
  mgr->UI_MATERIAL_FRONT = GameMaterials::UiFront();
  mgr->UI_MATERIAL_ACCENT = GameMaterials::UiAccent();
  mgr->COLLIDER_MATERIAL_R = GameMaterials::ColliderR();
  mgr->COLLIDER_MATERIAL_G = GameMaterials::ColliderG();
  mgr->COLLIDER_MATERIAL_B = GameMaterials::ColliderB();
  mgr->BACK_CAMERA = backCamera;
  mgr->MAIN_CAMERA = play.camera;
  mgr->WORLD_MANAGER = play.world;
  mgr->PAD = play.pad;
  mgr->STANDALONE_HOOKS = &hooks->hooks;
}

}  // namespace gw

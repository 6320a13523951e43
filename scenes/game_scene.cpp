// Layout of the game scene: background camera, main camera, the interface canvas and the
// scene controller. The world, the HUD and the menus are added here as they are built.
#include "core/game_materials.h"
#include "engine/camera.h"
#include "engine/canvas.h"
#include "engine/scene.h"
#include "engine/ui_text.h"
#include "progress/back_camera.h"
#include "scenes/scene_layouts.h"
#include "world/game_scene_manager.h"

namespace gw {

void BuildGameScene(engine::Scene& scene) {
  engine::Object* backObj = scene.CreateObject("BackCamera");
  auto* back = backObj->AddComponent<engine::Camera>();
  back->depth = -1;
  back->cullingMask = 0;
  auto* backCamera = backObj->AddComponent<BackCamera>();

  engine::Object* mainObj = scene.CreateObject("MainCamera");
  auto* main = mainObj->AddComponent<engine::Camera>();
  main->orthographicSize = 10.5f;
  main->clears = false;

  engine::Object* canvasObj = scene.CreateObject("Canvas");
  canvasObj->AddComponent<engine::Canvas>();
  engine::Object* title = scene.CreateObject("Title", canvasObj);
  title->SetLocalPosition({0, 40, 0});
  auto* txt = title->AddComponent<engine::UiText>();
  txt->text = "GOOP WELL";
  txt->fontSize = 16;
  txt->material = GameMaterials::UiFront();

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
  mgr->MAIN_CAMERA = main;
}

void BuildEndingScene(engine::Scene& scene) {
  engine::Object* camObj = scene.CreateObject("BackCamera");
  auto* cam = camObj->AddComponent<engine::Camera>();
  cam->clearColor = GameMaterials::UiBack()->color;
}

}  // namespace gw

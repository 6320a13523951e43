// Layout of the pre-title scene: a background camera, and a black cover with the loading
// text that fades out once the splash has ended.
#include "core/game_materials.h"
#include "engine/camera.h"
#include "engine/canvas.h"
#include "engine/scene.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"
#include "scenes/scene_layouts.h"
#include "scenes/pre_title_scene_manager.h"

namespace gw {

void BuildPreTitleScene(engine::Scene& scene, const GameContext& context) {
  engine::Object* camObj = scene.CreateObject("BackCamera");
  auto* cam = camObj->AddComponent<engine::Camera>();
  cam->depth = -1;
  cam->cullingMask = 0;

  engine::Object* canvasObj = scene.CreateObject("Canvas");
  canvasObj->AddComponent<engine::Canvas>();
  engine::Object* cover = scene.CreateObject("ScreenFront", canvasObj);
  auto* img = cover->AddComponent<engine::UiImage>();
  img->size = {400, 600};  // beyond the screen on every side
  img->color = {0, 0, 0, 1};
  engine::Object* loading = scene.CreateObject("LoadingText", canvasObj);
  loading->SetLocalPosition({0, -100, 0});
  auto* txt = loading->AddComponent<engine::UiText>();
  txt->text = "NOW LOADING";
  txt->fontSize = 8;
  txt->color = {1, 1, 1, 1};

  engine::Object* mgrObj = scene.CreateObject("PreTitleSceneManager");
  auto* mgr = mgrObj->AddComponent<PreTitleSceneManager>();
  mgr->IMG_SCREEN_FRONT = img;
  mgr->TXT_LOADING_FRONT = txt;
  mgr->OBJ_MATERIAL_BACK = GameMaterials::ObjBack();
  mgr->OBJ_MATERIAL_FRONT = GameMaterials::ObjFront();
  mgr->OBJ_MATERIAL_ACCENT = GameMaterials::ObjAccent();
  mgr->UI_MATERIAL_BACK = GameMaterials::UiBack();
  mgr->UI_MATERIAL_FRONT = GameMaterials::UiFront();
  mgr->UI_MATERIAL_ACCENT = GameMaterials::UiAccent();
  mgr->COLLIDER_MATERIAL_R = GameMaterials::ColliderR();
  mgr->COLLIDER_MATERIAL_G = GameMaterials::ColliderG();
  mgr->COLLIDER_MATERIAL_B = GameMaterials::ColliderB();
  // The background shows the saved colours as soon as they are applied.
  cam->clearMaterial = GameMaterials::UiBack();
  HandOutContext(scene, context);
}

}  // namespace gw

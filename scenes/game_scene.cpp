// Layout of the game scene: the background camera, the play (main camera, world, HUD,
// curtain), the menus over it, and the scene controller that drives them.
#include "core/game_materials.h"
#include "engine/camera.h"
#include "engine/scene.h"
#include "progress/back_camera.h"
#include "scenes/menu_layout.h"
#include "scenes/play_layout.h"
#include "scenes/scene_layouts.h"
#include "ui/menu_world_hooks.h"
#include "ui/stage_detail_board.h"
#include "ui/menu_panel.h"
#include "world/run_playback.h"
#include "world/run_recorder.h"
#include "scenes/game_scene_manager.h"

namespace gw {
namespace {
// Keeps the world's port to the menus alive as long as the scene.
class MenuWorldHooksHolder : public engine::ComponentOf<MenuWorldHooksHolder> {
 public:
  // Held by value, so its address, handed to the builders below, is good for as long as this
  // component exists.
  MenuWorldHooks hooks;
};
}  // namespace

// Builds in dependency order: the hooks first, then the play, the menus that need its parts, the
// recorder and playback, and last the manager that points at them all.
void BuildGameScene(engine::Scene& scene, const GameContext& context) {
  engine::Object* backObj = scene.CreateObject("BackCamera");
  auto* back = backObj->AddComponent<engine::Camera>();
  back->depth = -1;
  back->cullingMask = 0;
  auto* backCamera = backObj->AddComponent<BackCamera>();

  engine::Object* hooksObj = scene.CreateObject("MenuWorldHooks");
  auto* hooks = hooksObj->AddComponent<MenuWorldHooksHolder>();
  // The hooks are still empty here: BuildMenus fills in the panels, and the recorder and playback
  // follow further down. The play may keep this pointer but must not count on its fields while
  // building.
  PlayParts play = BuildPlay(scene, &hooks->hooks);
  MenuParts menus = BuildMenus(scene, play, backCamera, hooks->hooks);
  auto* recorder = scene.CreateObject("RunRecorder")->AddComponent<RunRecorder>();
  hooks->hooks.RUN_RECORDER = recorder;
  auto* playback = scene.CreateObject("RunPlayback")->AddComponent<RunPlayback>();
  hooks->hooks.RUN_PLAYBACK = playback;
  // The detail board was built before the recorder and playback existed, so it receives them
  // afterwards.
  if (menus.menu && menus.menu->STAGE_DETAIL_BOARD) {
    menus.menu->STAGE_DETAIL_BOARD->RUN_RECORDER = recorder;
    menus.menu->STAGE_DETAIL_BOARD->RUN_PLAYBACK = playback;
  }

  engine::Object* mgrObj = scene.CreateObject("GameSceneManager");
  auto* mgr = mgrObj->AddComponent<GameSceneManager>();
  // The manager colours the back camera from this material at start, and falls back to the
  // interface's back material if it is null.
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
  // The manager checks these pointers before use, so a forgotten one fails silently: without the
  // camera, touches steer nothing while the keys still work.
  mgr->MAIN_CAMERA = play.camera;
  mgr->MENU_PANEL = menus.menu;
  mgr->POPUP_PANEL = menus.popup;
  mgr->PAUSE_PANEL = menus.pause;
  mgr->MSG_PANEL = menus.message;
  mgr->WORLD_MANAGER = play.world;
  mgr->PAD = play.pad;
  mgr->MENU_FOCUS = menus.focus;
  mgr->RUN_RECORDER = recorder;
  mgr->RUN_PLAYBACK = playback;
  // Stays last, once all the objects above are in the scene; the manager's start already reads the
  // saved settings and plays music through its context.
  HandOutContext(scene, context);
}

}  // namespace gw

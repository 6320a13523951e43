#include "tools/game/showcase_room.h"

#include "core/game_materials.h"
#include "engine/camera.h"
#include "engine/canvas.h"
#include "engine/scene.h"
#include "engine/ui_text.h"
#include "scenes/play_layout.h"
#include "world/room_code.h"
#include "world/stage_data.h"
#include "world/stage_master.h"
#include "engine/input.h"
#include "world/input_data.h"
#include "world/pad.h"
#include "world/standalone_hooks.h"
#include "world/world_manager.h"

namespace gw {
namespace {
std::string B(int type, int sprite, int x, int y, int w, int h, int roop = 0, int start = 0, int o1 = 0, int o2 = 0,
              int o3 = 0) {
  BlockRecord r;
  r.BLOCK_TYPE = type;
  r.SPRITE_INDEX = sprite;
  r.BASE_POS_X = x;
  r.BASE_POS_Y = y;
  r.WIDTH = w;
  r.HEIGHT = h;
  r.ROOP_TIME = roop;
  r.START_RATIO = start;
  r.OPTION_1 = o1;
  r.OPTION_2 = o2;
  r.OPTION_3 = o3;
  return WriteBlockRecord(r);
}
std::string M(int id, int x, int y, int l, int r, int t, int b, bool left, int o1, int o2, int o3) {
  MonsterRecord m;
  m.MONSTER_ID = id;
  m.BASE_POS_X = x;
  m.BASE_POS_Y = y;
  m.MOVE_RANGE_LEFT = l;
  m.MOVE_RANGE_RIGHT = r;
  m.MOVE_RANGE_TOP = t;
  m.MOVE_RANGE_BOTTOM = b;
  m.FLG1_LEFT_START = left;
  m.OPTION_1 = o1;
  m.OPTION_2 = o2;
  m.OPTION_3 = o3;
  return WriteMonsterRecord(m);
}
std::string N(int sprite, int x, int y, int w, int h) {
  NeedleRecord n;
  n.SPRITE_INDEX = sprite;
  n.POS_X = x;
  n.POS_Y = y;
  n.WIDTH = w;
  n.HEIGHT = h;
  return WriteNeedleRecord(n);
}
// Drives the play from the keys, as the game scene's controller does without its menus.
class ShowcaseDriver : public engine::ComponentOf<ShowcaseDriver> {
 public:
  ShowcaseDriver() { SetWantsUpdate(true); }
  WorldManager* world = nullptr;
  Pad* pad = nullptr;
  InputData input;

 protected:
  void Update(float dt) override {
    using engine::Input;
    using engine::Key;
    input.UpdateInput(Input::GetKey(Key::Left), Input::GetKey(Key::Right), Input::GetKey(Key::Up));
    if (pad) pad->UpdatePad(input);
    if (world) world->UpdateWorld(dt, input);
  }
};

}  // namespace

std::string ShowcaseRoomCode() {
  std::string code = "191";
  code += " " + B(1, 0, 0, 0, 14, 1) + "," + N(0, 6, 1, 2, 1);       // floor with spikes on it
  code += " " + B(1, 0, 0, 1, 1, 13) + " " + B(1, 0, 13, 1, 1, 13);  // side walls
  code += " " + B(2, 0, 2, 5, 2, 1, 40, 0, 3, 0, 20);                // moving back and forth
  code += " " + B(3, 0, 9, 9, 2, 1, 40, 0, 15);                      // turning on a circle
  code += " " + B(5, 0, 10, 1, 2, 1, 20, 3, 0, 5, 10);               // a lift
  code += " " + B(6, 0, 2, 1, 3, 1, 0, 0, 60);                       // a belt
  code += " " + B(4, 0, 5, 11, 2, 1, 30, 0, 60);                     // blinking
  code += " " + B(8, 0, 1, 13, 3, 1, 20, 0, 50);                     // switching on and off
  code += " " + M(1, 6, 8, 3, 3, 1, 1, false, 0, 0, 0);              // a bat
  code += " " + M(2, 3, 2, 0, 1, 0, 0, true, 1, 60, 80);             // a cannon on the belt
  code += " " + M(3, 12, 13, 0, 0, 1, 0, false, 20, 0, 50);          // a drill under the ceiling
  code += " 61b60000 3041 31c1";                                      // a star, a checkpoint, the goal
  return code;
}

Showcase& RegisterShowcaseScene() {
  static Showcase parts;
  static StandaloneHooks hooks;
  StageData stage;
  FloorData row;
  row.ROOM_CODE_LIST = {ShowcaseRoomCode()};
  stage.FLOOR_LIST = {row};
  StageMaster::SetStageData(CategoryId::SHORT, 1, stage);
  engine::Scene::Register("Showcase", [](engine::Scene& scene) {
    engine::Object* backObj = scene.CreateObject("BackCamera");
    auto* back = backObj->AddComponent<engine::Camera>();
    back->depth = -1;
    back->cullingMask = 0;
    back->clearMaterial = GameMaterials::UiBack();
    PlayParts play = BuildPlay(scene, &hooks);
    hooks.SetWorld(play.world);
    hooks.playOn = false;
    parts.world = play.world;
    auto* driver = scene.CreateObject("ShowcaseDriver")->AddComponent<ShowcaseDriver>();
    driver->world = play.world;
    driver->pad = play.pad;
    engine::Object* canvasObj = scene.CreateObject("LabelCanvas");
    canvasObj->AddComponent<engine::Canvas>()->sortingOrder = 50;
    engine::Object* labelObj = scene.CreateObject("Label", canvasObj);
    labelObj->SetLocalPosition({0, 118, 0});
    parts.label = labelObj->AddComponent<engine::UiText>();
    parts.label->fontSize = 8;
    parts.label->material = GameMaterials::UiAccent();
  });
  return parts;
}

}  // namespace gw

/*
 * Builds a single room with many kinds of block and monster in it and registers a scene in which
 * it can be played from the arrow keys. The room text becomes the only room of the first SHORT
 * stage. The scene callback then builds the play and hands its world and pad to the driver, which
 * passes the keys on each frame.
 */
#include "tools/game/showcase_room.h"

#include "core/game_materials.h"
#include "engine/camera.h"
#include "engine/canvas.h"
#include "engine/scene.h"
#include "engine/ui_text.h"
#include "scenes/play_layout.h"
#include "tools/game/room_records.h"
#include "stage/room_code.h"
#include "stage/stage_data.h"
#include "stage/stage_master.h"
#include "engine/input.h"
#include "core/input_data.h"
#include "world/pad.h"
#include "world/standalone_hooks.h"
#include "world/world_manager.h"

namespace gw {
namespace {
// Drives the play from the keys, as the game scene's controller does without its menus.
class ShowcaseDriver : public engine::ComponentOf<ShowcaseDriver> {
 public:
  ShowcaseDriver() { SetWantsUpdate(true); }
  // Both pointers stay null until the scene callback sets them, which is why Update tests them.
  WorldManager* world = nullptr;
  Pad* pad = nullptr;
  InputData input;

 protected:
  void Update(float dt) override {
    using engine::Input;
    using engine::Key;
    // The keys are read first, so the pad and the world both work with the input of this same
    // frame.
    input.UpdateInput(Input::GetKey(Key::Left), Input::GetKey(Key::Right), Input::GetKey(Key::Up));
    if (pad) pad->UpdatePad(input);
    if (world) world->UpdateWorld(dt, input);
  }
};

}  // namespace

std::string ShowcaseRoomCode() {
  using records::Block;
  using records::Monster;
  using records::Needle;
  // Records are separated by spaces, while a needle is joined by a comma to the block it sits on.
  std::string code = "191";
  code += " " + Block(1, 0, 0, 14, 1) + "," + Needle(6, 1, 2, 1);      // floor with spikes on it
  code += " " + Block(1, 0, 1, 1, 13) + " " + Block(1, 13, 1, 1, 13);  // side walls
  code += " " + Block(2, 2, 5, 2, 1, 40, 0, 3, 0, 20);                // moving back and forth
  code += " " + Block(3, 9, 9, 2, 1, 40, 0, 15);                      // turning on a circle
  code += " " + Block(5, 10, 1, 2, 1, 20, 3, 0, 5, 10);               // a lift
  code += " " + Block(6, 2, 1, 3, 1, 0, 0, 60);                       // a belt
  code += " " + Block(4, 5, 11, 2, 1, 30, 0, 60);                     // blinking
  code += " " + Block(8, 1, 13, 3, 1, 20, 0, 50);                     // switching on and off
  code += " " + Monster(1, 6, 8, 3, 3, 1, 1, false, 0, 0, 0);              // a bat
  code += " " + Monster(2, 3, 2, 0, 1, 0, 0, true, 1, 60, 80);             // a cannon on the belt
  code += " " + Monster(3, 12, 13, 0, 0, 1, 0, false, 20, 0, 50);          // a drill under the ceiling
  code += " 61b60000 3041 31c1";                                      // a star, a checkpoint, the goal
  return code;
}

// The returned parts are filled in by the scene callback, so their pointers are of use only after
// it has run.
Showcase& RegisterShowcaseScene() {
  // Static, because the callback uses both objects after this function has returned.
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
    // Has to follow BuildPlay: that call takes the hooks but also creates the world they are given
    // here.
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

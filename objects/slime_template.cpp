#include "objects/slime_template.h"

#include "core/game_materials.h"
#include "engine/collider.h"
#include "engine/object.h"
#include "engine/scene.h"
#include "engine/sprite_renderer.h"
#include "objects/collide_checker.h"
#include "objects/unit_slime.h"

namespace gw {
namespace {

// Sensor boxes in the slime's frame (its unit square runs from (0, 0) to (1, 1)).
constexpr float kEnd0 = 0.05f, kEnd1 = 0.2f;  // a side sensor sits near one end of its side
constexpr float kReach = 0.05f;               // how far a side sensor reaches past its side

CollideChecker* Sensor(engine::Scene& scene, engine::Object* parent, const char* name, engine::Rect box,
                       CollideChecker::TYPE target, UnitSlime* slime) {
  engine::Object* o = scene.CreateObject(name, parent);
  o->AddComponent<engine::Collider>(box, true);
  auto* c = o->AddComponent<CollideChecker>();
  c->CHECK_TARGET = target;
  c->UNIT_SLIME = target == CollideChecker::TYPE::BLOCK ? nullptr : slime;
  return c;
}

}  // namespace

UnitSlime* BuildUnitSlime(engine::Scene& scene, engine::Object* parent, SlimeWorldListener* world) {
  engine::Object* root = scene.CreateObject("UnitSlime", parent);
  auto* slime = root->AddComponent<UnitSlime>();
  slime->WORLD_MANAGER = world;

  engine::Object* body = scene.CreateObject("BodyGroup", root);
  body->SetLocalPosition({0.5f, 0.5f, 0});
  slime->BODY_GROUP = body;
  engine::Object* pic = scene.CreateObject("Picture", body);
  auto* sr = pic->AddComponent<engine::SpriteRenderer>();
  sr->material = GameMaterials::ObjFront();
  sr->pivot = {0.5f, 0.5f};
  sr->drawSize = {1, 1};
  sr->sortingOrder = 40;
  slime->SPRITE_PIC = sr;
  // The halo: the picture's frame grown by two pixels, in the back colour, just under it. Its
  // cells are 2 px larger on every side (26 x 26), so it reaches into the floor too and parts
  // the slime from blocks of its own colour.
  engine::Object* halo = scene.CreateObject("Halo", pic);
  auto* hr = halo->AddComponent<engine::SpriteRenderer>();
  hr->material = GameMaterials::ObjBack();
  hr->pivot = {0.5f, 0.5f};
  hr->drawSize = {26.0f / 22.0f, 26.0f / 22.0f};
  hr->sortingOrder = sr->sortingOrder - 1;
  slime->SPRITE_HALO = hr;

  using T = CollideChecker::TYPE;
  const float a0 = kEnd0, a1 = kEnd1, b0 = 1 - kEnd1, b1 = 1 - kEnd0, w = kEnd1 - kEnd0;
  slime->COL_CHK_CENTER = Sensor(scene, root, "ChkCenter", {0.15f, 0.15f, 0.7f, 0.7f}, T::BLOCK, slime);
  slime->COL_CHK_BOTTOM_L = Sensor(scene, root, "ChkBottomL", {a0, -kReach, w, kReach}, T::BLOCK, slime);
  slime->COL_CHK_BOTTOM_R = Sensor(scene, root, "ChkBottomR", {b0, -kReach, w, kReach}, T::BLOCK, slime);
  slime->COL_CHK_TOP_L = Sensor(scene, root, "ChkTopL", {a0, 1, w, kReach}, T::BLOCK, slime);
  slime->COL_CHK_TOP_R = Sensor(scene, root, "ChkTopR", {b0, 1, w, kReach}, T::BLOCK, slime);
  slime->COL_CHK_LEFT_T = Sensor(scene, root, "ChkLeftT", {-kReach, b0, kReach, w}, T::BLOCK, slime);
  slime->COL_CHK_LEFT_B = Sensor(scene, root, "ChkLeftB", {-kReach, a0, kReach, w}, T::BLOCK, slime);
  slime->COL_CHK_RIGHT_T = Sensor(scene, root, "ChkRightT", {1, b0, kReach, w}, T::BLOCK, slime);
  slime->COL_CHK_RIGHT_B = Sensor(scene, root, "ChkRightB", {1, a0, kReach, w}, T::BLOCK, slime);
  (void)a1;
  (void)b1;
  // The belt sensor lies under the feet in the body's frame, so it turns with the land side.
  slime->COL_CHK_CONVEYOR_BELT = Sensor(scene, body, "ChkConveyor", {-0.3f, -0.5f - kReach, 0.6f, kReach}, T::BLOCK, slime);
  slime->COL_CHK_TRAP = Sensor(scene, root, "ChkTrap", {0.15f, 0.15f, 0.7f, 0.7f}, T::TRAP, slime);
  Sensor(scene, root, "ChkNeedle", {0.2f, 0.2f, 0.6f, 0.6f}, T::NEEDLE, slime);

  // The room sensor is a point at the slime's centre: it is inside exactly one room's box (or,
  // on an edge, none), so stepping back over an edge always begins an overlap with the room
  // the slime returns to. A box of any size would still overlap the room it came from.
  engine::Object* roomSensor = scene.CreateObject("ChkRoom", root);
  roomSensor->AddComponent<engine::Collider>(engine::Rect{0.5f, 0.5f, 0.0f, 0.0f}, true);
  return slime;
}

}  // namespace gw

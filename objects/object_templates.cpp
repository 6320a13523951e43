/*
 * Builds the objects that the pools copy, then the pool manager that holds them. Each builder
 * starts from a switched-off root, adds the behaviour component, its code writer, pictures and
 * collider, and stores the pointers the behaviour needs later. Small helpers keep the shared parts
 * alike across the kinds. BuildObjTmpManager calls all the builders and adds an empty parent for
 * each pool, so the first request to a pool makes a copy.
 */
#include "objects/object_templates.h"

#include "core/game_materials.h"
#include "core/obj_type_id.h"
#include "engine/collider.h"
#include "engine/object.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "engine/sprite_renderer.h"
#include "objects/block.h"
#include "objects/block_checker.h"
#include "objects/monster_general.h"
#include "objects/needle.h"
#include "objects/trap_flag.h"
#include "objects/trap_general.h"
#include "objects/code_creator.h"
#include "objects/obj_tmp_manager.h"

namespace gw {
namespace {

// Switched off before anything is added, so that no hook runs on a template.
engine::Object* Root(engine::Scene& scene, const char* name, engine::Object* parent) {
  engine::Object* o = scene.CreateObject(name, parent);
  o->SetActive(false);
  return o;
}

// Higher orders draw over lower ones, so the order passed in decides what covers what within and
// between objects.
engine::SpriteRenderer* Picture(engine::Object& o, engine::Material* material, int order) {
  auto* r = o.AddComponent<engine::SpriteRenderer>();
  r->material = material;
  r->sortingOrder = order;
  return r;
}

// The square starts at the owner's origin and grows right and up: w 1 and h 2 cover (0, 0) to (1,
// 2). Behaviours resize it later by setting the scale alone, as Needle::InitNeedle does, so the
// rectangle itself must stay 1 x 1.
engine::Object* Box(engine::Scene& scene, engine::Object* owner, const char* tag, float w, float h) {
  engine::Object* box = scene.CreateObject("Collider", owner);
  box->SetTag(tag);
  box->SetLocalScale({w, h, 1});
  box->AddComponent<engine::Collider>(engine::Rect{0, 0, 1, 1}, false);
  return box;
}

// Tags the object's code writer with its kind. Needle::InitNeedle looks this component up and
// turns its output on once a record has been read.
void Writer(engine::Object& o, ObjTypeId::ID type) {
  auto* cc = o.AddComponent<CodeCreator>();
  cc->TYPE = type;
}

// Parent of a kind's two pictures, at the bottom centre of its cell so that mirroring keeps
// the pictures in place.
engine::Object* Body(engine::Scene& scene, engine::Object* owner, engine::SpriteRenderer*& pic,
                     engine::SpriteRenderer*& accent) {
  engine::Object* body = scene.CreateObject("Body", owner);
  body->SetLocalPosition({0.5f, 0, 0});
  engine::Object* picObj = scene.CreateObject("Pic", body);
  // pic and accent are references to the caller's fields, so the behaviour component is wired up
  // here and the return value is left for the body.
  pic = Picture(*picObj, GameMaterials::ObjFront(), ObjectSortingOrder::OBJECT);
  // With the body at x 0.5 and the pivot at half the width, a picture one unit wide spans 0 to 1,
  // whichever way it is mirrored.
  pic->pivot = {0.5f, 0};
  engine::Object* accentObj = scene.CreateObject("Accent", body);
  accent = Picture(*accentObj, GameMaterials::ObjAccent(), ObjectSortingOrder::OBJECT_ACCENT);
  accent->pivot = {0.5f, 0};
  // The accent starts hidden and is shown by the behaviour when wanted; for the wisp it also marks
  // the attack that hurts.
  accentObj->SetActive(false);
  return body;
}

}  // namespace

Block* BuildBlockTemplate(engine::Scene& scene, engine::Object* parent) {
  engine::Object* o = Root(scene, "Block", parent);
  auto* block = o->AddComponent<Block>();
  block->mSpriteRenderer = Picture(*o, GameMaterials::ObjFront(), ObjectSortingOrder::BLOCK);
  // A block of several units repeats its chip; only a special picture is drawn whole.
  block->mSpriteRenderer->tiled = true;
  Writer(*o, ObjTypeId::BLOCK);
  block->OBJ_COLLIDER = Box(scene, o, "Block", 1, 1);
  // The checker sits on the same object as the collider, not on the block's root.
  block->OBJ_COLLIDER->AddComponent<BlockChecker>();
  // The marks of the kinds go with the box (see Block::MARK_GROUP). They are made switched on,
  // so that a copy's first activation (when its pool grows) enables them all; the block's
  // set-up switches off what its kind does not show.
  engine::Object* marks = scene.CreateObject("Marks", block->OBJ_COLLIDER);
  block->MARK_GROUP = marks;
  // Marks are tiled by default, so that they can cover a block of several units; the two signs are
  // changed below.
  auto piece = [&scene, marks](const char* name, engine::Material* m, int order) {
    engine::Object* p = scene.CreateObject(name, marks);
    auto* r = Picture(*p, m, order);
    r->tiled = true;
    return r;
  };
  // The orders stack the marks over the block's picture at 0: the fill at 1, the cuts at 2, then
  // rim and sign at 3. Each cut thus lies over the fill and under its own accent.
  block->MARK_FILL = piece("Fill", GameMaterials::ObjFront(), ObjectSortingOrder::BLOCK_MARK_FILL);
  block->MARK_RIM_CUT = piece("RimCut", GameMaterials::ObjBack(), ObjectSortingOrder::BLOCK_MARK_CUT);
  block->MARK_RIM = piece("Rim", GameMaterials::ObjAccent(), ObjectSortingOrder::BLOCK_MARK);
  block->MARK_SIGN_CUT = piece("SignCut", GameMaterials::ObjBack(), ObjectSortingOrder::BLOCK_MARK_CUT);
  block->MARK_SIGN = piece("Sign", GameMaterials::ObjAccent(), ObjectSortingOrder::BLOCK_MARK);
  // A sign is drawn once rather than repeated, and is placed by its centre.
  for (engine::SpriteRenderer* sign : {block->MARK_SIGN_CUT, block->MARK_SIGN}) {
    sign->tiled = false;
    sign->pivot = {0.5f, 0.5f};
  }
  return block;
}

Needle* BuildNeedleTemplate(engine::Scene& scene, engine::Object* parent) {
  engine::Object* o = Root(scene, "Needle", parent);
  auto* needle = o->AddComponent<Needle>();
  needle->mMainSpriteRenderer = Picture(*o, GameMaterials::ObjFront(), ObjectSortingOrder::OBJECT);
  // Tiling repeats the chip over the drawn size, so a needle 3 units wide shows three spikes'
  // worth of chip instead of one stretched picture. The accent is tiled as well to stay in step.
  needle->mMainSpriteRenderer->tiled = true;
  Writer(*o, ObjTypeId::NEEDLE);
  engine::Object* accent = scene.CreateObject("Accent", o);
  needle->ACCENT_SPRITE_RENDERER = Picture(*accent, GameMaterials::ObjAccent(), ObjectSortingOrder::OBJECT_ACCENT);
  needle->ACCENT_SPRITE_RENDERER->tiled = true;
  needle->OBJ_COLLIDER = Box(scene, o, "Needle", 1, 1);
  return needle;
}

TrapFlag* BuildTrapFlagTemplate(engine::Scene& scene, engine::Object* parent) {
  engine::Object* o = Root(scene, "TrapFlag", parent);
  auto* flag = o->AddComponent<TrapFlag>();
  Writer(*o, ObjTypeId::TRAP_FLAG);
  // Sheet cells: goal cloth, goal pole, checkpoint cloth, checkpoint pole (1 x 2 units each).
  const auto& cells = engine::LoadSprites("Sprites/flag");
  // A missing or short sheet gives nullptr instead of a read past the end: with three cells, only
  // the checkpoint pole has no picture.
  auto cell = [&cells](std::size_t i) { return i < cells.size() ? cells[i] : nullptr; };
  flag->PIC_GOAL_FLAG = cell(0);
  flag->PIC_GOAL_POLE = cell(1);
  flag->PIC_CHECK_FLAG = cell(2);
  flag->PIC_CHECK_POLE = cell(3);
  engine::Object* pole = scene.CreateObject("Pole", o);
  flag->SPRITE_POLE = Picture(*pole, GameMaterials::ObjFront(), ObjectSortingOrder::OBJECT);
  flag->SPRITE_POLE->drawSize = {1, 2};
  engine::Object* cloth = scene.CreateObject("Flag", o);
  flag->SPRITE_FLAG = Picture(*cloth, GameMaterials::ObjAccent(), ObjectSortingOrder::OBJECT_ACCENT);
  flag->SPRITE_FLAG->drawSize = {1, 2};
  // The box is as tall as the pole, so the flag can be touched along its full height. No pointer
  // is kept, as the box is not resized through the flag's fields here.
  Box(scene, o, "TrapFlag", 1, 2);
  return flag;
}

MonsterGeneral* BuildMonsterTemplate(engine::Scene& scene, engine::Object* parent) {
  engine::Object* o = Root(scene, "MonsterGeneral", parent);
  auto* mns = o->AddComponent<MonsterGeneral>();
  Writer(*o, ObjTypeId::MONSTER);
  mns->BODY_GROUP = Body(scene, o, mns->SPRITE_PIC, mns->SPRITE_ACCENT);
  // Halo (back) and rim (accent) go with the picture, under it; their cells are 2 px larger
  // on every side.
  engine::Object* pic = &mns->SPRITE_PIC->GetObject();
  // Halo and rim are children of the picture, so they move and mirror with it. They get orders 8
  // and 9, under the picture at 10 but still over the block marks, which end at 3.
  mns->SPRITE_HALO = Picture(*scene.CreateObject("Halo", pic), GameMaterials::ObjBack(), ObjectSortingOrder::OBJECT - 2);
  mns->SPRITE_RIM = Picture(*scene.CreateObject("Rim", pic), GameMaterials::ObjAccent(), ObjectSortingOrder::OBJECT - 1);
  for (engine::SpriteRenderer* r : {mns->SPRITE_HALO, mns->SPRITE_RIM}) {
    // A unit is 22 px, and 2 px more on each side makes 26, about 1.18 units.
    r->drawSize = {26.0f / 22.0f, 26.0f / 22.0f};
    // The pivot lies 2 px above the bottom of the larger cell, where the 22 px picture's bottom
    // edge falls. Both frames then line up, with 2 px reaching out below.
    r->pivot = {0.5f, 2.0f / 26.0f};
  }
  mns->COLLIDER = Box(scene, o, "Monster", 1, 1);
  return mns;
}

TrapGeneral* BuildTrapGeneralTemplate(engine::Scene& scene, engine::Object* parent) {
  engine::Object* o = Root(scene, "TrapGeneral", parent);
  auto* trap = o->AddComponent<TrapGeneral>();
  Writer(*o, ObjTypeId::TRAP);
  trap->BODY_GROUP = Body(scene, o, trap->SPRITE_PIC, trap->SPRITE_ACCENT);
  trap->COLLIDER = Box(scene, o, "Trap", 1, 1);
  return trap;
}

ObjTmpManager* BuildObjTmpManager(engine::Scene& scene, engine::Object* parent) {
  engine::Object* o = scene.CreateObject("ObjTmpManager", parent);
  auto* pools = o->AddComponent<ObjTmpManager>();
  engine::Object* templates = scene.CreateObject("Templates", o);
  // The parent is switched off before the templates are built under it, so they stay inactive even
  // if one of them were switched on by itself.
  templates->SetActive(false);
  pools->BASE_BLOCK = BuildBlockTemplate(scene, templates);
  pools->BASE_NEEDLE = BuildNeedleTemplate(scene, templates);
  pools->BASE_TRAP_FLAG = BuildTrapFlagTemplate(scene, templates);
  pools->BASE_MNS_GENERAL = BuildMonsterTemplate(scene, templates);
  pools->BASE_TRAP_GENERAL = BuildTrapGeneralTemplate(scene, templates);
  // The pool parents sit beside the templates, not under them, and stay switched on; released
  // objects are switched off one by one.
  pools->BLOCK_GROUP = scene.CreateObject("BlockGroup", o);
  pools->NEEDLE_GROUP = scene.CreateObject("NeedleGroup", o);
  pools->TRAP_FLAG_GROUP = scene.CreateObject("TrapFlagGroup", o);
  pools->MNS_GENERAL_GROUP = scene.CreateObject("MnsGeneralGroup", o);
  pools->TRAP_GENERAL_GROUP = scene.CreateObject("TrapGeneralGroup", o);
  return pools;
}

}  // namespace gw

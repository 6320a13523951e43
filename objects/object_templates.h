#pragma once
// The templates of the pooled stage objects, and the pools built around them. Each template
// is made switched off, so that it never takes part in play; copies are switched on by the
// pool that hands them out.
//
//   Block          Block, picture (front), CodeCreator; child "Collider" tagged "Block"
//                  holding "Marks" (scaled back to block units): "Fill" (front), "RimCut"
//                  (back) and "Rim" (accent), "SignCut" (back) and "Sign" (accent), each
//                  switched on by the kind
//   Needle         Needle, picture (front), CodeCreator; "Accent" picture (accent),
//                  "Collider" tagged "Needle"
//   TrapFlag       TrapFlag, CodeCreator; "Pole" picture (front), "Flag" cloth (accent) that
//                  moves up, "Collider" tagged "TrapFlag" (1 x 2)
//   MonsterGeneral MonsterGeneral, CodeCreator; "Body" (the pictures' parent, at (0.5, 0))
//                  with "Pic" (front; its children "Halo" (back) and "Rim" (accent) show
//                  its frame grown, under it) and "Accent" (accent), "Collider" tagged
//                  "Monster"
//   TrapGeneral    TrapGeneral, CodeCreator; "Body" with "Pic" and "Accent", "Collider"
//                  tagged "Trap"
//
// Every box is a plain (non-detecting) unit square scaled to the object's size. Blocks draw
// behind needles, flags, stars and monsters.
namespace engine {
class Object;
class Scene;
}  // namespace engine

namespace gw {

class Block;
class Needle;
class TrapFlag;
class MonsterGeneral;
class TrapGeneral;
class ObjTmpManager;

struct ObjectSortingOrder {
  static constexpr int BLOCK_SKELETON = -1;  // walk-through blocks, behind all others
  static constexpr int BLOCK = 0;
  static constexpr int BLOCK_MARK_FILL = 1;
  static constexpr int BLOCK_MARK_CUT = 2;
  static constexpr int BLOCK_MARK = 3;
  static constexpr int OBJECT = 10;
  static constexpr int OBJECT_ACCENT = 11;
};

Block* BuildBlockTemplate(engine::Scene& scene, engine::Object* parent = nullptr);
Needle* BuildNeedleTemplate(engine::Scene& scene, engine::Object* parent = nullptr);
TrapFlag* BuildTrapFlagTemplate(engine::Scene& scene, engine::Object* parent = nullptr);
MonsterGeneral* BuildMonsterTemplate(engine::Scene& scene, engine::Object* parent = nullptr);
TrapGeneral* BuildTrapGeneralTemplate(engine::Scene& scene, engine::Object* parent = nullptr);

// An "ObjTmpManager" object under parent with the five templates (under a "Templates" child)
// and the five empty pool parents.
ObjTmpManager* BuildObjTmpManager(engine::Scene& scene, engine::Object* parent = nullptr);

}  // namespace gw

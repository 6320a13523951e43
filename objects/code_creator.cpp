/*
 * Hands the writing of a stage object's record to the component that owns its data, found on the
 * same object by TYPE.
 */
#include "objects/code_creator.h"

#include "engine/object.h"
#include "objects/base_monster.h"
#include "objects/block.h"
#include "objects/needle.h"
#include "objects/trap_flag.h"
#include "objects/trap_general.h"

namespace gw {

std::string CodeCreator::CreateCode() const {
  const engine::Object& o = GetObject();
  // A further kind of stage object needs its own case here; without one its record comes out empty
  // and nothing reports it.
  switch (TYPE) {
    case ObjTypeId::BLOCK:
      if (auto* b = o.GetComponent<Block>()) return b->CreateCode();
      break;
    case ObjTypeId::TRAP_FLAG:
      if (auto* f = o.GetComponent<TrapFlag>()) return f->CreateCode();
      break;
    case ObjTypeId::NEEDLE:
      if (auto* n = o.GetComponent<Needle>()) return n->CreateCode();
      break;
    case ObjTypeId::MONSTER:
      if (auto* m = o.GetComponent<BaseMonster>()) return m->CreateCode();
      break;
    case ObjTypeId::TRAP:
      if (auto* t = o.GetComponent<TrapGeneral>()) return t->CreateCode();
      break;
    default:
      break;
  }
  return {};
}

}  // namespace gw

#pragma once
// Marks a stage object for the room writer and writes its record. Only objects that carry one
// with OUTPUT_FLG set are written; building an object from a record sets the flag.
#include <string>

#include "core/obj_type_id.h"
#include "engine/component.h"

namespace gw {

class CodeCreator : public engine::ComponentOf<CodeCreator> {
 public:
  bool OUTPUT_FLG = true;
  ObjTypeId::ID TYPE = ObjTypeId::ZERO;

  // The record of the object it sits on, chosen by TYPE; empty for any other TYPE or when the
  // object lacks the component of that kind.
  std::string CreateCode() const;
};

}  // namespace gw

#pragma once
// One kind of star trap. TrapGeneral holds the fields of every kind and hands its steps to the
// kind its TRAP_ID names; a kind's whole description (id, stage source word, picture sheet,
// legend words, behaviour) is one TrapKindInfo in its own file under objects/traps/, listed in
// objects/trap_registry.cpp.
#include <string_view>

#include "stage/legend_words.h"

namespace gw {

class TrapGeneral;

class TrapKind {
 public:
  virtual ~TrapKind() = default;
  // After the shared set-up (facing, timers at 0, accent off).
  virtual void Init(TrapGeneral& t) const = 0;
  virtual void Update(TrapGeneral& t, float deltaTime) const = 0;
};

struct TrapKindInfo {
  int id;                  // TRAP_ID in room codes
  std::string_view word;   // the stage source's word for it ("star")
  std::string_view sheet;  // Sprites/Trap/<sheet>
  LegendSpec legend;       // its own legend words (every trap also takes facing)
  const TrapKind& behaviour;
};

}  // namespace gw

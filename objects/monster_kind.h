#pragma once
// One kind of monster. MonsterGeneral holds the fields of every kind (the record's, the frame,
// the timers) and hands each step to the behaviour of the kind its MONSTER_ID names; a kind's
// whole description (id, stage source word, picture sheet, legend words, behaviour) is one
// MonsterKindInfo in its own file under objects/monsters/, listed in objects/monster_registry.cpp.
#include <string_view>

#include "stage/legend_words.h"

namespace gw {

class MonsterGeneral;
struct SlimeStatusData;

class MonsterKind {
 public:
  virtual ~MonsterKind() = default;
  // After the set-up that every kind shares (position, facing, movement box, timers at 0).
  virtual void Init(MonsterGeneral& m) const = 0;
  // Every frame of the room, with or without the slime inside.
  virtual void Update(MonsterGeneral& m, float deltaTime, bool parasite) const = 0;
  virtual bool HasDamage(const MonsterGeneral& /*m*/) const { return false; }
  virtual bool IsAbleParasite(const MonsterGeneral& /*m*/) const { return true; }
  // The slime leaves: the kind sets its escape jump in `slimeSt` (already reset to the plain
  // jump) and plays its sound.
  virtual void FinishParasite(MonsterGeneral& m, SlimeStatusData& slimeSt) const;
};

struct MonsterKindInfo {
  int id;                  // MONSTER_ID in room codes
  std::string_view word;   // the stage source's word for it ("bat")
  std::string_view sheet;  // Sprites/Monster/<sheet>, with <sheet>_Halo and <sheet>_Rim
  LegendSpec legend;       // its own legend words and defaults
  const MonsterKind& behaviour;
};

}  // namespace gw

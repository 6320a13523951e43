#pragma once
// A trap object of a TrapId kind; the star is the only kind: it twinkles in place and goes out
// when the slime takes it.
#include <string>
#include <string_view>

#include "objects/base_obj.h"
#include "objects/trap_id.h"

namespace engine {
class Object;
class SpriteRenderer;
}  // namespace engine

namespace gw {

class TrapGeneral : public engine::ComponentOf<TrapGeneral, BaseObj> {
 public:
  // Template: parent of the pictures, mirrored for facing.
  engine::Object* BODY_GROUP = nullptr;
  engine::SpriteRenderer* SPRITE_PIC = nullptr;
  // Switched off at set-up; the star does not use it.
  engine::SpriteRenderer* SPRITE_ACCENT = nullptr;
  // Template: the box object, a direct child tagged "Trap".
  engine::Object* COLLIDER = nullptr;
  TrapId::ID TRAP_ID = TrapId::STAR;
  bool FLG1_LEFT_START = false;
  bool FLG2_YOYAKU = false;
  bool FLG3_YOYAKU = false;
  bool FLG4_YOYAKU = false;
  bool FLG5_YOYAKU = false;
  bool FLG6_YOYAKU = false;
  int OPTION_1 = 0;
  int OPTION_2 = 0;
  int OPTION_3 = 0;
  bool mLeftFlg = false;
  int mPicIndex = 0;
  float mTmpValue1 = 0;  // seconds left on the current frame
  float mTmpValue2 = 0;

  // Set up from a trap record, or as placed when the record is empty.
  void InitTrap(std::string_view initCode);
  // Hands the step to its kind (objects/trap_registry.h); a trap of no kind stands still.
  void UpdateTrap(float deltaTime);
  void ChangePic(int index, bool accent);
  std::string CreateCode();

  void RemapReferences(const engine::CloneMap& map) override;

 protected:
  void SubSetLeftFlg(bool flg, bool init) override;
  bool SubIsLeft() const override { return mLeftFlg; }
};

}  // namespace gw

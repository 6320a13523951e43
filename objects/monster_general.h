#pragma once
// The one concrete monster component: it holds the fields of every kind and hands each step to
// the kind that MONSTER_ID names (objects/monster_registry.h; each kind under objects/monsters/).
#include <string>
#include <string_view>

#include "objects/base_monster.h"
#include "objects/monster_id.h"

namespace engine {
class Object;
class SpriteRenderer;
}  // namespace engine

namespace gw {

class MonsterGeneral : public engine::ComponentOf<MonsterGeneral, BaseMonster> {
 public:
  static constexpr float WISP_ATTACK_TIME = 0.4f;
  static constexpr float MISSLE_BORN_TIME = 0.3f;
  static constexpr float MISSLE_BOM_TIME = 0.3f;
  static constexpr float MISSLE_PIC_INTERVAL = 0.06f;
  static constexpr float MISSLE_BASE_SPEED = 50.0f;

  // Template: parent of the two pictures (rotated, offset and mirrored).
  engine::Object* BODY_GROUP = nullptr;
  engine::SpriteRenderer* SPRITE_PIC = nullptr;
  // Template: pictures under SPRITE_PIC that follow its frame: the rim (the frame grown by a
  // pixel, in the accent colour: an outline, and eyes through its holes) and under that the
  // halo (grown by two, in the back colour), which parts it from blocks of its own colour.
  engine::SpriteRenderer* SPRITE_HALO = nullptr;
  engine::SpriteRenderer* SPRITE_RIM = nullptr;
  // Drill tip, wisp and missile attack flash; its object being active also means it hurts.
  engine::SpriteRenderer* SPRITE_ACCENT = nullptr;
  // Template: the box object, a direct child tagged "Monster".
  engine::Object* COLLIDER = nullptr;
  MonsterId::ID MONSTER_ID = MonsterId::BAT;
  int BASE_POS_X = 0;
  int BASE_POS_Y = 0;
  int MOVE_RANGE_LEFT = 2;
  int MOVE_RANGE_RIGHT = 1;
  int MOVE_RANGE_TOP = 1;
  int MOVE_RANGE_BOTTOM = 3;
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
  float mMinX = 0;
  float mMaxX = 0;
  float mMinY = 0;
  float mMaxY = 0;
  int mPicIndex = 0;
  float mPicChangeCount = 0;
  float mTmpValue1 = 0;
  float mTmpValue2 = 0;
  // The missile's phase; its timer is mTmpValue2.
  enum class MissilePhase { FIRST_WAIT, RELOAD, WAIT, BORN, FLY, BOM_END, BOM_RELEASE };
  MissilePhase mMissilePhase = MissilePhase::FIRST_WAIT;

  // For the kinds: the picture (main or accent) at a frame of the kind's sheet.
  void ChangePic(int index, bool accent);
  // Off and on again, so that an overlap that already exists is reported as newly begun.
  void ReArmCollider();
  void SetAccentActive(bool active);
  bool IsAccentActive() const;

  void RemapReferences(const engine::CloneMap& map) override;

 protected:
  void SubSetLeftFlg(bool flg, bool init) override;
  bool SubIsLeft() const override { return mLeftFlg; }

  std::string SubCreateCode() override;
  void SubInitMonster(std::string_view initCode) override;
  void SubUpdateMonster(float deltaTime, bool parasite) override;
  void SubInputAction(const InputData& inputData) override;
  void SubFinishParasiteAction(SlimeStatusData& slimeSt) override;
  bool SubIsAbleParasite() const override;
  bool SubHasDamage() const override;

};

}  // namespace gw

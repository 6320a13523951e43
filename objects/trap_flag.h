#pragma once
// A checkpoint or goal flag on a pole. It is lowered until the slime touches it and then rises;
// the cloth's object moves up by twice the raise progress (0 to 1 unit over 0.5 s).
#include <string>
#include <string_view>

#include "engine/sprite.h"
#include "objects/base_obj.h"

namespace engine {
class SpriteRenderer;
}

namespace gw {

class TrapFlag : public engine::ComponentOf<TrapFlag, BaseObj> {
 public:
  static constexpr float FLAG_MOVE_TIME = 0.5f;

  // Template pictures.
  const engine::Sprite* PIC_GOAL_FLAG = nullptr;
  const engine::Sprite* PIC_GOAL_POLE = nullptr;
  const engine::Sprite* PIC_CHECK_FLAG = nullptr;
  const engine::Sprite* PIC_CHECK_POLE = nullptr;
  // The cloth (its object is the part that moves) and the pole.
  engine::SpriteRenderer* SPRITE_FLAG = nullptr;
  engine::SpriteRenderer* SPRITE_POLE = nullptr;
  bool FLAG_ON = false;
  bool FLG1_GOAL = false;
  bool FLG2_YOYAKU = false;
  bool FLG3_YOYAKU = false;
  bool FLG4_YOYAKU = false;
  bool FLG5_YOYAKU = false;
  bool FLG6_YOYAKU = false;
  float mFlagMoveCount = 0.5f;

  // Set up from a flag record (which lowers it), or as placed when the record is empty.
  void InitTrapFlag(std::string_view initCode);
  // Up or down at once, without animation.
  void InitFlagState(bool onFlg);
  // Moves the cloth one frame towards FLAG_ON's end.
  void UpdateTrapFlag(float deltaTime);
  std::string CreateCode();

  void RemapReferences(const engine::CloneMap& map) override;

 private:
  void UpdateFlagHeight();
};

}  // namespace gw

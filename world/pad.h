#pragma once
// The heads-up display of the play: the three buttons light up while held, the course and
// stage label, and the row of life marks.
#include "core/category_id.h"
#include "engine/component.h"
#include "present/game_context.h"
#include "engine/sprite.h"

namespace engine {
class UiImage;
class UiText;
}  // namespace engine

namespace gw {

class InputData;

class Pad : public engine::ComponentOf<Pad>, public UsesGameContext {
 public:
  // The course and stage labels' size; smaller only when a language's labels need it.
  static constexpr float LABEL_FONT_SIZE = 7.0f;

  const engine::Sprite* SPRITE_BTN_LEFT_ON = nullptr;
  const engine::Sprite* SPRITE_BTN_LEFT_OFF = nullptr;
  const engine::Sprite* SPRITE_BTN_RIGHT_ON = nullptr;
  const engine::Sprite* SPRITE_BTN_RIGHT_OFF = nullptr;
  const engine::Sprite* SPRITE_BTN_JUMP_ON = nullptr;
  const engine::Sprite* SPRITE_BTN_JUMP_OFF = nullptr;
  engine::UiImage* IMG_BTN_LEFT = nullptr;
  engine::UiImage* IMG_BTN_RIGHT = nullptr;
  engine::UiImage* IMG_BTN_JUMP = nullptr;
  engine::UiText* TXT_CATEGORY = nullptr;
  engine::UiText* TXT_STAGE = nullptr;
  engine::UiText* TXT_LIFE = nullptr;
  // The keys of left, right and jump beside their buttons (the keyboard's, or the
  // controller's once it is used), each on a plate of the back colour.
  engine::UiText* TXT_KEY_LEFT = nullptr;
  engine::UiText* TXT_KEY_RIGHT = nullptr;
  engine::UiText* TXT_KEY_JUMP = nullptr;
  // Room for a key label beside its button; its text shrinks to fit.
  static constexpr float KEY_LABEL_WIDTH = 14.0f;
  static constexpr float KEY_FONT_SIZE = 5.0f;
  bool mCacheLeft = false;
  bool mCacheRight = false;
  bool mCacheJump = false;

  void UpdatePad(const InputData& inputData);
  void UpdateStageName(CategoryId::ID category, int stageNo);
  void UpdateLife(int now, int max);
  // Shown exactly while no menu board is open (the world decides).
  void SetVisible(bool visible);

  void RemapReferences(const engine::CloneMap& map) override;

 private:
  void LayoutLabels();
  void UpdateKeyLabels();
  int mKeysRevision = -1;
  int mKeysDevice = -1;
};

}  // namespace gw

#pragma once
// The slime select board: nine slimes three to a row, locked ones greyed with the stars they
// need; the chosen slime's animated picture and its status meters. Choosing one puts it into
// the world at once and saves the choice.
#include <string>
#include <vector>

#include "core/slime_id.h"
#include "engine/component.h"
#include "present/game_context.h"

namespace engine {
class UiImage;
class UiText;
struct Sprite;
}  // namespace engine

namespace gw {

class WorldManager;
class MessagePanel;
class SlicedImage;
class SlimeSelectBoard;

class SlimeSelectButton : public engine::ComponentOf<SlimeSelectButton>, public UsesGameContext {
 public:
  MessagePanel* MSG_PANEL = nullptr;
  SlimeSelectBoard* SLIME_SELECT_BOARD = nullptr;
  engine::UiImage* IMG_SLIME = nullptr;
  engine::UiImage* IMG_LOCK = nullptr;
  engine::UiText* TXT_STAR = nullptr;
  // The button's own picture.
  SlicedImage* IMG_BUTTON = nullptr;
  SlimeId::ID mSlimeId = SlimeId::STANDARD;
  int mRestStarNum = 0;

  void InitSlimeSelectButton(SlimeId::ID id);
  void InitSlimeLockButton(SlimeId::ID id, int nowStar, int thresholdStar);
  void ButtonAction();

  void RemapReferences(const engine::CloneMap& map) override;
};

class SlimeSelectBoard : public engine::ComponentOf<SlimeSelectBoard>, public UsesGameContext {
 public:
  static constexpr float INTERVAL_X = 30.0f;
  static constexpr float INTERVAL_Y = 24.0f;
  static constexpr int BTN_X_NUM = 3;
  static constexpr float SLIME_ACTION_TIME = 0.5f;

  SlimeSelectBoard() { SetWantsUpdate(true); }

  WorldManager* WORLD_MANAGER = nullptr;
  engine::UiText* TXT_TOTAL_STAR = nullptr;
  std::vector<SlimeSelectButton*> LIST_BTN;
  engine::UiImage* IMG_SLIME = nullptr;
  engine::UiText* TXT_STATUS = nullptr;
  std::vector<const engine::Sprite*> mSlimeSpriteArray;
  float mSlimeActionCount = 0;

  void InitSlimeSelectBoard();
  void ChangeSlime(SlimeId::ID id);
  // The button of the chosen slime (for the focus).
  SlimeSelectButton* GetChosenButton() const;

  // value filled circles then hollow ones, `max` in all.
  static std::string CreateMeter(int value, int max);

  void RemapReferences(const engine::CloneMap& map) override;

 protected:
  void Update(float deltaTime) override;
};

}  // namespace gw

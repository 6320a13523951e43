#pragma once
// The pause menu during play: resume, leave the stage (to its detail board), or for a stage
// never cleared, watch a rewarded video to count it as cleared. It shows the stars already
// taken in the stage. Its object is active only while the stage is played; the pause button
// of the play sits on it, outside the menu itself (CONTENT).

#include "core/category_id.h"
#include "engine/component.h"
#include "present/game_context.h"
#include "engine/math.h"

namespace engine {
class Object;
class UiButton;
class UiText;
}  // namespace engine

namespace gw {

class MenuPanel;
class WorldManager;
class StarBoard;
enum class ShowResult;

class PausePanel : public engine::ComponentOf<PausePanel>, public UsesGameContext {
 public:
  MenuPanel* MENU_PANEL = nullptr;
  WorldManager* WORLD_MANAGER = nullptr;
  engine::Object* CONTENT = nullptr;
  engine::UiButton* BTN_AD = nullptr;
  StarBoard* STAR_BOARD = nullptr;
  engine::UiText* TXT_BTN_RESUME_LABEL = nullptr;
  engine::UiText* TXT_BTN_BACK_LABEL = nullptr;
  engine::UiText* TXT_BTN_AD_LABEL = nullptr;
  // The pause button of the play and the resume button (where the focus goes).
  engine::UiButton* BTN_PAUSE = nullptr;
  engine::UiButton* BTN_RESUME = nullptr;

  CategoryId::ID mCategory = CategoryId::ZERO;
  int mStageNo = 1;

  void SetStageInfo(CategoryId::ID category, int stageNo);
  bool IsOpenPausePanel() const;
  void OpenClosePausePanel();
  void OpenPausePanel();
  void ClosePausePanel();
  void ButtonResume();
  void ButtonBack();
  void ButtonAd();
  void AdsCallbackSuccess(ShowResult result);

  // Whether a screen point (pixels, origin lower-left) lies on the pause button, so that a
  // press on it is not also read as a press of a play zone. Allocates nothing.
  bool IsOnPauseButton(engine::Vec2 screen, engine::Vec2 screenSize) const;

  void RemapReferences(const engine::CloneMap& map) override;

 protected:
  // Leaving the play closes the menu, so that it does not stand open at the next stage.
  void OnDisable() override;
};

}  // namespace gw

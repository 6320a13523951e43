#pragma once
// The ending: the default music once, a staff roll of ENDING_TIME seconds in which one
// message at a time slides in from the right, stays and slides out to the left, over the
// little landscape with the player's slime. The follow, review and title buttons slide in at
// fixed points of the roll. After the last message a touch anywhere, or the title button at
// any time, fades the scene out and goes back to "GameScene".
#include <string>
#include <vector>

#include "engine/component.h"
#include "scenes/base_scene_manager.h"

namespace engine {
class Object;
class UiButton;
class UiImage;
class UiText;
}  // namespace engine

namespace gw {

class EndingFieldPanel;

class EndingSceneManager : public engine::ComponentOf<EndingSceneManager, BaseSceneManager> {
 public:
  static constexpr float ENDING_TIME = 86.0f;
  static constexpr float TXT_MSG_MOVE_VALUE = 200.0f;
  static constexpr float CURTAIN_ACTION_TIME = 2.0f;

  EndingFieldPanel* FIELD_PANEL = nullptr;
  engine::UiText* TXT_MSG = nullptr;
  engine::UiButton* BTN_FOLLOW = nullptr;
  engine::UiButton* BTN_REVIEW = nullptr;
  engine::UiButton* BTN_EXIT = nullptr;
  engine::UiImage* IMG_CURTAIN = nullptr;

  std::vector<std::string> mListMsg;
  float mTxtActionTime = 1.0f;
  float mTxtActionCount = 1.0f;
  float mCurtainActionCount = 0.0f;
  bool mFinishFlg = false;
  float mFollowEnableCount = 0.0f;
  float mReviewEnableCount = 0.0f;
  float mExitEnableCount = 0.0f;

  void ButtonFollow();
  void ButtonReview();
  void ButtonExit();
  // A touch anywhere on the screen.
  void TouchScreenAction();

  // The roll of one language, front first (the statistics message with these numbers).
  static std::vector<std::string> BuildMsgList(bool english, int totalPlayTime, int deathCount);
  // The x of a sliding element at `ratio` (1 down to 0) of its time.
  static float SlidePosX(float ratio, bool through);

  void RemapReferences(const engine::CloneMap& map) override;

 protected:
  void SubStart() override;
  void SubUpdate(float deltaTime) override;

 private:
  void InitMsgList();
  void SetObjPosX(engine::Object* obj, float ratio, bool through);
  static void SetButtonLabel(engine::UiButton* button, const char* text);
};

}  // namespace gw

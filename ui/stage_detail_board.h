#pragma once
// The stage detail board, between stage select and play: it names the stage, shows its stars,
// offers play, the previous and next stage and the way back, hosts the clear board after a
// run, offers a rewarded video for one more star, and decides where the clear board's next
// action leads (next stage, back to the list, or the ending).
#include <string>

#include "core/category_id.h"
#include "engine/component.h"
#include "present/game_context.h"

namespace engine {
class UiImage;
class UiText;
class UiButton;
}  // namespace engine

namespace gw {

class WorldManager;
class RunRecorder;
class RunPlayback;
struct RunRecord;
class MenuPanel;
class ClearBoard;
class StarBoard;
enum class ShowResult;

class StageDetailBoard : public engine::ComponentOf<StageDetailBoard>, public UsesGameContext {
 public:
  WorldManager* WORLD_MANAGER = nullptr;
  // The stage's best time (progress/best_runs.h), hidden while it has none.
  engine::UiText* TXT_BEST_TIME = nullptr;
  // Records the play that the play button starts (none in scenes without it).
  RunRecorder* RUN_RECORDER = nullptr;
  // Plays a demo or a pasted run in the play area (none in scenes without it).
  RunPlayback* RUN_PLAYBACK = nullptr;
  // The demo button's group, shown when the stage has a demo (stage/stage_demo.h).
  engine::Object* DEMO_GROUP = nullptr;
  MenuPanel* MENU_PANEL = nullptr;
  ClearBoard* CLEAR_BOARD = nullptr;
  engine::UiImage* IMG_BACK = nullptr;
  engine::UiText* TXT_STAGE_NAME = nullptr;
  StarBoard* STAR_BOARD = nullptr;
  engine::UiButton* BTN_PREV = nullptr;
  engine::UiButton* BTN_NEXT = nullptr;
  engine::UiButton* BTN_AD = nullptr;
  engine::UiText* TXT_BTN_PLAY_LABEL = nullptr;
  // The course's name above the stage name, and the play button (for the focus).
  engine::UiText* TXT_CATEGORY_NAME = nullptr;
  engine::UiButton* BTN_PLAY = nullptr;

  CategoryId::ID mCategoryId = CategoryId::ZERO;
  int mStageNo = 1;

  void InitStageDetailBoard(CategoryId::ID category, int stageNo, int score, int deathNum, float clearTime);
  void ButtonPlay(bool se);
  // The play button's action (with the start sound).
  void ButtonPlayWithSe() { ButtonPlay(true); }
  // The player's play of a stage from its start: the world set afresh in the order of the
  // tools' play harness (the stage ran on behind the board), the run recorded.
  void BeginPlay(CategoryId::ID category, int stageNo);
  // The boards close and the run plays in the play area; it gives no score.
  void Watch(const RunRecord& run, bool demo);
  void ButtonDemo();
  void ButtonPrev();
  void ButtonNext();
  void ButtonBackStageSelect();
  void ButtonNextOrBack();
  void ButtonAd();
  void AdsCallbackSuccess(ShowResult result);

  // "No12" in English, "ステージ 12" in Japanese.
  static std::string StageName(int stageNo, bool english);

  void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace gw

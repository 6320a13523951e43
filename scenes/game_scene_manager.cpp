#include "scenes/game_scene_manager.h"

#include "core/game_action.h"
#include "engine/app.h"
#include "engine/camera.h"
#include "engine/input.h"
#include "engine/input_actions.h"
#include "present/audio_manager.h"
#include "progress/back_camera.h"
#include "progress/color_set_master.h"
#include "progress/global.h"
#include "ui/key_board.h"
#include "ui/menu_focus.h"
#include "ui/menu_panel.h"
#include "ui/message_panel.h"
#include "ui/option_board.h"
#include "ui/pause_panel.h"
#include "ui/popup_panel.h"
#include "ui/credit_panel.h"
#include "world/pad.h"
#include "ui/stage_detail_board.h"
#include "world/run_playback.h"
#include "world/run_recorder.h"
#include "world/standalone_hooks.h"
#include "world/world_manager.h"

namespace gw {

using engine::Input;
using engine::Key;

namespace {
CategoryId::ID gStartCategory = CategoryId::ZERO;
int gStartStage = 1;
}  // namespace

void GameSceneManager::SetStartStage(CategoryId::ID category, int stageNo) {
  gStartCategory = category;
  gStartStage = stageNo;
}

CategoryId::ID GameSceneManager::GetStartCategory() { return gStartCategory; }
int GameSceneManager::GetStartStageNo() { return gStartStage; }

void GameSceneManager::RemapReferences(const engine::CloneMap& map) {
  map.Fix(BACK_CAMERA);
  map.Fix(MAIN_CAMERA);
  map.Fix(MENU_PANEL);
  map.Fix(POPUP_PANEL);
  map.Fix(PAUSE_PANEL);
  map.Fix(MSG_PANEL);
  map.Fix(WORLD_MANAGER);
  map.Fix(PAD);
  map.Fix(MENU_FOCUS);
  map.Fix(RUN_RECORDER);
  map.Fix(RUN_PLAYBACK);
}

void GameSceneManager::SubStart() {
  const SystemSaveData& sd = Ctx().global().GetSystemSD();
  // A stage asked for on the command line is played at once; otherwise the title stage
  // runs behind the title board.
  const bool straightIntoPlay = gStartCategory != CategoryId::ZERO;
  if (WORLD_MANAGER) {
    WORLD_MANAGER->InitWorld(gStartCategory, gStartStage);
    WORLD_MANAGER->InitUnitSlime(sd.GetSlimeId());
    if (straightIntoPlay && RUN_RECORDER) RUN_RECORDER->Begin(gStartCategory, gStartStage, sd.GetSlimeId());
  }
  // The room's background is the set's own back colour (the interface's may be a deeper one).
  if (BACK_CAMERA && (OBJ_MATERIAL_BACK || UI_MATERIAL_BACK))
    BACK_CAMERA->SetBackCameraColor((OBJ_MATERIAL_BACK ? OBJ_MATERIAL_BACK : UI_MATERIAL_BACK)->color);
  if (MENU_PANEL) {
    if (straightIntoPlay) MENU_PANEL->StartPlayAtOnce();
    else MENU_PANEL->OpenTitle(true);
  }
  // The music of the saved colour set; the player's own set plays the music it was given.
  const ColorSetId::ID set = sd.GetColorSet() == ColorSetId::ORIGINAL ? sd.GetMyBgmColorSet() : sd.GetColorSet();
  Ctx().audio().PlayBgm(ColorSetMaster::GetColorSetData(set).mBgm, true);
}

bool GameSceneManager::IsInputBlocked() const {
  return (MENU_PANEL && MENU_PANEL->GetCurrentBoardType() != MenuPanel::BOARD_TYPE::CLOSE) ||
         (MSG_PANEL && MSG_PANEL->IsOpenMsg());
}

void GameSceneManager::SubUpdate(float deltaTime) {
  // A long frame (a hitch, a debugger stop) is skipped whole rather than simulated.
  if (deltaTime > MAX_FRAME_TIME) return;
  if (RUN_PLAYBACK && RUN_PLAYBACK->IsPlaying()) {
    UpdateWatchedInput();
  } else if (IsInputBlocked()) {
    mInputData.InitInputData();
  } else {
    UpdateTouchInput();
  }
  if (PAD) PAD->UpdatePad(mInputData);
  if (MENU_PANEL) MENU_PANEL->UpdateMenuPanel(deltaTime);
  if (STANDALONE_HOOKS) STANDALONE_HOOKS->Poll();
  if (RUN_RECORDER)
    RUN_RECORDER->Note(mInputData, (PAUSE_PANEL && PAUSE_PANEL->IsOpenPausePanel()) || (MSG_PANEL && MSG_PANEL->IsOpenMsg()));
  if (WORLD_MANAGER) WORLD_MANAGER->UpdateWorld(deltaTime, mInputData);
  // The arrow keys and the d-pad move a focus through the menus exactly while they are shown;
  // during play they steer the slime.
  if (Ctx().app()) {
    const bool menus = MENU_FOCUS ? MENU_FOCUS->IsMenuShown()
                                  : (MENU_PANEL && MENU_PANEL->IsOpenMenu()) ||
                                        (POPUP_PANEL && POPUP_PANEL->IsOpenPopup()) || (MSG_PANEL && MSG_PANEL->IsOpenMsg());
    // A key board slot waiting for a key takes the arrows too.
    const bool taking = POPUP_PANEL && POPUP_PANEL->KEY_BOARD && POPUP_PANEL->KEY_BOARD->IsTakingKeys();
    Ctx().app()->GetEvents().navigationEnabled = menus && !taking;
    if (MENU_FOCUS) MENU_FOCUS->UpdateFocus(menus);
  }
}

bool GameSceneManager::PlayerPressedSomething() {
  for (const engine::Touch& t : Input::Touches())
    if (t.phase == engine::Touch::Phase::Began) return true;
  return Input::FirstKeyDown(engine::KeyDevice::Keyboard) != Key::Count ||
         Input::FirstKeyDown(engine::KeyDevice::Controller) != Key::Count;
}

void GameSceneManager::UpdateWatchedInput() {
  // The run's frames go on while the boards close, as the world's do.
  const uint8_t keys = RUN_PLAYBACK->NextKeys();
  if (IsInputBlocked()) {
    mInputData.InitInputData();
    return;
  }
  if (PlayerPressedSomething()) {
    // The player takes over by starting the stage afresh: a run kept as the best one, and its
    // stars, must be the player's own from the stage's start.
    const RunRecord& run = RUN_PLAYBACK->Run();
    RUN_PLAYBACK->Stop();
    if (MENU_PANEL && MENU_PANEL->STAGE_DETAIL_BOARD) MENU_PANEL->STAGE_DETAIL_BOARD->BeginPlay(run.course, run.stageNo);
    UpdateTouchInput();
    return;
  }
  mInputData.UpdateInput((keys & KEY_LEFT) != 0, (keys & KEY_RIGHT) != 0, (keys & KEY_JUMP) != 0);
}

void GameSceneManager::UpdateTouchInput() {
  bool left = false, right = false, jump = false;
  if (MAIN_CAMERA && Ctx().app()) {
    const engine::Vec2 screen = Ctx().app()->ScreenSize();
    for (const engine::Touch& t : Input::Touches()) {
      // A finger on the pause button presses the button, not a play zone.
      if (PAUSE_PANEL && PAUSE_PANEL->IsOnPauseButton(t.position, screen)) continue;
      const float x = MAIN_CAMERA->ScreenToWorld(t.position, screen).x;
      switch (ZoneOfWorldX(x)) {
        case 0: left = true; break;
        case 1: right = true; break;
        default: jump = true; break;
      }
    }
  }
  // On the desktop the keys and a controller count as well, through the bindings of the
  // settings (by default Z or Left for left, X or Right for right, M or Up for jump).
  using engine::Actions;
  left = left || Actions::Get(ActionNumber(GameAction::LEFT));
  right = right || Actions::Get(ActionNumber(GameAction::RIGHT));
  jump = jump || Actions::Get(ActionNumber(GameAction::JUMP));
  mInputData.UpdateInput(left, right, jump);
  if (Ctx().global().IsDebug()) InputEdit();
}

void GameSceneManager::UpdateKeyboardInput() {
  mInputData.UpdateInput(Input::GetKey(Key::Z) || Input::GetKey(Key::Left),
                         Input::GetKey(Key::X) || Input::GetKey(Key::Right),
                         Input::GetKey(Key::M) || Input::GetKey(Key::Up));
  if (Ctx().global().IsDebug()) InputEdit();
}

void GameSceneManager::InputEdit() {
  if (!WORLD_MANAGER) return;
  if (Input::GetKeyDown(Key::Space)) WORLD_MANAGER->DoRespawn();
  if (Input::GetKeyDown(Key::Return)) {
    WORLD_MANAGER->CreateRoomCode();
    Ctx().audio().PlayOneShotSe(SoundId::SE_BTN_KATI);
  }
  if (Input::GetKeyDown(Key::I)) WORLD_MANAGER->ResetWorld();
  if (Input::GetKeyDown(Key::R)) WORLD_MANAGER->ReloadRoom();
}

void GameSceneManager::SubOnPauseAction() { Ctx().global().SaveSystemSD(); }

void GameSceneManager::SubBackKeyAction() {
  if (MSG_PANEL && MSG_PANEL->IsOpenMsg()) {
    MSG_PANEL->CloseMsg();
    Ctx().audio().PlayOneShotSe(SoundId::SE_PAUSE);
    return;
  }
  if (POPUP_PANEL && POPUP_PANEL->IsOpenPopup()) {
    // The popup's own close: the credits over the options first, and the option board's
    // close keeps the volumes it was given. The key board goes back to the options, unless
    // the key was one it took for a slot.
    OptionBoard* option = POPUP_PANEL->OPTION_BOARD;
    KeyBoard* keys = POPUP_PANEL->KEY_BOARD;
    if (keys && POPUP_PANEL->GetCurrentBoardType() == PopupPanel::BOARD_TYPE::KEYS) {
      if (!keys->IsTakingKeys()) keys->ButtonClose();
    } else if (option && option->CREDIT_PANEL && option->CREDIT_PANEL->GetObject().IsActiveInHierarchy())
      option->CREDIT_PANEL->CloseCreditPanel();
    else if (option && POPUP_PANEL->GetCurrentBoardType() == PopupPanel::BOARD_TYPE::OPTION)
      option->ButtonClose();
    else
      POPUP_PANEL->ButtonClose();
    return;
  }
  if (!MENU_PANEL) {
    // A scene without menus: the back key leaves the game.
    if (engine::App* app = Ctx().app()) app->Quit();
    return;
  }
  switch (MENU_PANEL->GetCurrentBoardType()) {
    case MenuPanel::BOARD_TYPE::CLOSE:
      if (PAUSE_PANEL) PAUSE_PANEL->OpenClosePausePanel();
      break;
    case MenuPanel::BOARD_TYPE::TITLE:
      if (engine::App* app = Ctx().app()) app->Quit();
      break;
    case MenuPanel::BOARD_TYPE::CATEGORY_SELECT:
    case MenuPanel::BOARD_TYPE::STAGE_SELECT:
    case MenuPanel::BOARD_TYPE::STAGE_DETAIL:
      MENU_PANEL->ButtonBack();
      break;
    default:
      break;
  }
}

}  // namespace gw

/*
 * Carries the presses and slider moves of the option board to the audio, the save data, the
 * settings and the window, then redraws the labels concerned. InitOptionBoard has to run at each
 * opening, because it fills the sliders from the system save data and disarms the delete button. A
 * slider move reaches the audio and the record in memory at once, but the volumes are saved in
 * ButtonClose. Reduced motion and the window mode do not wait for that: they are stored at the
 * press itself.
 */
#include "ui/option_board.h"

#include <cmath>

#include "core/build_settings.h"
#include "core/category_id.h"
#include "engine/app.h"
#include "engine/object.h"
#include "engine/platform.h"
#include "engine/scene.h"
#include "engine/ui_slider.h"
#include "engine/ui_text.h"
#include "present/audio_manager.h"
#include "progress/game_settings.h"
#include "progress/global.h"
#include "progress/lock_master.h"
#include "ui/credit_panel.h"
#include "core/scene_names.h"
#include "ui/pasted_run.h"
#include "ui/popup_panel.h"
#include "ui/stage_detail_board.h"
#include "present/texts.h"
#include "world/window_keeper.h"

namespace gw {

namespace {
// Rounds to the nearest whole step, so 6.6 counts as 7. A missing slider reads as 0, the same as
// silence, so a caller that stores the result has to check the pointer first.
int Step(const engine::UiSlider* s) { return s ? static_cast<int>(std::lround(s->GetValue())) : 0; }

// One step of a volume slider: the manager hears it at once, the record and a click only
// when the step changes.
void Apply(const GameContext& ctx, int v, int32_t& stored, void (AudioManager::*set)(float)) {
  (ctx.audio().*set)(static_cast<float>(v) * 0.1f);
  // A drag can report many values within one step. Comparing whole steps keeps the click to one
  // per step: 6.6 and then 7.2 are both step 7, so the second is silent.
  if (v != stored) {
    stored = v;
    ctx.audio().PlayOneShotSe(SoundId::SE_BTN_KATI);
  }
}
}  // namespace

// The sliders are set without notification, so that opening the board does not run the change
// handlers. ShowValues comes after them because it reads the numbers back from the sliders, not
// from the save data.
void OptionBoard::InitOptionBoard() {
  if (DEBUG_GROUP) DEBUG_GROUP->SetActive(Ctx().global().IsDebug());
  const SystemSaveData& sd = Ctx().global().GetSystemSD();
  if (SLIDER_BGM) SLIDER_BGM->SetValueWithoutNotify(static_cast<float>(sd.mVolumeBgm));
  if (SLIDER_SE) SLIDER_SE->SetValueWithoutNotify(static_cast<float>(sd.mVolumeSe));
  mDeleteArmed = false;
  ShowDeleteLabel(0);
  if (TXT_WATCH_LABEL) TXT_WATCH_LABEL->SetText(Tx(TextId::OPTION_WATCH_RUN));
  ShowValues();
  ShowSwitches();
}

void OptionBoard::ShowValues() {
  if (TXT_BGM_VALUE) TXT_BGM_VALUE->SetText(std::to_string(Step(SLIDER_BGM)));
  if (TXT_SE_VALUE) TXT_SE_VALUE->SetText(std::to_string(Step(SLIDER_SE)));
}

// The screen label follows what the platform reports, not what was last asked for, so it has to be
// redrawn after each change of mode. Without an app it reads as window.
void OptionBoard::ShowSwitches() {
  if (TXT_MOTION_LABEL)
    TXT_MOTION_LABEL->SetText(
        Tx(GameSettings::Instance().IsReducedMotion() ? TextId::OPTION_MOTION_REDUCED : TextId::OPTION_MOTION_FULL));
  const bool full = Ctx().app() && Ctx().app()->GetPlatform().GetWindowMode().fullscreen;
  if (TXT_SCREEN_LABEL) TXT_SCREEN_LABEL->SetText(Tx(full ? TextId::OPTION_SCREEN_FULL : TextId::OPTION_SCREEN_WINDOW));
}

void OptionBoard::ButtonWatchRun() {
  const std::optional<RunRecord> run =
      Ctx().app() ? ReadPastedRun(Ctx().app()->GetClipboardText(), Ctx().global()) : std::nullopt;
  // A clipboard without a usable run and a scene without the detail board end the same way: the
  // board stays open and its label tells the player. InitOptionBoard puts the normal label back at
  // the next opening.
  if (!run || !STAGE_DETAIL_BOARD) {
    Ctx().audio().PlayOneShotSe(SoundId::SE_DEATH);
    if (TXT_WATCH_LABEL) TXT_WATCH_LABEL->SetText(Tx(TextId::OPTION_NO_RUN_CODE));
    return;
  }
  Ctx().audio().PlayOneShotSe(SoundId::SE_START);
  // Closing first saves the volumes and takes the popup away before the detail board starts the
  // run.
  ButtonClose();
  STAGE_DETAIL_BOARD->Watch(*run, false);
}

void OptionBoard::ButtonKeys() {
  if (POPUP_PANEL) POPUP_PANEL->ButtonKeys();
}

void OptionBoard::ButtonMotion() {
  Ctx().audio().PlayOneShotSe(SoundId::SE_BTN_KATI);
  GameSettings& settings = GameSettings::Instance();
  settings.Get().mReducedMotion = settings.IsReducedMotion() ? 0 : 1;
  settings.Save();
  ShowSwitches();
}

void OptionBoard::ButtonScreen() {
  Ctx().audio().PlayOneShotSe(SoundId::SE_BTN_KATI);
  if (!Ctx().app()) return;
  engine::Platform& platform = Ctx().app()->GetPlatform();
  engine::WindowMode mode = platform.GetWindowMode();
  mode.fullscreen = !mode.fullscreen;
  platform.SetWindowMode(mode);
  // Stored from the platform after the switch, so it has to follow SetWindowMode.
  RememberWindowMode(platform);
  ShowSwitches();
}

void OptionBoard::OnSliderBgmValueChanged() {
  Apply(Ctx(), Step(SLIDER_BGM), Ctx().global().GetSystemSD().mVolumeBgm, &AudioManager::SetBgmVolume);
  ShowValues();
}

void OptionBoard::OnSliderSeValueChanged() {
  Apply(Ctx(), Step(SLIDER_SE), Ctx().global().GetSystemSD().mVolumeSe, &AudioManager::SetSeVolume);
  ShowValues();
}

// The four step buttons go through the slider and leave the range to it; nothing is clamped here.
void OptionBoard::ButtonBgmDown() {
  if (SLIDER_BGM) SLIDER_BGM->SetValue(SLIDER_BGM->GetValue() - 1);
}
void OptionBoard::ButtonBgmUp() {
  if (SLIDER_BGM) SLIDER_BGM->SetValue(SLIDER_BGM->GetValue() + 1);
}
void OptionBoard::ButtonSeDown() {
  if (SLIDER_SE) SLIDER_SE->SetValue(SLIDER_SE->GetValue() - 1);
}
void OptionBoard::ButtonSeUp() {
  if (SLIDER_SE) SLIDER_SE->SetValue(SLIDER_SE->GetValue() + 1);
}

void OptionBoard::ButtonClose() {
  Global& g = Ctx().global();
  SystemSaveData& sd = g.GetSystemSD();
  // The null checks matter: Step gives 0 for a missing slider, which would overwrite the stored
  // volume with silence.
  if (SLIDER_BGM) sd.mVolumeBgm = Step(SLIDER_BGM);
  if (SLIDER_SE) sd.mVolumeSe = Step(SLIDER_SE);
  g.SaveSystemSD();
  // The credits are opened from this board but are not one of the popup panel's boards, so
  // ChangeBoardType would not hide them.
  if (CREDIT_PANEL && CREDIT_PANEL->GetObject().IsActiveSelf()) CREDIT_PANEL->GetObject().SetActive(false);
  if (POPUP_PANEL) POPUP_PANEL->ButtonClose();
}

// The language flag has to be set before the scene is requested, since the rebuilt scene takes its
// texts from it.
void OptionBoard::ButtonJapanese() {
  Ctx().global().SetEnglishFlg(false);
  GetObject().GetScene().RequestLoadScene(kGameScene);
}

void OptionBoard::ButtonEnglish() {
  Ctx().global().SetEnglishFlg(true);
  GetObject().GetScene().RequestLoadScene(kGameScene);
}

void OptionBoard::ButtonReview() {
  Ctx().audio().PlayOneShotSe(SoundId::SE_BTN_OK);
  if (engine::App* app = Ctx().app()) app->OpenUrl(BuildSettings::STORE_URL);
}

void OptionBoard::ButtonDataDelete() { Ctx().global().DeleteSaveData(); }

void OptionBoard::ButtonDataDeleteConfirm() {
  if (!mDeleteArmed) {
    mDeleteArmed = true;
    Ctx().audio().PlayOneShotSe(SoundId::SE_PAUSE);
    ShowDeleteLabel(1);
    return;
  }
  // Disarmed before deleting, so a third press asks again instead of deleting at once.
  mDeleteArmed = false;
  ButtonDataDelete();
  ShowDeleteLabel(2);
}

// State 1 asks for the second press, 2 reports the deletion, and any other value shows the normal
// label.
void OptionBoard::ShowDeleteLabel(int state) {
  if (!TXT_DELETE_LABEL) return;
  switch (state) {
    case 1: TXT_DELETE_LABEL->SetText(Tx(TextId::OPTION_DELETE_CONFIRM)); break;
    case 2: TXT_DELETE_LABEL->SetText(Tx(TextId::OPTION_DELETED)); break;
    default: TXT_DELETE_LABEL->SetText(Tx(TextId::OPTION_DELETE)); break;
  }
}

void OptionBoard::ButtonGetStar() {
  Global& g = Ctx().global();
  ScoreSaveData& scores = g.GetScoreSD();
  const int hard = LockMaster::GetCategoryLockThresholdValue(CategoryId::HARD);
  int total = 0;
  for (int c = CategoryId::ZERO; c <= CategoryId::HARD; ++c) total += scores.CalcCategoryStarNum(static_cast<CategoryId::ID>(c));
  // Decides between two stages of filling. If the hard course needed 100 stars, a total up to 89
  // would fill the other courses except their last stages; from 90 on, every stage from SHORT to
  // HARD gets its full stars.
  const bool first = total < hard - 10;
  for (int c = CategoryId::SHORT; c <= CategoryId::HARD; ++c) {
    const auto cat = static_cast<CategoryId::ID>(c);
    if (first && cat == CategoryId::HARD) continue;
    const int n = CategoryId::GetStageNum(cat);
    for (int s = 1; s <= n; ++s) {
      if (first && s == n) continue;
      scores.UpdateScore(cat, s, CategoryId::GetStageStarNum(cat));
    }
  }
  // Saved once after the loops rather than for each stage.
  g.SaveScoreSD();
}

void OptionBoard::ButtonCredit() {
  if (CREDIT_PANEL) CREDIT_PANEL->OpenCreditPanel();
}

// Every pointer field of the class is listed here; a new one needs its own line so that a cloned
// board can refer to its own copies.
void OptionBoard::RemapReferences(const engine::CloneMap& map) {
  map.Fix(POPUP_PANEL);
  map.Fix(DEBUG_GROUP);
  map.Fix(SLIDER_BGM);
  map.Fix(SLIDER_SE);
  map.Fix(TXT_DELETE_LABEL);
  map.Fix(CREDIT_PANEL);
  map.Fix(TXT_BGM_VALUE);
  map.Fix(TXT_SE_VALUE);
  map.Fix(TXT_MOTION_LABEL);
  map.Fix(TXT_SCREEN_LABEL);
  map.Fix(STAGE_DETAIL_BOARD);
  map.Fix(TXT_WATCH_LABEL);
}

}  // namespace gw

/*
 * Opens and closes the pause menu by switching CONTENT, whose active state is the only record of
 * whether the menu is open. SetStageInfo has to come before opening, because OpenPausePanel looks
 * up the score of that stage to choose between the video button and the stars. The buttons either
 * close the menu or pass the outcome on to the world manager. IsOnPauseButton works apart from
 * this, testing a screen point against the button's drawn rectangle.
 */
#include "ui/pause_panel.h"

#include "ads/ad_services.h"
#include "engine/canvas.h"
#include "engine/object.h"
#include "engine/ui_button.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"
#include "engine/weak_ref.h"
#include "present/audio_manager.h"
#include "present/texts.h"
#include "progress/global.h"
#include "ui/star_board.h"
#include "world/world_manager.h"

namespace gw {

void PausePanel::SetStageInfo(CategoryId::ID category, int stageNo) {
  mCategory = category;
  mStageNo = stageNo;
}

// The whole parent chain has to be active, so a menu under a hidden panel counts as closed.
bool PausePanel::IsOpenPausePanel() const { return CONTENT && CONTENT->IsActiveInHierarchy(); }

void PausePanel::OpenClosePausePanel() {
  Ctx().audio().PlayOneShotSe(SoundId::SE_PAUSE);
  if (IsOpenPausePanel()) ClosePausePanel();
  else OpenPausePanel();
}

void PausePanel::OpenPausePanel() {
  if (TXT_BTN_RESUME_LABEL) TXT_BTN_RESUME_LABEL->SetText(Tx(TextId::PAUSE_RESUME));
  if (TXT_BTN_BACK_LABEL) TXT_BTN_BACK_LABEL->SetText(Tx(TextId::PAUSE_STAGE_SELECT));
  if (TXT_BTN_AD_LABEL) TXT_BTN_AD_LABEL->SetText(Tx(TextId::PAUSE_AD_CLEAR));
  const int now = Ctx().global().GetScoreSD().GetScore(mCategory, mStageNo);
  // A score of 0 or less means no clear yet: the video button appears if a video is ready, and the
  // stars stay hidden. Otherwise it is the reverse, so the two never show together.
  if (now <= 0) {
    if (BTN_AD) BTN_AD->GetObject().SetActive(RewardedVideo::IsSupported() && RewardedVideo::IsReady());
    if (STAR_BOARD) STAR_BOARD->GetObject().SetActive(false);
  } else {
    if (STAR_BOARD) {
      STAR_BOARD->InitStarBoard(now, CategoryId::GetStageStarNum(mCategory));
      STAR_BOARD->GetObject().SetActive(true);
    }
    if (BTN_AD) BTN_AD->GetObject().SetActive(false);
  }
  // Shown last, once the labels and stars are filled in.
  if (CONTENT) CONTENT->SetActive(true);
}

void PausePanel::ClosePausePanel() {
  if (CONTENT) CONTENT->SetActive(false);
}

void PausePanel::ButtonResume() {
  Ctx().audio().PlayOneShotSe(SoundId::SE_BTN_OK);
  ClosePausePanel();
}

void PausePanel::ButtonBack() {
  Ctx().audio().PlayOneShotSe(SoundId::SE_BTN_OK);
  ClosePausePanel();
  if (WORLD_MANAGER) WORLD_MANAGER->DoGiveup();
}

void PausePanel::ButtonAd() {
  // Hidden before anything else, so that a second press cannot ask for another video. It comes
  // back only when the menu is opened again.
  if (BTN_AD) BTN_AD->GetObject().SetActive(false);
  if (!RewardedVideo::IsReady()) {
    Ctx().audio().PlayOneShotSe(SoundId::SE_DEATH);
    return;
  }
  // The video's result may come after the scene has gone.
  const engine::WeakRef<PausePanel> self(this);
  RewardedVideo::Show([self](ShowResult result) {
    if (PausePanel* me = self.Get()) me->AdsCallbackSuccess(result);
  });
}

void PausePanel::AdsCallbackSuccess(ShowResult) {
  Ctx().global().GetSystemSD().mAdClearCount += 1;
  if (WORLD_MANAGER) WORLD_MANAGER->DoAdGoal();
  ClosePausePanel();
}

bool PausePanel::IsOnPauseButton(engine::Vec2 screen, engine::Vec2 screenSize) const {
  if (!BTN_PAUSE || !BTN_PAUSE->IsActiveAndEnabled()) return false;
  const engine::Object& o = BTN_PAUSE->GetObject();
  const auto* img = o.GetComponent<engine::UiImage>();
  if (!img) return false;
  // The canvas sits on the topmost object, so the parents are climbed to reach its screen mapping.
  const engine::Object* root = &o;
  while (root->GetParent()) root = root->GetParent();
  const auto* canvas = root->GetComponent<engine::Canvas>();
  if (!canvas) return false;
  const engine::Affine m = canvas->CanvasToScreen(screenSize) * o.WorldMatrix();
  const engine::Rect r = img->LocalRect();
  const engine::Vec2 a = m.Apply({r.x, r.y}), b = m.Apply({r.x + r.w, r.y + r.h});
  // The mapping may turn an axis round, so the two corners are put in order: 900 and 820 become x0
  // = 820 and x1 = 900. The low edges belong to the button, the high ones do not, so 900 itself is
  // outside.
  const float x0 = a.x < b.x ? a.x : b.x, x1 = a.x < b.x ? b.x : a.x;
  const float y0 = a.y < b.y ? a.y : b.y, y1 = a.y < b.y ? b.y : a.y;
  return screen.x >= x0 && screen.x < x1 && screen.y >= y0 && screen.y < y1;
}

void PausePanel::OnDisable() { ClosePausePanel(); }

void PausePanel::RemapReferences(const engine::CloneMap& map) {
  map.Fix(MENU_PANEL);
  map.Fix(WORLD_MANAGER);
  map.Fix(CONTENT);
  map.Fix(BTN_AD);
  map.Fix(STAR_BOARD);
  map.Fix(TXT_BTN_RESUME_LABEL);
  map.Fix(TXT_BTN_BACK_LABEL);
  map.Fix(TXT_BTN_AD_LABEL);
  map.Fix(BTN_PAUSE);
  map.Fix(BTN_RESUME);
}

}  // namespace gw

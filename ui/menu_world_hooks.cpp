/*
 * Passes the world's calls on to the menu, pause and message panels and to the advertising
 * manager. A panel that is not set makes its call do nothing, or answer false. OpenStageDetail
 * does more: it ends a recording and a playback before the board opens.
 */
#include "ui/menu_world_hooks.h"

#include "ads/ad_mob_manager.h"
#include "ui/menu_panel.h"
#include "ui/message_panel.h"
#include "ui/pause_panel.h"
#include "world/run_playback.h"
#include "world/run_recorder.h"

namespace gw {

bool MenuWorldHooks::IsOpenMenu() const { return MENU_PANEL && MENU_PANEL->IsOpenMenu(); }

void MenuWorldHooks::OpenStageDetail(CategoryId::ID category, int stageNo, int score, int deathNum, float clearTime,
                                     bool autoPlayFlg) {
  // The run ends before the board that shows its best time opens.
  if (RUN_RECORDER) RUN_RECORDER->Finish(score, clearTime);
  // A watched run gives no score: the stage's board opens as before a play.
  if (RUN_PLAYBACK && RUN_PLAYBACK->IsPlaying()) {
    RUN_PLAYBACK->Stop();
    // Cleared only after the recorder has received the score and time as they were passed in.
    score = deathNum = 0;
    clearTime = 0;
    // With auto play left on, the menu would start the stage as soon as its board was up.
    autoPlayFlg = false;
  }
  if (MENU_PANEL) MENU_PANEL->OpenStageDetail(category, stageNo, score, deathNum, clearTime, autoPlayFlg);
}

bool MenuWorldHooks::IsOpenPausePanel() const { return PAUSE_PANEL && PAUSE_PANEL->IsOpenPausePanel(); }

void MenuWorldHooks::SetStageInfo(CategoryId::ID category, int stageNo) {
  if (PAUSE_PANEL) PAUSE_PANEL->SetStageInfo(category, stageNo);
}

void MenuWorldHooks::OpenGameOver() {
  if (MSG_PANEL) MSG_PANEL->OpenGameOver();
}

void MenuWorldHooks::OpenContinue() {
  if (MSG_PANEL) MSG_PANEL->OpenContinue();
}

// The advertising calls go straight to the single manager instance, so they need no pointer set.
bool MenuWorldHooks::IsLoadedInterstitial() { return AdMobManager::Instance().IsLoadedInterstitial(); }
bool MenuWorldHooks::ShowInterstitial() { return AdMobManager::Instance().ShowInterstitial(); }
void MenuWorldHooks::LoadInterstitial(int throughCnt) { AdMobManager::Instance().LoadInterstitial(throughCnt); }

}  // namespace gw

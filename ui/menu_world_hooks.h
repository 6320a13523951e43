#pragma once
// The world's port to the menus of the game scene: the menu panel takes the stage results,
// the pause panel the stage being played, the message panel game over and continue, and the
// advertising manager the interstitial.
#include "world/world_hooks.h"

namespace gw {

class MenuPanel;
class PausePanel;
class MessagePanel;
class RunRecorder;
class RunPlayback;

class MenuWorldHooks : public WorldHooks {
 public:
  MenuPanel* MENU_PANEL = nullptr;
  PausePanel* PAUSE_PANEL = nullptr;
  MessagePanel* MSG_PANEL = nullptr;
  RunRecorder* RUN_RECORDER = nullptr;
  RunPlayback* RUN_PLAYBACK = nullptr;

  bool IsOpenMenu() const override;
  void OpenStageDetail(CategoryId::ID category, int stageNo, int score, int deathNum, float clearTime,
                       bool autoPlayFlg) override;
  bool IsOpenPausePanel() const override;
  void SetStageInfo(CategoryId::ID category, int stageNo) override;
  void OpenGameOver() override;
  void OpenContinue() override;
  bool IsLoadedInterstitial() override;
  bool ShowInterstitial() override;
  void LoadInterstitial(int throughCnt) override;
};

}  // namespace gw

#pragma once
// What the world asks of the menus, the pause and message panels and the advertising layer.
// The world sits below them, so it reaches them through this port; the game scene wires the
// real panels in (tests wire a recorder).
#include "core/category_id.h"

namespace gw {

class WorldHooks {
 public:
  virtual ~WorldHooks() = default;
  // Menu panel: whether a board is shown (also during its transitions), and the stage result.
  virtual bool IsOpenMenu() const = 0;
  virtual void OpenStageDetail(CategoryId::ID category, int stageNo, int score, int deathNum, float clearTime,
                               bool autoPlayFlg) = 0;
  // Pause panel.
  virtual bool IsOpenPausePanel() const = 0;
  virtual void SetStageInfo(CategoryId::ID category, int stageNo) = 0;
  // Message panel.
  virtual void OpenGameOver() = 0;
  virtual void OpenContinue() = 0;
  // Interstitial advertisement.
  virtual bool IsLoadedInterstitial() = 0;
  virtual bool ShowInterstitial() = 0;
  virtual void LoadInterstitial(int throughCnt) = 0;
};

}  // namespace gw

#pragma once
// The world's port for runs without menus (headless tools, replays, tests): it keeps the
// result of the last run and, when asked, plays on by itself: the next stage after a clear,
// the same stage again after a give-up or a game over. There are no advertisements here, so
// no interstitial is ever loaded and a lost last life is a game over.
#include "core/category_id.h"
#include "world/world_hooks.h"

namespace gw {

class WorldManager;

struct StageResult {
  CategoryId::ID category = CategoryId::ZERO;
  int stageNo = 0;
  int score = 0;
  int deathNum = 0;
  float clearTime = 0;
  bool autoPlayFlg = false;
};

class StandaloneHooks : public WorldHooks {
 public:
  explicit StandaloneHooks(WorldManager* world = nullptr) : mWorld(world) {}
  void SetWorld(WorldManager* world) { mWorld = world; }
  // Whether the hooks restart or move on by themselves (Poll does it, outside the world's step).
  bool playOn = true;

  bool IsOpenMenu() const override { return false; }
  void OpenStageDetail(CategoryId::ID category, int stageNo, int score, int deathNum, float clearTime,
                       bool autoPlayFlg) override;
  bool IsOpenPausePanel() const override { return false; }
  void SetStageInfo(CategoryId::ID, int) override {}
  void OpenGameOver() override;
  void OpenContinue() override { OpenGameOver(); }
  bool IsLoadedInterstitial() override { return false; }
  bool ShowInterstitial() override { return false; }
  void LoadInterstitial(int) override {}

  // Applies a pending restart or next stage. Call once per frame before the world's step.
  void Poll();

  int GetResultCount() const { return mResultCount; }
  const StageResult& GetLastResult() const { return mLast; }
  int GetGameOverCount() const { return mGameOvers; }

 private:
  WorldManager* mWorld;
  StageResult mLast;
  int mResultCount = 0;
  int mGameOvers = 0;
  enum class Pending { NONE, RESTART, NEXT } mPending = Pending::NONE;
};

}  // namespace gw

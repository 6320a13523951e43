#pragma once
// A fresh start of the game's services for one test: the save records, random numbers, settings,
// sound, advertising and input as a new process has them, when the test starts and again when
// it ends.
// Its `context` is the one the test hands to the layouts it builds.
#include "ads/ad_mob_manager.h"
#include "ads/ad_services.h"
#include "engine/input.h"
#include "present/audio_manager.h"
#include "present/game_context.h"
#include "progress/best_runs.h"
#include "progress/game_settings.h"
#include "progress/global.h"
#include "progress/random_manager.h"

namespace gwtest {

class FreshGame {
 public:
  FreshGame() { Reset(); }
  ~FreshGame() { Reset(); }
  FreshGame(const FreshGame&) = delete;
  FreshGame& operator=(const FreshGame&) = delete;

  gw::GameContext context;

  // The fresh start again, within a test.
  static void Reset() {
    gw::AdMobManager::ResetForTest();
    gw::AdServices::ResetForTest();
    gw::AudioManager::ResetForTest();
    gw::GameSettings::ResetForTest();
    gw::BestRuns::ResetForTest();
    gw::RandomManager::ResetForTest();
    gw::Global::ResetForTest();
    engine::Input::State() = engine::InputState{};
  }
};

}  // namespace gwtest

/*
 * Draws a fresh seed through the shared RandomManager, so any pending clock re-seed there happens
 * first.
 */
#include "progress/play_save_data.h"

#include "progress/random_manager.h"

namespace gw {

void PlaySaveData::InitPlaySaveData() {
  mRandomSeed = 1;
  ResetRandomSeed();
}

void PlaySaveData::ResetRandomSeed() {
  mRandomSeed = RandomManager::Instance().GetIntRand(MIN_RANDOM_SEED, MAX_RANDOM_SEED);
}

}  // namespace gw

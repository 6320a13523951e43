/*
 * Starts a copied run at its first frame, replacing any other.
 */
#include "world/run_playback.h"

namespace gw {

void RunPlayback::Start(const RunRecord& run, bool demo) {
  mRun = run;
  mFrame = 0;
  mPlaying = true;
  mDemo = demo;
}

}  // namespace gw

#pragma once
// Whether a run of keys is one a player can repeat: played again from where it began with its
// key events moved by up to k frames, the slime lives and ends about where the run ended (the
// same room, within three quarters of a unit, resting on the same side, the same stars).
#include <cstdint>

#include "tools/game/play_harness.h"

namespace gw {

class RobustRuns {
 public:
  RobustRuns(int runs, int shift) : mRuns(runs), mShift(shift) {}
  // The play where a run begins.
  void Before(PlayHarness& play);
  // After the run (`keys`, after `heldBefore` in the frame before it): tries it moved, then puts
  // the play back as the run left it.
  bool Holds(PlayHarness& play, uint8_t heldBefore, const InputTrack& keys, uint32_t seed);
  long Frames() const { return mFrames; }

 private:
  struct End {
    int areaX, areaY, landDir, stars;
    bool live, jumping;
    float x, y;
  };
  static End EndOf(PlayHarness& play);
  static bool Near(const End& a, const End& b);

  int mRuns, mShift;
  long mFrames = 0;
  HarnessSnapshot mBefore, mAfter;
};

}  // namespace gw

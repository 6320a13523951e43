/*
 * Replays a run several times with its key events shifted and compares where each replay ends with
 * where the run itself ended. Before must be called at the start of the run and Holds at its end,
 * on the same harness, because Holds takes the play's present state as the wanted end and mBefore
 * as the start. Replays stop at the first mismatch.
 */
#include "tools/game/robust_runs.h"

#include <cmath>
#include <random>

#include "engine/object.h"
#include "objects/unit_slime.h"
#include "tools/game/event_jitter.h"
#include "world/room_controll_data.h"
#include "world/world_manager.h"

namespace gw {

void RobustRuns::Before(PlayHarness& play) { play.Save(mBefore); }

RobustRuns::End RobustRuns::EndOf(PlayHarness& play) {
  const RoomControllData& grid = play.World().GetRoomControllData();
  const UnitSlime& s = play.Slime();
  const engine::Vec2 p = s.GetObject().GetWorldPosition();
  return {grid.GetCurrentAreaX(), grid.GetCurrentAreaY(), static_cast<int>(s.mLandDir), play.StarsHeld(),
          s.IsLive() && !play.Strayed(), s.mJumpFlg, p.x, p.y};
}

bool RobustRuns::Near(const End& a, const End& b) {
  // Both ends must be live, so a run that itself ended dead or strayed matches nothing.
  return a.live && b.live && a.areaX == b.areaX && a.areaY == b.areaY && a.landDir == b.landDir && a.stars == b.stars &&
         a.jumping == b.jumping && std::fabs(a.x - b.x) <= 0.75f && std::fabs(a.y - b.y) <= 0.75f;
}

bool RobustRuns::Holds(PlayHarness& play, uint8_t heldBefore, const InputTrack& keys, uint32_t seed) {
  const End want = EndOf(play);
  play.Save(mAfter);
  // Frame 0 holds the keys held before the run, so that only the run's own changes are events.
  InputTrack local;
  local.reserve(keys.size() + 1);
  local.push_back(heldBefore);
  local.insert(local.end(), keys.begin(), keys.end());
  const std::vector<KeyEvent> events = KeyEventsOf(local);
  const long from = mBefore.Frame();
  bool holds = true;
  for (int r = 0; r < mRuns && holds; ++r) {
    std::vector<KeyEvent> moved = events;
    // Each replay gets its own generator derived from the seed, so the same seed gives the same
    // shifts again.
    std::mt19937 rng(seed + static_cast<uint32_t>(r) * 977u);
    JitterEvents(moved, 1, static_cast<long>(local.size()), mShift, rng);
    // The extra mShift frames leave room for events moved late. With 40 keys and a shift of 2,
    // local has 41 entries and the track 43; the loop skips entry 0, already played before the
    // run, and steps 42 frames.
    const InputTrack track = TrackFromEvents(moved, local.size() + static_cast<size_t>(mShift));
    play.Load(mBefore);
    for (size_t f = 1; f < track.size(); ++f) {
      const uint8_t k = track[f];
      play.Step(k);
      if (!play.Slime().IsLive()) break;
    }
    mFrames += play.Frame() - from;
    holds = Near(want, EndOf(play));
  }
  // Done whether the run held or not, since the caller plays on from the end of its own run.
  play.Load(mAfter);
  return holds;
}

}  // namespace gw

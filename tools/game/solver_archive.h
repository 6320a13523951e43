#pragma once
// The solver's memory: one cell per coarse state key with the shortest input found to reach
// it, and snapshots of the play to go back to cells without replaying their input.
#include <cstdint>
#include <random>
#include <unordered_map>
#include <vector>

#include "tools/game/play_harness.h"
#include "tools/game/search_goal.h"

namespace gw {

struct Cell {
  InputTrack track;  // from the stage's start
  float score = 0;
  int stars = 0;
  float x = 0, y = 0;
  int chosen = 0;  // times picked
  int seen = 0;    // times met again
};

class Archive {
 public:
  // Adds the state at the end of base + suffix, or gives its cell the shorter input; true when
  // the cell is new.
  bool Offer(const Observation& o, const InputTrack& base, const InputTrack& suffix);
  // A cell to try from: mostly among the best scored, weighted towards the seldom chosen. The
  // longer the best score has not improved, the wider the circle of the best.
  size_t Pick(std::mt19937& rng) const;
  const Cell& Best() const;
  std::vector<Cell> cells;

 private:
  std::unordered_map<uint64_t, size_t> mIndex;
  float mBestScore = -1e30f;
  long mOffersSinceBest = 0;
};

// Snapshots of the play at the end of some inputs. An input is reached from the longest cached
// one it begins with (the root, where every input of the search begins, is always there) by
// replaying the rest; the least recently used snapshot gives way when the cache is full.
class SnapshotCache {
 public:
  SnapshotCache(PlayHarness& play, size_t capacity) : mPlay(play), mCapacity(capacity < 1 ? 1 : capacity) {}
  // The play as it stands is the root: the end of `prefix`.
  void SetRoot(const InputTrack& prefix);
  // Brings the play to the end of `track` (which begins with the root's input) and caches the
  // state reached; returns the frames replayed.
  long Reach(const InputTrack& track);

 private:
  struct Entry {
    InputTrack track;
    HarnessSnapshot snapshot;
    uint64_t used = 0;
    bool valid = false;
  };
  size_t LongestCachedPrefix(const InputTrack& track) const;
  void Keep(const InputTrack& track);

  PlayHarness& mPlay;
  size_t mCapacity;
  std::vector<Entry> mEntries;  // [0] is the root
  uint64_t mClock = 0;
};

}  // namespace gw

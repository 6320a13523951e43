/*
 * Remembers the states a search has reached and brings the play back to them. Archive keeps one
 * cell per observation key with the shortest track offered for it, and Pick draws the cell to
 * explore from next. SnapshotCache makes returning cheap by loading the longest stored prefix of a
 * track and stepping only the rest.
 */
#include "tools/game/solver_archive.h"

#include <algorithm>
#include <cmath>

namespace gw {

// Returns true only for a key not seen before; a shorter way to a known cell returns false
// although it is stored.
bool Archive::Offer(const Observation& o, const InputTrack& base, const InputTrack& suffix) {
  if (o.score > mBestScore) {
    mBestScore = o.score;
    mOffersSinceBest = 0;
  } else {
    ++mOffersSinceBest;
  }
  auto it = mIndex.find(o.key);
  if (it == mIndex.end()) {
    Cell c;
    c.track.reserve(base.size() + suffix.size());
    c.track = base;
    c.track.insert(c.track.end(), suffix.begin(), suffix.end());
    c.score = o.score;
    c.stars = o.stars;
    c.x = o.x;
    c.y = o.y;
    // The index is taken before the cell is appended, so the current size is the new cell's
    // position.
    mIndex.emplace(o.key, cells.size());
    cells.push_back(std::move(c));
    return true;
  }
  Cell& c = cells[it->second];
  ++c.seen;
  // A track of equal length does not replace the stored one.
  if (base.size() + suffix.size() < c.track.size()) {
    c.track.assign(base.begin(), base.end());
    c.track.insert(c.track.end(), suffix.begin(), suffix.end());
    c.score = o.score;
  }
  return false;
}

size_t Archive::Pick(std::mt19937& rng) const {
  auto unit = [&] { return static_cast<double>(rng()) / 4294967296.0; };
  std::vector<size_t> order(cells.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  // About 60 % of picks look only at the top scores; the others draw from every cell, so low
  // scores are still explored.
  const bool best = unit() < 0.6;
  size_t n = order.size();
  if (best) {
    // The pool widens while the best score stands still: after 1000 offers without a gain it holds
    // 24 + 50 = 74 cells, and at most 2024.
    n = std::min<size_t>(n, 24 + static_cast<size_t>(std::min<long>(mOffersSinceBest / 20, 2000)));
    std::partial_sort(order.begin(), order.begin() + static_cast<long>(n), order.end(),
                      [&](size_t a, size_t b) { return cells[a].score > cells[b].score; });
  }
  double total = 0;
  std::vector<double> weight(n);
  for (size_t i = 0; i < n; ++i) {
    const Cell& c = cells[order[i]];
    // Cells chosen often lose weight: 3 earlier choices halve it. In the wide draw, 8 repeat
    // sightings also divide it by 3, giving 1/6.
    weight[i] = 1.0 / std::sqrt(1.0 + c.chosen) * (best ? 1.0 : 1.0 / std::sqrt(1.0 + c.seen));
    total += weight[i];
  }
  double r = unit() * total;
  for (size_t i = 0; i < n; ++i) {
    r -= weight[i];
    if (r <= 0) return order[i];
  }
  // Rounding can leave a tiny remainder after the last weight. At least one cell must exist here.
  return order[n - 1];
}

const Cell& Archive::Best() const {
  size_t best = 0;
  for (size_t i = 1; i < cells.size(); ++i)
    if (cells[i].score > cells[best].score) best = i;
  return cells[best];
}

void SnapshotCache::SetRoot(const InputTrack& prefix) {
  // Drops the snapshots of the former root. Slot 0 holds the root and is never evicted.
  mEntries.resize(1);
  mEntries[0].track = prefix;
  mEntries[0].valid = mPlay.Save(mEntries[0].snapshot);
}

size_t SnapshotCache::LongestCachedPrefix(const InputTrack& track) const {
  // Slot 0 is the answer when nothing longer matches, without comparing its inputs, so tracks
  // passed in must begin with the root's prefix.
  size_t best = 0;
  for (size_t i = 1; i < mEntries.size(); ++i) {
    const InputTrack& t = mEntries[i].track;
    if (!mEntries[i].valid || t.size() > track.size() || t.size() <= mEntries[best].track.size()) continue;
    if (std::equal(t.begin(), t.end(), track.begin())) best = i;
  }
  return best;
}

void SnapshotCache::Keep(const InputTrack& track) {
  size_t slot = mEntries.size();
  // The root is not counted in the capacity. When the cache is full, the least recently used of
  // the other slots is overwritten.
  if (slot >= mCapacity + 1) {
    slot = 1;
    for (size_t i = 2; i < mEntries.size(); ++i)
      if (mEntries[i].used < mEntries[slot].used) slot = i;
  } else {
    mEntries.emplace_back();
  }
  Entry& e = mEntries[slot];
  e.track = track;
  e.used = ++mClock;
  e.valid = mPlay.Save(e.snapshot);
}

long SnapshotCache::Reach(const InputTrack& track) {
  const size_t from = LongestCachedPrefix(track);
  mEntries[from].used = ++mClock;
  long frames = 0;
  size_t at = mEntries[from].track.size();
  if (!mPlay.Load(mEntries[from].snapshot)) {
    // The scene no longer fits the snapshot: from the stage's start.
    mPlay.Restart();
    // A restart goes back before the root's prefix, so the whole track is stepped again.
    at = 0;
  }
  for (; at < track.size(); ++at, ++frames) mPlay.Step(track[at]);
  // Keep saves the play as it stands, so it must come after the last step. A track that was
  // already stored is not stored twice.
  if (mEntries[from].track.size() != track.size()) Keep(track);
  return frames;
}

}  // namespace gw

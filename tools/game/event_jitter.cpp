#include "tools/game/event_jitter.h"

#include <algorithm>

namespace gw {

int DrawShift(std::mt19937& rng, int lo, int hi) {
  if (hi <= lo) return lo;
  const uint32_t span = static_cast<uint32_t>(hi - lo) + 1;
  return lo + static_cast<int>(rng() % span);
}

namespace {

// One key's events: shifted, then pushed apart forwards (after the one before, not before
// `from`) and backwards (before the one after); fixed events are never moved. The original
// frames keep these bounds, so both passes leave every event between its neighbours.
void JitterKey(std::vector<KeyEvent*>& key, long from, long to, int k, std::mt19937& rng) {
  std::vector<bool> moves(key.size());
  for (size_t i = 0; i < key.size(); ++i) {
    moves[i] = key[i]->frame >= from && key[i]->frame < to;
    if (moves[i]) key[i]->frame += DrawShift(rng, -k, k);
  }
  for (size_t i = 0; i < key.size(); ++i) {
    if (!moves[i]) continue;
    key[i]->frame = std::max(key[i]->frame, from);
    if (i > 0) key[i]->frame = std::max(key[i]->frame, key[i - 1]->frame + 1);
  }
  for (size_t i = key.size(); i-- > 0;) {
    if (moves[i] && i + 1 < key.size()) key[i]->frame = std::min(key[i]->frame, key[i + 1]->frame - 1);
  }
}

}  // namespace

void JitterEvents(std::vector<KeyEvent>& events, long from, long to, int k, std::mt19937& rng) {
  std::vector<KeyEvent*> key;
  for (uint8_t bit : {KEY_LEFT, KEY_RIGHT, KEY_JUMP}) {
    key.clear();
    for (KeyEvent& e : events)
      if (e.key == bit) key.push_back(&e);
    JitterKey(key, from, to, k, rng);
  }
}

}  // namespace gw

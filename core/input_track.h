#pragma once
// The keys of a run frame by frame, as the play steps them: left, right and jump as bits of one
// byte per frame. The tools' play harness, the game scene's recorder and run codes share it.
#include <cstdint>
#include <vector>

namespace gw {

// The keys of one frame, as bits.
enum PlayKeys : uint8_t { KEY_NONE = 0, KEY_LEFT = 1, KEY_RIGHT = 2, KEY_JUMP = 4 };
constexpr uint8_t kAllPlayKeys = KEY_LEFT | KEY_RIGHT | KEY_JUMP;
// The keys of every frame of a run, from its first frame.
using InputTrack = std::vector<uint8_t>;

}  // namespace gw

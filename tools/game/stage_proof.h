#pragma once
// A stage proved by playing it from its start: with a solution, or idle for the title stage.
#include <string>

#include "core/category_id.h"
#include "tools/game/play_harness.h"
#include "stage/stage_data.h"

namespace gw {

// The title stage has no goal; it is proved by an idle slime surviving this long.
constexpr int kTitleIdleFrames = 60 * 60;

struct Proof {
  PlayOutcome outcome;
  std::vector<RoomEntry> entries;  // the rooms the run entered
  bool idle = false;               // the title stage's idle run
  bool passed = false;
};

// In a fresh play: with the track, or idle for the title stage when there is no track.
Proof Prove(CategoryId::ID course, int stageNo, const StageData& stage, const InputTrack* track,
            SlimeId::ID slime = SlimeId::STANDARD);
// The proof as the one JSON line of `replay` (and `watch`): see replay_tool.h.
std::string ProofJson(CategoryId::ID course, int stageNo, const Proof& p);

}  // namespace gw

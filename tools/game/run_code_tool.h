#pragma once
// Runs handed over as run codes (progress/run_code.h, docs/runs.md):
//
//   goopwell run-code COURSE STAGE [SOLUTION]
//       plays the stage with the solution (default: the shipped one) and prints its run code
//   goopwell watch CODE [--headless]
//       plays the run of the code from the stage's start; refuses (status 1, a message, nothing
//       played) a code that is malformed, damaged, oversized, names a stage that is not shipped
//       or does not reach the result it claims. Headless it prints the JSON line of `replay`;
//       otherwise it shows the run in a window.
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "progress/run_code.h"
#include "tools/game/stage_proof.h"

namespace gw {

// A run of a solution played from the stage's start, with what it came to as its claim.
RunRecord RecordRun(CategoryId::ID course, int stageNo, SlimeId::ID slime, const InputTrack& track, Proof* proof = nullptr);
// Reads and checks a code: its form, its stage (shipped), and that playing it reaches its claim.
// The run and its proof on success; nullopt with the reason on `err` otherwise.
std::optional<RunRecord> VerifyRunCode(const std::string& code, Proof& proof, std::ostream& err);

int RunRunCodeTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunWatchTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace gw

#pragma once
// A run as a short code to hand to someone: the course, stage and slime kind, the keys of every
// frame (run-length coded) and the result the run claims (stars, play time), checksummed and
// written in URL-safe base64 (docs/runs.md has the format).
//
//   RunRecord run{CategoryId::SHORT, 3, SlimeId::STANDARD, track, {true, 2, 1234}};
//   std::string code = EncodeRunCode(run);
//   RunRecord back;  std::string why;
//   if (!DecodeRunCode(code, back, why)) ... why says what is wrong
#include <cstdint>
#include <string>
#include <string_view>

#include "core/category_id.h"
#include "core/input_track.h"
#include "core/slime_id.h"

namespace gw {

// Longest code read (characters) and longest run (frames: an hour of play).
constexpr std::size_t kMaxRunCodeChars = 8192;
constexpr std::size_t kMaxRunFrames = 60 * 60 * 60;

// What a run came to, as it claims.
struct RunClaim {
  bool finished = false;  // the stage was cleared and its result handed over
  int stars = 0;          // star traps held at the goal
  int centiseconds = 0;   // play time, hundredths of a second
  bool operator==(const RunClaim&) const = default;
};

struct RunRecord {
  CategoryId::ID course = CategoryId::ZERO;
  int stageNo = 1;
  SlimeId::ID slime = SlimeId::STANDARD;
  InputTrack track;
  RunClaim claim;
  bool operator==(const RunRecord&) const = default;
};

// Play time in seconds to the hundredths a claim keeps.
int ToCentiseconds(float seconds);

// The run's bytes (without base64): what the code and the best-runs file hold. Empty when the
// run cannot be coded (a course, slime or stage out of range, keys beyond the three, too long).
std::string EncodeRunBytes(const RunRecord& run);
// Reads bytes written by EncodeRunBytes; false with the reason for anything else.
bool DecodeRunBytes(std::string_view bytes, RunRecord& run, std::string& error);

// The run code: EncodeRunBytes in URL-safe base64 without padding ("" when it cannot be coded).
std::string EncodeRunCode(const RunRecord& run);
// False with the reason for a code that is oversized, not base64, damaged or malformed. That the
// stage exists and the run reaches its claim is for the caller to check by playing it.
bool DecodeRunCode(std::string_view code, RunRecord& run, std::string& error);

// The run code in a text as it is shared or pasted: after "#run=" (a page address) or "run:"
// (the share text), else the whole text; blanks around it are dropped.
std::string_view FindRunCode(std::string_view text);

}  // namespace gw

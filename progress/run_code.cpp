/*
 * Converts a run record to checksummed bytes and on to base64 text, and back. The bytes hold the
 * version, course and slime packed together, stage, time, result and the run-length coded track,
 * with the checksum last. Decoding undoes the text first, then checks the sum before it parses a
 * field, and passes the reason for a failure up through error. FindRunCode only cuts a code out of
 * surrounding text and does not check it.
 */
#include "progress/run_code.h"

#include <cmath>

#include "progress/byte_coding.h"

namespace gw {
namespace {

constexpr uint8_t kVersion = 1;
constexpr int kKeyBits = 3;
// A character's position is its six-bit value. DecodeRunCode spells out the same order as
// character ranges, so the two must change together.
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

// FNV-1a: every change of a single byte changes the sum.
uint32_t Checksum(std::string_view bytes) {
  uint32_t h = 2166136261u;
  for (unsigned char c : bytes) h = (h ^ c) * 16777619u;
  return h;
}

bool Fail(std::string& error, const char* why) {
  error = why;
  return false;
}

bool ReadTrack(ByteReader& r, InputTrack& track, std::string& error) {
  uint32_t runs = 0;
  if (!r.Varint(runs)) return Fail(error, "the run is cut short");
  track.clear();
  uint8_t previous = 0xff;
  for (uint32_t i = 0; i < runs; ++i) {
    uint32_t run = 0;
    if (!r.Varint(run)) return Fail(error, "the run is cut short");
    const uint8_t keys = static_cast<uint8_t>(run & kAllPlayKeys);
    // The length is stored less one, so an empty run cannot be written: 77 is 9 << 3 | 5, ten
    // frames of keys 5.
    const std::size_t length = (run >> kKeyBits) + std::size_t{1};
    // Runs of the same keys are one run: a second way to write the same run is refused.
    if (keys == previous) return Fail(error, "two runs of the same keys follow each other");
    // Checked before the insert, so a few bytes cannot ask for a huge track. The track never
    // exceeds the limit, so the subtraction cannot wrap.
    if (length > kMaxRunFrames - track.size()) return Fail(error, "the run is longer than an hour");
    track.insert(track.end(), length, keys);
    previous = keys;
  }
  return true;
}

}  // namespace

// Rounds because a float can fall just below its decimal value: 0.29f times 100 is about
// 28.9999992, which truncation would make 28.
int ToCentiseconds(float seconds) { return static_cast<int>(std::lround(static_cast<double>(seconds) * 100.0)); }

std::string EncodeRunBytes(const RunRecord& run) {
  if (run.course < CategoryId::ZERO || run.course >= CategoryId::NUM || run.slime < SlimeId::STANDARD ||
      run.slime >= SlimeId::NUM || run.stageNo < 1 || run.claim.stars < 0 || run.claim.stars > 127 ||
      run.claim.centiseconds < 0 || run.track.size() > kMaxRunFrames)
    return {};
  std::string out;
  out.push_back(static_cast<char>(kVersion));
  // The decoder splits this with & 7 and >> 3, so a course must fit three bits: course 2 with
  // slime 1 gives 10.
  out.push_back(static_cast<char>(run.course | (run.slime << 3)));
  PutVarint(out, static_cast<uint32_t>(run.stageNo));
  PutVarint(out, static_cast<uint32_t>(run.claim.centiseconds));
  out.push_back(static_cast<char>(run.claim.stars | (run.claim.finished ? 0x80 : 0)));
  // Collected apart because the count goes before the runs but is known only after the loop.
  std::string runs;
  uint32_t count = 0;
  for (std::size_t i = 0; i < run.track.size();) {
    std::size_t j = i;
    while (j < run.track.size() && run.track[j] == run.track[i]) ++j;
    // One frame stands for the whole run, since all its frames are equal.
    if (run.track[i] & ~kAllPlayKeys) return {};
    PutVarint(runs, (static_cast<uint64_t>(j - i - 1) << kKeyBits) | run.track[i]);
    ++count;
    i = j;
  }
  PutVarint(out, count);
  out += runs;
  const uint32_t sum = Checksum(out);
  // Lowest byte first on every host, as DecodeRunBytes reads it back.
  for (int b = 0; b < 4; ++b) out.push_back(static_cast<char>(sum >> (8 * b)));
  return out;
}

bool DecodeRunBytes(std::string_view bytes, RunRecord& run, std::string& error) {
  if (bytes.size() < 4) return Fail(error, "the run is cut short");
  const std::string_view body = bytes.substr(0, bytes.size() - 4);
  uint32_t sum = 0;
  // The uint8_t step matters where char is signed: a byte from 0x80 up would otherwise set all the
  // higher bits of the sum.
  for (int b = 0; b < 4; ++b) sum |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[body.size() + b])) << (8 * b);
  if (sum != Checksum(body)) return Fail(error, "the checksum does not match (the code is damaged)");
  ByteReader r(body);
  uint8_t version = 0, kinds = 0, result = 0;
  uint32_t stage = 0, centiseconds = 0;
  if (!r.Byte(version)) return Fail(error, "the run is cut short");
  if (version != kVersion) return Fail(error, "the code is of an unknown version");
  if (!r.Byte(kinds) || !r.Varint(stage) || !r.Varint(centiseconds) || !r.Byte(result))
    return Fail(error, "the run is cut short");
  // Filled apart from run, so the caller's record stays unchanged on failure.
  RunRecord out;
  if ((kinds & 7) >= CategoryId::NUM) return Fail(error, "the code names no course");
  if ((kinds >> 3) >= SlimeId::NUM) return Fail(error, "the code names no slime kind");
  if (stage < 1 || stage > 999) return Fail(error, "the code names no stage");
  if (centiseconds > INT32_MAX) return Fail(error, "the claimed time is out of range");
  out.course = static_cast<CategoryId::ID>(kinds & 7);
  out.slime = static_cast<SlimeId::ID>(kinds >> 3);
  out.stageNo = static_cast<int>(stage);
  out.claim = {(result & 0x80) != 0, result & 0x7f, static_cast<int>(centiseconds)};
  if (!ReadTrack(r, out.track, error)) return false;
  if (!r.AtEnd()) return Fail(error, "the code has bytes after the run");
  run = std::move(out);
  return true;
}

std::string EncodeRunCode(const RunRecord& run) {
  const std::string bytes = EncodeRunBytes(run);
  std::string out;
  uint32_t acc = 0;
  int bits = 0;
  for (unsigned char c : bytes) {
    acc = (acc << 8) | c;
    bits += 8;
    while (bits >= 6) {
      bits -= 6;
      out.push_back(kAlphabet[(acc >> bits) & 63]);
    }
  }
  // The last 2 or 4 bits move to the top of a final character, zeros below; DecodeRunCode refuses
  // other padding.
  if (bits > 0) out.push_back(kAlphabet[(acc << (6 - bits)) & 63]);
  return out;
}

bool DecodeRunCode(std::string_view code, RunRecord& run, std::string& error) {
  if (code.size() > kMaxRunCodeChars) {
    error = "the code is longer than " + std::to_string(kMaxRunCodeChars) + " characters";
    return false;
  }
  if (code.empty()) return Fail(error, "the code is empty");
  std::string bytes;
  uint32_t acc = 0;
  int bits = 0;
  for (char ch : code) {
    int v = -1;
    if (ch >= 'A' && ch <= 'Z') v = ch - 'A';
    else if (ch >= 'a' && ch <= 'z') v = ch - 'a' + 26;
    else if (ch >= '0' && ch <= '9') v = ch - '0' + 52;
    else if (ch == '-') v = 62;
    else if (ch == '_') v = 63;
    if (v < 0) return Fail(error, "the code holds a character that is not one of A-Z a-z 0-9 - _");
    acc = ((acc << 6) | static_cast<uint32_t>(v)) & 0xffffff;
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      bytes.push_back(static_cast<char>((acc >> bits) & 0xff));
    }
  }
  // What is left over must be the zero padding bits of the last character, never a whole byte.
  if (bits >= 6 || (acc & ((1u << bits) - 1)) != 0) return Fail(error, "the code's length or last character is wrong");
  return DecodeRunBytes(bytes, run, error);
}

std::string_view FindRunCode(std::string_view text) {
  // The order is a priority: "#run=" wins even when "run:" stands earlier in the text.
  for (std::string_view mark : {std::string_view("#run="), std::string_view("run:")}) {
    const std::size_t at = text.find(mark);
    if (at == std::string_view::npos) continue;
    text = text.substr(at + mark.size());
    // Ends at the first character outside the alphabet, so "run:AbC9." yields "AbC9"; with none,
    // end is npos and the rest is taken. The result views the caller's text, which must outlive
    // it.
    const std::size_t end = text.find_first_not_of(kAlphabet);
    return text.substr(0, end);
  }
  // Without a mark the trimmed text is returned whole; a blank text gives an empty view, which
  // DecodeRunCode reports as an empty code.
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

}  // namespace gw

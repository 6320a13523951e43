// Run codes: every shipped solution goes to a code and back and plays to the same outcome as
// replay; codes that are damaged, malformed, oversized, name a missing stage or claim what
// their run does not reach are refused with a reason.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "progress/run_code.h"
#include "shipped_stages.h"
#include "stage/stage_master.h"
#include "tools/game/run_code_tool.h"

namespace {

using gw::RunRecord;

// The run is recorded once with its proof, then replayed from the text code alone. Equal proofs
// show that the code carries all the replay needs.
TEST(RunCode, EveryShippedSolutionRoundTripsAndPlaysAsReplay) {
  for (const gwtest::ShippedStage& s : gwtest::ShippedStages()) {
    SCOPED_TRACE(s.label);
    gw::Proof recorded;
    const RunRecord run = gw::RecordRun(s.course, s.stageNo, gw::SlimeId::STANDARD, s.track, &recorded);
    const std::string code = gw::EncodeRunCode(run);
    ASSERT_FALSE(code.empty());
    // These are the 64 characters of URL-safe base64. npos means that no character falls outside
    // them, so neither padding nor '+' appears.
    EXPECT_EQ(code.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"),
              std::string::npos);
    RunRecord back;
    std::string why;
    ASSERT_TRUE(gw::DecodeRunCode(code, back, why)) << why;
    EXPECT_EQ(back, run);
    gw::Proof watched;
    std::ostringstream err;
    ASSERT_TRUE(gw::VerifyRunCode(code, watched, err)) << err.str();
    EXPECT_EQ(gw::ProofJson(s.course, s.stageNo, watched), gw::ProofJson(s.course, s.stageNo, recorded));
    EXPECT_TRUE(run.claim.finished);
    // The bound holds for SHORT alone; codes of the other courses may be longer.
    if (s.course == gw::CategoryId::SHORT) {
      EXPECT_LT(code.size(), 120u);
    }
  }
}

// The slime kind has to travel inside the code, because verification gets no other hint of it. The
// run need not clear the stage: its claim is whatever these 240 frames of holding right reached.
TEST(RunCode, AnotherSlimeKindPlaysAsItself) {
  const gw::InputTrack track(240, gw::KEY_RIGHT);
  const RunRecord rapid = gw::RecordRun(gw::CategoryId::SHORT, 1, gw::SlimeId::RAPID, track);
  gw::Proof proof;
  std::ostringstream err;
  const auto back = gw::VerifyRunCode(gw::EncodeRunCode(rapid), proof, err);
  ASSERT_TRUE(back) << err.str();
  EXPECT_EQ(back->slime, gw::SlimeId::RAPID);
}

// A valid code of Short 1 changed in one way each.
TEST(RunCode, BadCodesAreRefusedWithAReason) {
  const RunRecord good = gw::RecordRun(gw::CategoryId::SHORT, 1, gw::SlimeId::STANDARD, gwtest::ShippedStages()[0].track);
  ASSERT_EQ(good.stageNo, 1);
  const std::string code = gw::EncodeRunCode(good);
  // Each change is made on a fresh copy and encoded anew, so the checksum fits the altered record
  // and the refusal has to come from a later check.
  auto with = [&](auto change) {
    RunRecord r = good;
    change(r);
    return gw::EncodeRunCode(r);
  };
  // The replacement always differs from the old character: 'A' becomes 'B', anything else becomes
  // 'A'.
  std::string flipped = code;
  flipped[code.size() / 2] = flipped[code.size() / 2] == 'A' ? 'B' : 'A';
  // The bytes of a run with a trailing byte, checksummed anew: well-formed but for the extra byte.
  std::string bytes = gw::EncodeRunBytes(good);
  bytes.resize(bytes.size() - 4);
  bytes.push_back('\0');
  // Four base64 characters hold three bytes. Cutting four drops whole bytes and leaves the
  // mismatch to the checksum, while a length of 4n + 1, such as a single character, cannot come
  // from whole bytes.
  const struct {
    const char* what;
    std::string code;
    const char* reason;
  } cases[] = {
      {"empty", "", "empty"},
      {"truncated", code.substr(0, code.size() - 4), "checksum"},
      {"truncated mid-byte", code.substr(0, code.size() - 3), "length"},
      {"one character", code.substr(0, 1), "length"},
      {"flipped bit", flipped, "checksum"},
      {"not base64", code.substr(0, 10) + "+" + code.substr(11), "character"},
      {"padding", code + "=", "character"},
      {"oversized", std::string(gw::kMaxRunCodeChars + 1, 'A'), "longer than"},
      {"stage beyond the course", with([](RunRecord& r) { r.stageNo = 500; }), "does not exist"},
      {"another course's stage", with([](RunRecord& r) { r.course = gw::CategoryId::ZERO; r.stageNo = 2; }),
       "does not exist"},
      {"wrong claimed time", with([](RunRecord& r) { r.claim.centiseconds += 1; }), "claims"},
      {"wrong claimed stars", with([](RunRecord& r) { r.claim.stars += 1; }), "claims"},
      {"claims a clear it does not reach", with([](RunRecord& r) { r.track.resize(r.track.size() / 2); }), "claims"},
      {"wrong slime kind", with([](RunRecord& r) { r.slime = gw::SlimeId::HOP; }), "claims"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The encoder answers an unwritable record with an empty string. Without this guard, such a
    // case would be refused for being empty and never reach the check it is meant for.
    ASSERT_FALSE(c.code.empty() && std::string(c.what) != "empty");
    gw::Proof proof;
    std::ostringstream err;
    EXPECT_FALSE(gw::VerifyRunCode(c.code, proof, err));
    // Matching part of the message makes a case fail when it is refused for some other cause.
    EXPECT_NE(err.str().find(c.reason), std::string::npos) << err.str();
  }
}

TEST(RunCode, BytesRefuseWhatTheWriterNeverWrites) {
  // Decoding does not play the track, so a claim of a clear that seven frames could hardly reach
  // still round-trips here.
  RunRecord r{gw::CategoryId::SHORT, 2, gw::SlimeId::CAT, {1, 1, 2, 0, 0, 0, 4}, {true, 1, 523}};
  RunRecord back;
  std::string why;
  ASSERT_TRUE(gw::DecodeRunBytes(gw::EncodeRunBytes(r), back, why)) << why;
  EXPECT_EQ(back, r);
  RunRecord bad = r;
  bad.track.push_back(8);  // no such key
  EXPECT_TRUE(gw::EncodeRunBytes(bad).empty());
  // Starting again from the good record leaves the course as the only fault.
  bad = r;
  bad.course = gw::CategoryId::NUM;
  EXPECT_TRUE(gw::EncodeRunBytes(bad).empty());
  EXPECT_TRUE(gw::EncodeRunCode(bad).empty());
}

}  // namespace

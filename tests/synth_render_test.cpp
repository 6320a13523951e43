// The sound synthesiser: score reading, rendering, loop wrapping and the shipped scores.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "core/sound_id.h"
#include "tools/synth/catalog.h"
#include "tools/synth/detmath.h"
#include "tools/synth/render.h"
#include "tools/synth/score.h"
#include "tools/synth/vorbis_io.h"

namespace {

using namespace synth;

Score Parse(const std::string& text) {
  ParseResult r = ParseScore(text, "test.score");
  EXPECT_TRUE(r.ok) << r.error;
  return r.score;
}

std::string ParseError(const std::string& text) {
  ParseResult r = ParseScore(text, "test.score");
  EXPECT_FALSE(r.ok);
  return r.error;
}

const char* kHead = "sound t\nkind music\nbeat 0.5\nmeter 4\nloop 2\ninstrument lead\n  osc square\n";

TEST(SynthMath, MatchesTheLibraryFunctions) {
  for (double x = -3.0; x <= 3.0; x += 0.0137) {
    EXPECT_NEAR(det::Sin2Pi(x), std::sin(2 * det::kPi * x), 1e-10) << x;
    EXPECT_NEAR(det::Exp2(x * 5), std::exp2(x * 5), std::exp2(x * 5) * 1e-12) << x;
  }
  for (double x = 0.001; x < 5000; x *= 1.37) EXPECT_NEAR(det::Log2(x), std::log2(x), 1e-11) << x;
  EXPECT_NEAR(det::NoteHz(69), 440.0, 1e-9);
  EXPECT_NEAR(det::NoteHz(60), 261.6255653, 1e-6);
}

TEST(SynthScore, ReadsNotesChordsGlidesAndLengths) {
  Score s = Parse(std::string(kHead) + "track a lead\n  | c4 a4:2 bb3+c#5:4 r:2 e4>g4:3 - - . . | r:16 |\n");
  ASSERT_EQ(s.tracks.size(), 1u);
  const auto& ev = s.tracks[0].events;
  ASSERT_EQ(ev.size(), 4u);
  const int64_t step = kTicksPerBeat / 4;
  EXPECT_EQ(ev[0].voices[0].pitch, 60);
  EXPECT_EQ(ev[1].voices[0].pitch, 69);
  EXPECT_EQ(ev[1].start, 1 * step);
  EXPECT_EQ(ev[1].length, 2 * step);
  ASSERT_EQ(ev[2].voices.size(), 2u);
  EXPECT_EQ(ev[2].voices[0].pitch, 58);
  EXPECT_EQ(ev[2].voices[1].pitch, 73);
  EXPECT_EQ(ev[3].start, 9 * step);
  EXPECT_EQ(ev[3].length, 5 * step);  // ":3" and two ties
  EXPECT_EQ(ev[3].voices[0].glideTo, 67);
}

TEST(SynthScore, ExpandsRepeatsAndTransposedPatterns) {
  Score s = Parse(std::string(kHead) +
                  "pattern up\n  c4 e4\n"
                  "track a lead\n  | [ @up ]x2 @up+7 step=1/2 @up-12 step=1/4 [ r ]x6 | r:16 |\n");
  const auto& ev = s.tracks[0].events;
  ASSERT_EQ(ev.size(), 8u);
  EXPECT_EQ(ev[2].voices[0].pitch, 60);
  EXPECT_EQ(ev[4].voices[0].pitch, 67);
  EXPECT_EQ(ev[5].voices[0].pitch, 71);
  EXPECT_EQ(ev[6].voices[0].pitch, 48);
  EXPECT_EQ(ev[7].start, 6 * kTicksPerBeat / 4 + kTicksPerBeat / 2);
  EXPECT_EQ(ev[7].length, kTicksPerBeat / 2);
}

TEST(SynthScore, ShortTracksRepeatThroughTheLoop) {
  Score s = Parse(std::string(kHead) + "track d\n  kick hat snare hat\n");
  EXPECT_EQ(s.tracks[0].events.size(), 32u);  // one beat of four hits, over two bars
  EXPECT_EQ(s.tracks[0].events.back().start, 31 * kTicksPerBeat / 4);
}

TEST(SynthScore, ReportsMistakesWithTheirLine) {
  EXPECT_NE(ParseError(std::string(kHead) + "track a lead\n  | c4:15 |\n").find("test.score:9: bar line"),
            std::string::npos);
  EXPECT_NE(ParseError(std::string(kHead) + "track a lead\n  c4:12\n").find("does not divide the loop"),
            std::string::npos);
  EXPECT_NE(ParseError(std::string(kHead) + "track a lead\n  c4:48\n").find("longer than the loop"), std::string::npos);
  EXPECT_NE(ParseError(std::string(kHead) + "track a nothing\n  c4\n").find("unknown instrument"), std::string::npos);
  EXPECT_NE(ParseError(std::string(kHead) + "track a lead\n  c4 zz\n").find("test.score:9:"), std::string::npos);
  EXPECT_NE(ParseError("sound t\nkind effect\n  osc saw\n").find("test.score:3: indented"), std::string::npos);
  EXPECT_NE(ParseError("sound t\nkind music\nbeat 0.5\ntrack a\n  kick\n").find("loop"), std::string::npos);
  EXPECT_NE(ParseError("sound t\nkind effect\nbogus 3\n").find("test.score:3: unknown setting"), std::string::npos);
}

// A score whose tails (long release, echoes) run past the end of the loop more than once.
const char* kTails =
    "sound t\nkind music\nchannels 2\nbeat 0.1\nmeter 4\nloop 1\n"
    "instrument pad\n  osc saw 1\n  osc noise 0.3\n  env 0.01 0.1 0.6 1.0\n  filter lowpass 900 0.5 3000 0.2\n"
    "  vibrato 6 0.3\n  echo 0.13 0.5 4\n  pan -0.6\n"
    "track a pad\n  r:12 c4+g4:3 e5\n"
    "track b\n  kick . hat snare\n";

TEST(SynthRender, TheLoopIsWhatARepeatingPlayerHears) {
  Score s = Parse(kTails);
  const Mix loop = RenderMix(s);
  const Mix unrolled = RenderMix(s, 7);
  ASSERT_EQ(loop.frames, 17640);  // exactly 4 beats of 0.1 s
  ASSERT_GE(unrolled.frames, 7 * loop.frames);
  // By the sixth copy every earlier tail has died away except what also wraps in the loop.
  const size_t off = static_cast<size_t>(5 * loop.frames * 2);
  double worst = 0, level = 0;
  for (size_t i = 0; i < loop.data.size(); ++i) {
    worst = std::max(worst, std::abs(loop.data[i] - unrolled.data[off + i]));
    level = std::max(level, std::abs(loop.data[i]));
  }
  EXPECT_GT(level, 0.1);
  EXPECT_LT(worst, 1e-9 * level);
  // And the first samples carry the wrapped tails.
  EXPECT_GT(std::abs(loop.data[0]) + std::abs(loop.data[1]), 1e-4);
}

TEST(SynthRender, IsDeterministic) {
  Score s = Parse(kTails);
  const Pcm a = Render(s), b = Render(s);
  EXPECT_EQ(HashPcm(a), HashPcm(b));
  EXPECT_EQ(a.samples, b.samples);
  // Noise differs from hit to hit but not from run to run.
  Score n = Parse("sound n\nkind effect\nbeat 0.1\nstep 1\ntrack a\n  hat hat\n");
  const Pcm p = Render(n);
  const size_t hit = 4410;
  bool same = true;
  for (size_t i = 10; i < 200; ++i) same = same && p.samples[i] == p.samples[hit + i];
  EXPECT_FALSE(same);
}

TEST(SynthRender, MasteringKeepsPeaksUnderTheCeiling) {
  Score s = Parse(std::string(kTails) + "peak -6\nloudness -12\n");
  const Stats st = Measure(Render(s));
  EXPECT_LE(st.peakDb, -6.0 + 0.01);
  EXPECT_NEAR(st.rmsDb, -12.0, 1.5);  // pushed hard into the limiter, so a little under
}

TEST(SynthVorbis, DecodesToTheExactSampleCount) {
  Score s = Parse(kTails);
  Pcm pcm = Render(s);
  pcm.samples.resize(pcm.samples.size() - 2 * 1001);  // an odd length, not a block multiple
  std::vector<unsigned char> bytes;
  std::string err;
  ASSERT_TRUE(EncodeVorbis(pcm, 0.0, {"TITLE=t"}, 7, bytes, err)) << err;
  const std::string path = (std::filesystem::temp_directory_path() / "gw_synth_roundtrip.ogg").string();
  ASSERT_TRUE(WriteFile(path, bytes));
  Pcm dec;
  ASSERT_TRUE(DecodeVorbisFile(path, dec, err)) << err;
  std::filesystem::remove(path);
  EXPECT_EQ(dec.channels, 2);
  EXPECT_EQ(dec.rate, kSampleRate);
  EXPECT_EQ(dec.Frames(), pcm.Frames());
  EXPECT_GT(SnrDb(pcm, dec), 10.0);
}

// The game's sound of that asset name (core/sound_id.h), SE_ZERO for none.
gw::SoundId::ID GameSound(const std::string& name) {
  for (int i = 1; i < gw::SoundId::NUM; ++i) {
    const auto id = static_cast<gw::SoundId::ID>(i);
    if (gw::SoundId::GetResourcePath(id) == "Sounds/" + name) return id;
  }
  return gw::SoundId::SE_ZERO;
}

int GameMusicCount() {
  int n = 0;
  for (int i = 1; i < gw::SoundId::NUM; ++i) n += gw::SoundId::IsBgm(static_cast<gw::SoundId::ID>(i)) ? 1 : 0;
  return n;
}

const std::vector<Rendered>& Shipped() {
  static const std::vector<Rendered> all = RenderAll(ListScores(std::string(GW_SOURCE_DIR) + "/sound"));
  return all;
}

TEST(SynthScores, AllRenderWithoutClipping) {
  // One score for every sound of the game's table.
  ASSERT_EQ(Shipped().size(), static_cast<size_t>(gw::SoundId::NUM - 1));
  for (const Rendered& r : Shipped()) {
    ASSERT_TRUE(r.error.empty()) << r.error;
    const Stats st = Measure(r.pcm);
    SCOPED_TRACE(r.score.name);
    EXPECT_LE(st.peakDb, r.score.peakDb + 0.01);
    EXPECT_LE(st.peakDb, -1.0);
    EXPECT_GT(st.rmsDb, -30.0);
    if (r.score.kind == Kind::Effect) {
      // Effects start from silence and die away completely: no click at either end.
      EXPECT_LT(st.firstAbs, 0.01);
      EXPECT_LT(st.lastAbs, 0.001);
      EXPECT_LT(st.seconds, 3.0);
      EXPECT_EQ(r.score.name.rfind("se_", 0), 0u);
    }
  }
}

TEST(SynthScores, MusicLoopsJoinEndToStart) {
  int music = 0;
  for (const Rendered& r : Shipped()) {
    if (r.score.kind != Kind::Music) continue;
    ++music;
    SCOPED_TRACE(r.score.name);
    const Stats st = Measure(r.pcm);
    EXPECT_GE(st.seconds, 20.0);
    EXPECT_LE(st.seconds, 60.0);
    // The step from the last sample back to the first is an ordinary step of the music.
    EXPECT_LE(st.seamJump, st.stepP999);
    // No DC offset for the seam to jump over.
    for (int c = 0; c < r.pcm.channels; ++c) {
      double sum = 0;
      for (int64_t i = 0; i < r.pcm.Frames(); ++i) sum += r.pcm.samples[static_cast<size_t>(i * r.pcm.channels + c)];
      EXPECT_LT(std::abs(sum / double(r.pcm.Frames())), 2.0);
    }
    // The loop is a whole number of bars and the beat fits the logo's bounce.
    const double frames = double(r.score.LoopTicks()) / kTicksPerBeat * r.score.secondsPerBeat * kSampleRate;
    EXPECT_EQ(r.pcm.Frames(), std::llround(frames));
    // The game holds the logo's period as a float.
    const gw::SoundId::ID id = GameSound(r.score.name);
    ASSERT_TRUE(gw::SoundId::IsBgm(id));
    const double beatsPerBounce = gw::SoundId::GetLogoActionTime(id) / r.score.secondsPerBeat;
    EXPECT_NEAR(beatsPerBounce, std::round(beatsPerBounce), 1e-5);
    EXPECT_GE(std::round(beatsPerBounce), 1.0);
    EXPECT_LE(std::round(beatsPerBounce), 3.0);
  }
  EXPECT_EQ(music, GameMusicCount());
}

}  // namespace

// gw_synth: renders the text scores of sound/ into the Ogg Vorbis sounds of assets/Sounds/.
//
//   gw_synth build  <score-dir> <sound-dir> [--force]   render all, write .ogg and manifest.txt
//   gw_synth check  <score-dir> <sound-dir> [--expect a,b,...] [--verbose]
//                                                        fail when sounds and scores disagree
//   gw_synth render <file.score> <out.ogg|out.wav>       render one score
//   gw_synth stats  <file.ogg|file.score>...             peak, RMS, length and loop seam
//   gw_synth tracks <file.score>                         level of each track within the mix
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tools/synth/catalog.h"
#include "tools/synth/vorbis_io.h"

namespace fs = std::filesystem;
using namespace synth;

namespace {

// An encoded file must resemble its rendering at least this much; an unrelated or stale
// sound scores near or below 0 dB.
constexpr double kMinSnrDb = 6.0;
// The same, over every quarter second that is not near silence: one wrong note fails it.
constexpr int64_t kSnrWindow = kSampleRate / 4;
// A single window may come out worse than the file as a whole, so its floor is lower. Check wants
// both floors met: 9 dB overall with one window at 1.5 dB still fails.
constexpr double kMinWindowSnrDb = 3.0;

// Builds the tags of a sound. Music carries its loop points in frames, not in single samples:
// 96000 stereo values give LOOPLENGTH=48000. The loop covers the whole file because music is
// rendered to exactly one pass.
std::vector<std::string> Comments(const Rendered& r) {
  std::vector<std::string> c{"TITLE=" + r.score.name, "ARTIST=Goop Well"};
  if (r.score.kind == Kind::Music) {
    c.push_back("LOOPSTART=0");
    c.push_back("LOOPLENGTH=" + std::to_string(r.pcm.Frames()));
  }
  return c;
}

// Encodes the master and writes it to out. The stream serial comes from a hash of the score's
// name, not from a clock or random source, so encoding the same score again uses the same serial.
bool Encode(const Rendered& r, const std::string& out, std::string& err) {
  std::vector<unsigned char> bytes;
  const uint32_t serial = static_cast<uint32_t>(Fnv1a64(r.score.name.data(), r.score.name.size()));
  if (!EncodeVorbis(r.pcm, r.score.quality, Comments(r), serial, bytes, err)) return false;
  if (!WriteFile(out, bytes)) {
    err = "cannot write " + out;
    return false;
  }
  return true;
}

void PrintStats(const std::string& name, const Pcm& pcm, bool loop) {
  const Stats s = Measure(pcm);
  std::printf("%-16s %7.3f s  %d ch  peak %6.2f dBFS  rms %6.2f dBFS", name.c_str(), s.seconds, pcm.channels,
              s.peakDb, s.rmsDb);
  // Read the seam of a loop against the p99.9 step: a jump from last to first sample no larger
  // than that is on a par with steps found inside the sound. A one-off shows how far from zero it
  // starts and ends, where a large value can click.
  if (loop) std::printf("  seam %.4f (p99.9 step %.4f)", s.seamJump, s.stepP999);
  else std::printf("  ends %.4f / %.4f", s.firstAbs, s.lastAbs);
  std::printf("\n");
}

// Renders each score, encodes those whose samples changed, and rewrites the manifest last. A score
// that fails is reported and skipped, so that one run shows the other errors too.
int Build(const std::string& scoreDir, const std::string& soundDir, bool force) {
  const std::vector<std::string> paths = ListScores(scoreDir);
  if (paths.empty()) {
    std::fprintf(stderr, "no .score files in %s\n", scoreDir.c_str());
    return 1;
  }
  std::map<std::string, ManifestEntry> old;
  std::string err;
  const std::string manifestPath = soundDir + "/manifest.txt";
  if (fs::exists(manifestPath) && !ReadManifest(manifestPath, old, err)) std::fprintf(stderr, "%s (ignored)\n", err.c_str());
  fs::create_directories(soundDir);
  std::vector<Rendered> all = RenderAll(paths);
  std::vector<ManifestEntry> entries;
  int failures = 0;
  for (const Rendered& r : all) {
    if (!r.error.empty()) {
      std::fprintf(stderr, "%s\n", r.error.c_str());
      ++failures;
      continue;
    }
    ManifestEntry e{r.score.name, r.pcm.Frames(), r.pcm.channels, HashPcm(r.pcm), r.sourceHash};
    const std::string ogg = soundDir + "/" + r.score.name + ".ogg";
    auto it = old.find(r.score.name);
    // Compares the hash of the samples, not of the score's text. An edit that leaves the samples
    // alike therefore skips the encoder, yet the new manifest still takes over the changed source
    // hash.
    const bool same = it != old.end() && it->second.pcmHash == e.pcmHash && fs::exists(ogg);
    if (force || !same) {
      if (!Encode(r, ogg, err)) {
        std::fprintf(stderr, "%s: %s\n", r.score.name.c_str(), err.c_str());
        ++failures;
        continue;
      }
      std::printf("wrote %s\n", ogg.c_str());
    }
    PrintStats(r.score.name, r.pcm, r.score.kind == Kind::Music);
    entries.push_back(e);
  }
  // Leaves the old manifest in place after any failure. A sound encoded in this run because its
  // samples changed still differs from its old hash there, so the next run encodes it again.
  if (failures) return 1;
  std::vector<unsigned char> text;
  const std::string m = FormatManifest(entries);
  text.assign(m.begin(), m.end());
  if (!WriteFile(manifestPath, text)) {
    std::fprintf(stderr, "cannot write %s\n", manifestPath.c_str());
    return 1;
  }
  return 0;
}

int Check(const std::string& scoreDir, const std::string& soundDir, const std::vector<std::string>& expect,
          bool verbose) {
  int bad = 0;
  auto fail = [&](const std::string& msg) {
    std::fprintf(stderr, "FAIL %s\n", msg.c_str());
    ++bad;
  };
  std::map<std::string, ManifestEntry> manifest;
  std::string err;
  if (!ReadManifest(soundDir + "/manifest.txt", manifest, err)) {
    fail(err);
    return 1;
  }
  const std::vector<std::string> paths = ListScores(scoreDir);
  std::set<std::string> names;
  for (const Rendered& r : RenderAll(paths)) {
    if (!r.error.empty()) {
      fail(r.error);
      continue;
    }
    const std::string& name = r.score.name;
    names.insert(name);
    auto it = manifest.find(name);
    if (it == manifest.end()) {
      fail(name + ": not in the manifest (run gw_synth build)");
      continue;
    }
    const ManifestEntry& e = it->second;
    // The two tests catch different changes: the source hash notices an edited score, while the
    // sample hash also notices a change in the synthesiser under an unedited score.
    if (e.sourceHash != r.sourceHash) fail(name + ": the score changed since the sounds were built (run gw_synth build)");
    if (e.pcmHash != HashPcm(r.pcm) || e.frames != r.pcm.Frames() || e.channels != r.pcm.channels)
      fail(name + ": the score renders to other samples than the manifest records (" + Hex64(HashPcm(r.pcm)) + " vs " +
           Hex64(e.pcmHash) + ")");
    const std::string ogg = soundDir + "/" + name + ".ogg";
    Pcm dec;
    if (!fs::exists(ogg)) {
      fail(name + ": " + ogg + " is missing");
      continue;
    }
    if (!DecodeVorbisFile(ogg, dec, err)) {
      fail(name + ": " + err);
      continue;
    }
    // Rate, channels and length must agree before the noise is measured, because the comparison
    // sets the two buffers side by side.
    if (dec.rate != kSampleRate || dec.channels != r.pcm.channels || dec.Frames() != r.pcm.Frames()) {
      fail(name + ": " + ogg + " decodes to " + std::to_string(dec.Frames()) + " frames, " +
           std::to_string(dec.channels) + " ch, " + std::to_string(dec.rate) + " Hz; the score gives " +
           std::to_string(r.pcm.Frames()) + " frames, " + std::to_string(r.pcm.channels) + " ch");
      continue;
    }
    const double snr = SnrDb(r.pcm, dec);
    const double worst = WorstWindowSnrDb(r.pcm, dec, kSnrWindow);
    if (verbose) std::printf("%-16s SNR %5.1f dB, worst quarter second %5.1f dB\n", name.c_str(), snr, worst);
    if (snr < kMinSnrDb || worst < kMinWindowSnrDb) {
      char buf[96];
      std::snprintf(buf, sizeof buf, "SNR %.1f dB, worst quarter second %.1f dB", snr, worst);
      fail(name + ": " + ogg + " does not hold what the score renders (" + buf + ")");
    }
  }
  for (const auto& [name, e] : manifest)
    if (!names.count(name)) fail(name + ": in the manifest but there is no " + scoreDir + "/" + name + ".score");
  // The caller's list is the one check that notices a sound gone from both scores and manifest,
  // which would otherwise agree with each other.
  for (const std::string& name : expect) {
    if (!names.count(name)) fail(name + ": expected sound has no score");
    if (!fs::exists(soundDir + "/" + name + ".ogg")) fail(name + ": " + soundDir + "/" + name + ".ogg is missing");
  }
  if (bad == 0) std::printf("%zu sounds agree with their scores\n", names.size());
  return bad ? 1 : 0;
}

int RenderCmd(const std::string& in, const std::string& out) {
  std::vector<Rendered> r = RenderAll({in});
  if (!r[0].error.empty()) {
    std::fprintf(stderr, "%s\n", r[0].error.c_str());
    return 1;
  }
  std::string err;
  // The ending decides the format and is matched in lower case only: x.wav gives a WAV file, while
  // x.WAV or any other name gets Ogg Vorbis.
  if (out.size() > 4 && out.substr(out.size() - 4) == ".wav") {
    if (!WriteWav(out, r[0].pcm)) {
      std::fprintf(stderr, "cannot write %s\n", out.c_str());
      return 1;
    }
  } else if (!Encode(r[0], out, err)) {
    std::fprintf(stderr, "%s\n", err.c_str());
    return 1;
  }
  PrintStats(r[0].score.name, r[0].pcm, r[0].score.kind == Kind::Music);
  return 0;
}

int StatsCmd(const std::vector<std::string>& files) {
  int bad = 0;
  for (const std::string& f : files) {
    if (fs::path(f).extension() == ".score") {
      std::vector<Rendered> r = RenderAll({f});
      if (!r[0].error.empty()) {
        std::fprintf(stderr, "%s\n", r[0].error.c_str());
        ++bad;
        continue;
      }
      PrintStats(r[0].score.name, r[0].pcm, r[0].score.kind == Kind::Music);
      continue;
    }
    Pcm pcm;
    std::string err;
    if (!DecodeVorbisFile(f, pcm, err)) {
      std::fprintf(stderr, "%s\n", err.c_str());
      ++bad;
      continue;
    }
    // A decoded file has no score to tell its kind, so the bgm_ prefix of its name decides whether
    // the seam or the ends are shown.
    PrintStats(fs::path(f).stem().string(), pcm, fs::path(f).stem().string().rfind("bgm_", 0) == 0);
  }
  return bad ? 1 : 0;
}

// Loudness of each track on its own against the whole mix, to balance a score by ear and eye.
int TracksCmd(const std::string& path) {
  std::vector<Rendered> r = RenderAll({path});
  if (!r[0].error.empty()) {
    std::fprintf(stderr, "%s\n", r[0].error.c_str());
    return 1;
  }
  auto level = [](const Mix& m, double& peak) {
    double sq = 0;
    peak = 0;
    for (double v : m.data) {
      sq += v * v;
      peak = std::max(peak, std::abs(v));
    }
    return m.data.empty() ? 0.0 : std::sqrt(sq / double(m.data.size()));
  };
  const Score& full = r[0].score;
  double fullPeak = 0;
  const double fullRms = level(RenderMix(full), fullPeak);
  std::printf("%-12s %8s %8s   (dB against the whole mix's RMS; mix crest %.1f dB)\n", "track", "rms", "peak",
              20 * std::log10(fullPeak / fullRms));
  for (const Track& t : full.tracks) {
    // The copy keeps the full instrument list because voices point into it by index. Both figures
    // come from RenderMix, before Master, whose scaling would bring each lone track up to level
    // and hide its share of the mix.
    Score solo = full;
    solo.tracks = {t};
    double peak = 0;
    const double rms = level(RenderMix(solo), peak);
    // Both columns use the whole mix's RMS as 0 dB: a track with RMS 0.1 in a mix of 0.2 shows
    // -6.0, and a peak may well be positive.
    std::printf("%-12s %8.1f %8.1f\n", t.name.c_str(), 20 * std::log10(rms / fullRms), 20 * std::log10(peak / fullRms));
  }
  return 0;
}

// Returns 2, so a script can tell a wrong command line from a failed job, which returns 1.
int Usage() {
  std::fprintf(stderr,
               "usage: gw_synth build <score-dir> <sound-dir> [--force]\n"
               "       gw_synth check <score-dir> <sound-dir> [--expect a,b,...] [--verbose]\n"
               "       gw_synth render <file.score> <out.ogg|out.wav>\n"
               "       gw_synth stats <file.ogg|file.score>...\n"
               "       gw_synth tracks <file.score>\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> a(argv + 1, argv + argc);
  if (a.empty()) return Usage();
  const std::string cmd = a[0];
  if (cmd == "build" && (a.size() == 3 || (a.size() == 4 && a[3] == "--force"))) return Build(a[1], a[2], a.size() == 4);
  if (cmd == "check" && a.size() >= 3) {
    std::vector<std::string> expect;
    bool verbose = false;
    // --expect may be given more than once, its lists being joined, and empty items drop out: a,,b
    // asks for a and b. An --expect without a list after it ends in the usage text.
    for (size_t i = 3; i < a.size(); ++i) {
      if (a[i] == "--verbose") {
        verbose = true;
        continue;
      }
      if (a[i] != "--expect" || i + 1 >= a.size()) return Usage();
      std::stringstream ss(a[++i]);
      std::string item;
      while (std::getline(ss, item, ','))
        if (!item.empty()) expect.push_back(item);
    }
    return Check(a[1], a[2], expect, verbose);
  }
  if (cmd == "render" && a.size() == 3) return RenderCmd(a[1], a[2]);
  if (cmd == "tracks" && a.size() == 2) return TracksCmd(a[1]);
  if (cmd == "stats" && a.size() >= 2) return StatsCmd({a.begin() + 1, a.end()});
  return Usage();
}

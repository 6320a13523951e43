/*
 * Turns score files into rendered samples with a hash of their source, converts the sound manifest
 * between text and entries, and measures how far decoded audio strays from its reference.
 * ListScores supplies sorted paths to RenderAll, whose threads run RenderOne on each and leave
 * failures in the result's error text. The two SNR functions work on any pair of sample buffers
 * with the same layout.
 */
#include "tools/synth/catalog.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "tools/synth/detmath.h"
#include "tools/synth/vorbis_io.h"

namespace synth {

// Entries are added to `out` without clearing it, and a repeated name replaces the earlier entry.
// On a malformed line the entries read before it remain in `out`.
bool ReadManifest(const std::string& path, std::map<std::string, ManifestEntry>& out, std::string& error) {
  std::ifstream f(path);
  if (!f) {
    error = "cannot read " + path;
    return false;
  }
  std::string line;
  int no = 0;
  while (std::getline(f, line)) {
    ++no;
    if (line.empty() || line[0] == '#') continue;
    std::istringstream in(line);
    ManifestEntry e;
    std::string pcm, src;
    // A hash field must have exactly 16 characters; 16 hex digits are 64 bits, so the value fits a
    // uint64_t.
    if (!(in >> e.name >> e.frames >> e.channels >> pcm >> src) || pcm.size() != 16 || src.size() != 16) {
      error = path + ":" + std::to_string(no) + ": expected 'name frames channels pcm-hash source-hash'";
      return false;
    }
    e.pcmHash = std::stoull(pcm, nullptr, 16);
    e.sourceHash = std::stoull(src, nullptr, 16);
    out[e.name] = e;
  }
  return true;
}

// The field order must match the reads in ReadManifest, which skips the heading because its lines
// start with '#'. Entries keep the order given.
std::string FormatManifest(const std::vector<ManifestEntry>& entries) {
  std::string s =
      "# Sounds rendered from the scores in sound/ by gw_synth (see docs/sound.md).\n"
      "# The hashes are FNV-1a 64 of the rendered 16-bit samples (before Vorbis encoding) and of\n"
      "# the score file; the sound test re-renders every score and compares.\n"
      "# name frames channels pcm-hash source-hash\n";
  for (const ManifestEntry& e : entries) {
    s += e.name + " " + std::to_string(e.frames) + " " + std::to_string(e.channels) + " " + Hex64(e.pcmHash) + " " +
         Hex64(e.sourceHash) + "\n";
  }
  return s;
}

std::vector<std::string> ListScores(const std::string& dir) {
  std::vector<std::string> out;
  std::error_code ec;
  // Subfolders are not searched, and a folder that cannot be opened gives an empty list.
  for (const auto& e : std::filesystem::directory_iterator(dir, ec))
    if (e.is_regular_file() && e.path().extension() == ".score") out.push_back(e.path().string());
  std::sort(out.begin(), out.end());
  return out;
}

static Rendered RenderOne(const std::string& path) {
  Rendered r;
  r.path = path;
  std::string text;
  if (!ReadFile(path, text)) {
    r.error = "cannot read " + path;
    return r;
  }
  // Line endings do not count, so a checkout with CRLF endings still matches.
  std::string lf;
  lf.reserve(text.size());
  for (char c : text)
    if (c != '\r') lf.push_back(c);
  // Set before parsing, so a score that fails to parse still carries its hash.
  r.sourceHash = Fnv1a64(lf.data(), lf.size());
  ParseResult p = ParseScore(text, path);
  if (!p.ok) {
    r.error = p.error;
    return r;
  }
  const std::string stem = std::filesystem::path(path).stem().string();
  if (p.score.name != stem) {
    r.error = path + ": 'sound " + p.score.name + "' does not match the file name";
    return r;
  }
  r.score = std::move(p.score);
  r.pcm = Render(r.score);
  return r;
}

std::vector<Rendered> RenderAll(const std::vector<std::string>& paths) {
  // Sized before the threads start: each one writes only the slots it has claimed, so no lock is
  // needed and results keep the order of `paths`.
  std::vector<Rendered> out(paths.size());
  std::atomic<size_t> next{0};
  // hardware_concurrency may return 0 when unknown, hence the lower bound: 0 gives 1 thread, 4
  // gives 4, 32 gives 8.
  const unsigned n = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < n; ++t) {
    pool.emplace_back([&] {
      // The atomic increment hands each index to one thread, and a thread that finishes early
      // simply takes the next file.
      for (size_t i = next++; i < paths.size(); i = next++) out[i] = RenderOne(paths[i]);
    });
  }
  for (auto& t : pool) t.join();
  return out;
}

double SnrDb(const Pcm& reference, const Pcm& decoded) {
  const size_t n = std::min(reference.samples.size(), decoded.samples.size());
  double sig = 0, err = 0;
  for (size_t i = 0; i < n; ++i) {
    const double a = reference.samples[i], b = decoded.samples[i];
    sig += a * a;
    err += (a - b) * (a - b);
  }
  // No error at all, which includes empty input, would divide by zero; 200 stands for a perfect
  // match and -200 for noise against a silent reference.
  if (err == 0) return 200.0;
  if (sig == 0) return -200.0;
  // The divisor is log2(10), which turns log2 into log10: a power ratio of 1000 gives 10 * 9.966 /
  // 3.322 = 30 dB.
  return 10.0 * det::Log2(sig / err) / 3.32192809488736234787;
}

}  // namespace synth

namespace synth {

double WorstWindowSnrDb(const Pcm& reference, const Pcm& decoded, int64_t window) {
  const int ch = reference.channels;
  const int64_t frames = std::min(reference.Frames(), decoded.Frames());
  const double floor = 32768.0 * 32768.0 * det::DbToGain(-90.0);  // -45 dBFS, squared
  double worst = 200.0;
  // `window` must be positive or the loop never advances. The last window may be short: 2500
  // frames in windows of 1000 end with one of 500.
  for (int64_t a = 0; a < frames; a += window) {
    const int64_t b = std::min(frames, a + window);
    double sig = 0, err = 0;
    for (int64_t i = a * ch; i < b * ch; ++i) {
      const double x = reference.samples[static_cast<size_t>(i)], y = decoded.samples[static_cast<size_t>(i)];
      sig += x * x;
      err += (x - y) * (x - y);
    }
    const double n = double((b - a) * ch);
    // Comparing the mean per sample judges a short last window by the same level. Quiet windows
    // are left out, since there a tiny error already gives a low ratio; if all are quiet the
    // result stays 200.
    if (sig / n < floor) continue;
    const double snr = err == 0 ? 200.0 : 10.0 * det::Log2(sig / err) / 3.32192809488736234787;
    worst = std::min(worst, snr);
  }
  return worst;
}

}  // namespace synth

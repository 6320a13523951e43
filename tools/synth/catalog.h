#pragma once
// The sound folder as a whole: scores under sound/, encoded sounds and their manifest under
// assets/Sounds/.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tools/synth/render.h"
#include "tools/synth/score.h"

namespace synth {

struct ManifestEntry {
  std::string name;
  int64_t frames = 0;
  int channels = 0;
  uint64_t pcmHash = 0;
  uint64_t sourceHash = 0;
};

bool ReadManifest(const std::string& path, std::map<std::string, ManifestEntry>& out, std::string& error);
std::string FormatManifest(const std::vector<ManifestEntry>& entries);

struct Rendered {
  std::string path;
  Score score;
  Pcm pcm;
  uint64_t sourceHash = 0;
  std::string error;  // empty on success
};

// The score files (*.score) of a folder, sorted by name.
std::vector<std::string> ListScores(const std::string& dir);

// Reads, parses and renders each file, several at a time.
std::vector<Rendered> RenderAll(const std::vector<std::string>& paths);

// Signal-to-noise ratio in dB of `decoded` against `reference` (same layout), used to tell
// whether an encoded file still holds the rendered sound.
double SnrDb(const Pcm& reference, const Pcm& decoded);

// The lowest SNR over windows of `window` frames whose reference level is above -45 dBFS RMS,
// so that one wrong note in a long track shows up.
double WorstWindowSnrDb(const Pcm& reference, const Pcm& decoded, int64_t window);

}  // namespace synth

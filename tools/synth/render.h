#pragma once
// Turns a parsed score into samples: every voice is rendered on its own and summed into the
// mix; music is summed into a buffer of exactly one loop with the tails of the last notes
// wrapped round to the start, so the end of the loop runs straight into its beginning.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/synth/score.h"

namespace synth {

// Unmastered mix, interleaved by channel.
struct Mix {
  int channels = 1;
  int64_t frames = 0;
  std::vector<double> data;
};

// unrolled == 0: the normal render (music wraps into one loop, effects run to their last tail).
// unrolled == n > 0 (music only): the loop laid out n times one after the other in a straight
// buffer, nothing wrapped; the middle copies then show what the looping player hears.
Mix RenderMix(const Score& score, int unrolled = 0);

struct Pcm {
  int channels = 1;
  int rate = kSampleRate;
  std::vector<int16_t> samples;  // interleaved
  int64_t Frames() const { return channels ? int64_t(samples.size()) / channels : 0; }
};

// Removes the DC offset of music (over the whole loop, so the seam is untouched), scales the
// mix so its peak sits at the score's peak level and rounds to 16 bits.
Pcm Master(const Score& score, const Mix& mix);

Pcm Render(const Score& score);

uint64_t Fnv1a64(const void* data, size_t size, uint64_t h = 0xcbf29ce484222325ull);
// Hash of the samples together with channel count, rate and length.
uint64_t HashPcm(const Pcm& pcm);
std::string Hex64(uint64_t v);

struct Stats {
  double peakDb = -1000;     // dBFS of the largest sample
  double rmsDb = -1000;      // dBFS RMS over all channels
  double seconds = 0;
  double seamJump = 0;       // largest |last - first| over channels, as a fraction of full scale
  double stepP999 = 0;       // 99.9th percentile of |x[i+1] - x[i]|, fraction of full scale
  double firstAbs = 0, lastAbs = 0;  // largest |first sample| and |last sample| over channels
};
Stats Measure(const Pcm& pcm);

}  // namespace synth

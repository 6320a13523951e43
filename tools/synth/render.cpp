/*
 * Turns a score into 16-bit samples and measures and hashes the result. Render calls RenderMix,
 * which renders each voice to its own mono buffer and adds it, with pan and echoes, to a mix of
 * doubles; Master then sets the level and rounds. Noise is seeded from positions in the score, and
 * sine, power and logarithm come from detmath.h, so equal scores give equal samples, which is what
 * makes HashPcm useful for comparing renders. Measure reads finished samples only, whether
 * rendered or decoded.
 */
#include "tools/synth/render.h"

#include <algorithm>
#include <cmath>

#include "tools/synth/detmath.h"

namespace synth {
namespace {

constexpr double kFs = kSampleRate;

double Cube(double x) { return x * x * x; }

// PolyBLEP correction for a unit step at phase 0, t the phase, dt the phase increment.
double Blep(double t, double dt) {
  // Smooths the jump over one sample on each side of it. The correction is -1 right after the wrap
  // and nears +1 right before it, so a saw that would leap from 1 to -1 meets at 0 from both
  // sides.
  if (dt <= 0.0) return 0.0;
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

// Spreads nearby seeds far apart, so neighbouring events and oscillators get unrelated noise. Each
// step can be undone, so different inputs never give the same output.
uint32_t Mix32(uint32_t h) {
  h ^= h >> 16;
  h *= 0x7feb352du;
  h ^= h >> 15;
  h *= 0x846ca68bu;
  h ^= h >> 16;
  return h;
}

struct Rng {
  uint32_t s;
  // Zero is replaced because the xorshift steps in Next would map it to zero for ever.
  explicit Rng(uint32_t seed) : s(seed ? seed : 0x9e3779b9u) {}
  uint32_t Next() {
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return s;
  }
  double Bipolar() { return double(Next()) / 2147483648.0 - 1.0; }
};

// Zero-delay-feedback state variable filter.
struct Svf {
  double ic1 = 0, ic2 = 0, a1 = 0, a2 = 0, a3 = 0, k = 2;
  // Must be called before the first Run, as the gains start at zero. The clamp keeps the tangent g
  // finite and positive: at half the sample rate it would be infinite. k is the damping, 2 with no
  // resonance and 0.04 at 0.98.
  void Set(double cutoff, double res) {
    cutoff = std::clamp(cutoff, 10.0, kFs * 0.45);
    const double x = cutoff / kFs * 0.5;  // pi*fc/fs = 2*pi*x
    const double g = det::Sin2Pi(x) / det::Cos2Pi(x);
    k = 2.0 - 2.0 * res;
    a1 = 1.0 / (1.0 + g * (g + k));
    a2 = g * a1;
    a3 = g * a2;
  }
  double Run(double v0, FilterType type) {
    const double v3 = v0 - ic2;
    const double v1 = a1 * ic1 + a2 * v3;
    const double v2 = ic2 + a2 * ic1 + a3 * v3;
    ic1 = 2.0 * v1 - ic1;
    ic2 = 2.0 * v2 - ic2;
    switch (type) {
      case FilterType::LowPass: return v2;
      case FilterType::BandPass: return v1 * k;  // unity gain at the centre
      case FilterType::HighPass: return v0 - k * v1 - v2;
      case FilterType::None: break;
    }
    return v0;
  }
};

double AdsrLevel(const Instrument& in, double t) {
  // The floor of 0.5 ms avoids a division by zero and softens the click of an instant start. The
  // decay is cubic: with sustain 0.5 the level halfway through is 0.5 + 0.5 * 0.125 = 0.5625.
  const double a = std::max(in.attack, 0.0005);
  if (t < a) return t / a;
  const double u = t - a;
  if (in.decay > 0.0 && u < in.decay) return in.sustain + (1.0 - in.sustain) * Cube(1.0 - u / in.decay);
  return in.sustain;
}

// One voice of one note, mono, starting at the note's start.
std::vector<double> RenderVoice(const Instrument& in, const std::vector<double>& pitches, double glideTo,
                                double gateSec, double velocity, uint32_t seed) {
  const double release = std::max(in.release, 0.002);
  const int64_t n = static_cast<int64_t>(std::ceil((gateSec + release) * kFs));
  std::vector<double> out(static_cast<size_t>(std::max<int64_t>(n, 0)));
  // Without modulation the pitch is worked out once, before the loop; a negative glideTo means no
  // glide.
  const bool modulated = pitches.size() > 1 || glideTo >= 0.0 || in.pitchAmount != 0.0 || in.vibDepth != 0.0;
  // Taken at the moment the gate closes, so a note cut short in its attack or decay fades from
  // where it is, without a jump.
  const double releaseLevel = AdsrLevel(in, gateSec);

  struct OscState {
    double phase = 0, mul = 1, acc = 0;
    uint32_t lfsr = 0x7fff;
    Rng rng{1};
  };
  std::vector<OscState> os(in.osc.size());
  for (size_t k = 0; k < in.osc.size(); ++k) {
    os[k].mul = det::Exp2(in.osc[k].detune / 12.0);
    os[k].rng = Rng(Mix32(seed + 0x51ed27u * uint32_t(k + 1)));
  }
  Svf svf;
  const bool sweep = in.filter != FilterType::None && in.cutoffEnd > 0.0;
  const double sweepTime = in.sweepTime > 0.0 ? in.sweepTime : gateSec;
  // The sweep moves evenly in octaves: from 200 Hz to 3200 Hz is 4 octaves, so halfway it stands
  // at 800 Hz.
  const double sweepOct = sweep ? det::Log2(in.cutoffEnd / in.cutoff) : 0.0;
  if (in.filter != FilterType::None) svf.Set(in.cutoff, in.resonance);
  const double glideTime = in.glideTime > 0.0 ? in.glideTime : std::max(gateSec, 1e-3);
  // Steps per unit of amplitude: 4 bits give 8, and 0.3 then rounds to 0.25.
  const double bitsQ = in.bits > 0 ? double(int64_t(1) << (in.bits - 1)) : 0.0;
  double hz = det::NoteHz(pitches[0]);

  for (int64_t i = 0; i < n; ++i) {
    const double t = double(i) / kFs;
    if (modulated) {
      double p = pitches[0];
      if (pitches.size() > 1 && in.arpRate > 0.0) {
        const int64_t idx = static_cast<int64_t>(std::floor(t * in.arpRate));
        p = pitches[static_cast<size_t>(idx % int64_t(pitches.size()))];
      }
      if (glideTo >= 0.0) p += (glideTo - p) * std::min(1.0, t / glideTime);
      if (in.pitchAmount != 0.0 && in.pitchTime > 0.0 && t < in.pitchTime) {
        const double u = 1.0 - t / in.pitchTime;
        p += in.pitchAmount * u * u;
      }
      if (in.vibDepth != 0.0 && in.vibRate > 0.0 && t > in.vibDelay) {
        // Vibrato fades in over 0.12 s and its phase starts at zero when the delay ends, so the
        // pitch does not jump.
        const double ramp = std::min(1.0, (t - in.vibDelay) / 0.12);
        p += in.vibDepth * ramp * det::Sin2Pi(in.vibRate * (t - in.vibDelay));
      }
      hz = det::NoteHz(p);
    }
    double x = 0.0;
    for (size_t k = 0; k < in.osc.size(); ++k) {
      const Osc& o = in.osc[k];
      OscState& s = os[k];
      const double inc = std::min(hz * s.mul / kFs, 0.5);
      double v = 0.0;
      switch (o.wave) {
        case Wave::Sine: v = det::Sin2Pi(s.phase); break;
        case Wave::Triangle: v = 4.0 * std::abs(s.phase - 0.5) - 1.0; break;
        case Wave::Saw: v = 2.0 * s.phase - 1.0 - Blep(s.phase, inc); break;
        case Wave::Pulse: {
          double d = o.duty;
          if (in.pwmDepth != 0.0) d = std::clamp(d + in.pwmDepth * det::Sin2Pi(in.pwmRate * t), 0.05, 0.95);
          double q = s.phase - d;
          if (q < 0.0) q += 1.0;
          // The falling edge sits at phase d, so q is the phase measured from there. Subtracting
          // 2d - 1 removes the constant offset of an uneven duty: at 0.25 the wave averages -0.5.
          v = (s.phase < d ? 1.0 : -1.0) + Blep(s.phase, inc) - Blep(q, inc) - (2.0 * d - 1.0);
          break;
        }
        case Wave::Noise: v = s.rng.Bipolar(); break;
        case Wave::ChipNoise: {
          // Clocks a 15-bit shift register 16 times per period of the note, so pitch sets the
          // colour of the noise. Several shifts may fall in one sample, and the fraction is
          // carried over. The register starts non-zero; from zero it would never change.
          s.acc += hz * s.mul * 16.0 / kFs;
          while (s.acc >= 1.0) {
            s.acc -= 1.0;
            const uint32_t bit = (s.lfsr ^ (s.lfsr >> 1)) & 1u;
            s.lfsr = (s.lfsr >> 1) | (bit << 14);
          }
          v = (s.lfsr & 1u) ? 1.0 : -1.0;
          break;
        }
      }
      x += o.level * v;
      s.phase += inc;
      s.phase -= std::floor(s.phase);
    }
    if (bitsQ > 0.0) x = std::floor(x * bitsQ + 0.5) / bitsQ;
    if (in.filter != FilterType::None) {
      // The coefficients are renewed every eighth sample, which spares the others the exponential
      // and the tangent. Sample 0 qualifies, so the sweep begins at the start cutoff.
      if (sweep && (i & 7) == 0) {
        const double u = std::min(1.0, t / sweepTime);
        svf.Set(in.cutoff * det::Exp2(sweepOct * u), in.resonance);
      }
      x = svf.Run(x, in.filter);
    }
    // Soft saturation that leaves 1 at 1 and lifts what lies below: drive 1 turns 0.5 into 0.667.
    if (in.drive > 0.0) x = x * (1.0 + in.drive) / (1.0 + in.drive * std::abs(x));
    double env;
    if (t < gateSec) {
      env = AdsrLevel(in, t);
    } else {
      env = releaseLevel * Cube(std::max(0.0, 1.0 - (t - gateSec) / release));
    }
    if (in.tremDepth != 0.0) env *= 1.0 - in.tremDepth * (0.5 + 0.5 * det::Sin2Pi(in.tremRate * t));
    out[static_cast<size_t>(i)] = x * env * in.volume * velocity;
  }
  return out;
}

struct Placed {
  int64_t start;
  std::vector<double> mono;
  const Instrument* in;
};

// All voices of the score, each at its start sample within one pass through the score.
std::vector<Placed> RenderVoices(const Score& s) {
  std::vector<Placed> all;
  const double samplesPerBeat = s.secondsPerBeat * kFs;
  auto toSample = [&](int64_t tick) {
    // Converted from the absolute tick, so rounding errors do not add up along the track.
    return static_cast<int64_t>(std::llround(double(tick) * samplesPerBeat / double(kTicksPerBeat)));
  };
  for (size_t ti = 0; ti < s.tracks.size(); ++ti) {
    const Track& tr = s.tracks[ti];
    for (size_t ei = 0; ei < tr.events.size(); ++ei) {
      const Event& e = tr.events[ei];
      const int64_t a = toSample(e.start);
      const int64_t b = toSample(e.start + e.length);
      std::vector<bool> done(e.voices.size(), false);
      for (size_t vi = 0; vi < e.voices.size(); ++vi) {
        if (done[vi]) continue;
        const Voice& v = e.voices[vi];
        const Instrument& in = s.instruments[static_cast<size_t>(v.instrument)];
        std::vector<double> pitches{v.pitch};
        double glide = v.glideTo;
        // With an arpeggio, the notes of a chord that share the instrument become one voice
        // stepping through them in written order; done keeps them from sounding again. Such a
        // chord does not glide.
        if (in.arpRate > 0.0) {
          for (size_t vj = vi + 1; vj < e.voices.size(); ++vj) {
            if (e.voices[vj].instrument == v.instrument) {
              pitches.push_back(e.voices[vj].pitch);
              done[vj] = true;
            }
          }
          if (pitches.size() > 1) glide = -1.0;
        }
        // A one-shot ignores the written length and lasts for attack plus decay.
        const double gateSec = in.oneShot ? std::max(in.attack, 0.0005) + in.decay : double(b - a) / kFs * in.gate;
        // Built from track, event and voice position, so a render repeats exactly while separate
        // hits get their own noise.
        const uint32_t seed = Mix32(uint32_t(ti * 7919u) ^ Mix32(uint32_t(ei * 104729u + vi * 15485863u + 1u)));
        all.push_back({a, RenderVoice(in, pitches, glide, gateSec, e.velocity, seed), &in});
      }
    }
  }
  return all;
}

}  // namespace

Mix RenderMix(const Score& s, int unrolled) {
  Mix mix;
  mix.channels = s.channels;
  const std::vector<Placed> voices = RenderVoices(s);
  const bool music = s.kind == Kind::Music;
  const int64_t loopFrames =
      music ? static_cast<int64_t>(std::llround(double(s.LoopTicks()) * s.secondsPerBeat * kFs / double(kTicksPerBeat)))
            : 0;

  auto echoDelay = [&](const Instrument& in) {
    const double sec = in.echoInBeats ? in.echoTime * s.secondsPerBeat : in.echoTime;
    return static_cast<int64_t>(std::llround(sec * kFs));
  };
  auto voiceEnd = [&](const Placed& p) {
    const int taps = p.in->echoFeedback > 0.0 ? p.in->echoCount : 0;
    return p.start + int64_t(p.mono.size()) + taps * echoDelay(*p.in);
  };

  const int copies = music && unrolled > 0 ? unrolled : 1;
  // Exactly one loop when wrapping; otherwise the buffer must reach the last echo of the last
  // copy, since the summing below does not check its index.
  int64_t frames = 0;
  if (music && unrolled == 0) {
    frames = loopFrames;
  } else {
    for (const Placed& p : voices) frames = std::max(frames, voiceEnd(p) + (copies - 1) * loopFrames);
    if (music) frames = std::max(frames, copies * loopFrames);
  }
  mix.frames = frames;
  mix.data.assign(static_cast<size_t>(frames * s.channels), 0.0);
  const bool wrap = music && unrolled == 0;

  for (const Placed& p : voices) {
    const Instrument& in = *p.in;
    double gl = 1.0, gr = 1.0;
    if (s.channels == 2) {
      // Constant power: the squares of the two gains add up to 2. Centre is an eighth of a turn
      // and gives 1 and 1; hard left gives 1.414 and 0.
      const double a = (in.pan + 1.0) * 0.125;  // quarter turn across the field
      gl = det::Cos2Pi(a) * 1.41421356237309505;
      gr = det::Sin2Pi(a) * 1.41421356237309505;
    }
    const int taps = in.echoFeedback > 0.0 ? in.echoCount : 0;
    const int64_t delay = echoDelay(in);
    for (int c = 0; c < copies; ++c) {
      double tapGain = 1.0;
      for (int k = 0; k <= taps; ++k) {
        int64_t at = p.start + int64_t(c) * loopFrames + k * delay;
        for (size_t i = 0; i < p.mono.size(); ++i, ++at) {
          int64_t f = at;
          // Modulo, not one subtraction, since a long tail or echo may run past the loop more than
          // once.
          if (wrap) f %= loopFrames;
          const double v = p.mono[i] * tapGain;
          if (s.channels == 2) {
            mix.data[static_cast<size_t>(f * 2)] += v * gl;
            mix.data[static_cast<size_t>(f * 2 + 1)] += v * gr;
          } else {
            mix.data[static_cast<size_t>(f)] += v;
          }
        }
        tapGain *= in.echoFeedback;
      }
    }
  }
  return mix;
}

namespace {

// Peaks above kKnee * ceiling are bent smoothly (slope 1 at the knee) so that nothing reaches
// the ceiling.
constexpr double kKnee = 0.7;
// With ceiling 1, a value of 1.0 gives u = 1 and comes out as 0.7 + 0.3 * 0.5 = 0.85; u / (1 + u)
// is what holds larger values under the ceiling.
double SoftLimit(double v, double ceiling) {
  const double a = std::abs(v), k = kKnee * ceiling;
  if (a <= k) return v;
  const double u = (a - k) / (ceiling - k);
  const double y = k + (ceiling - k) * u / (1.0 + u);
  return v < 0.0 ? -y : y;
}

}  // namespace

Pcm Master(const Score& s, const Mix& mix) {
  Pcm pcm;
  pcm.channels = mix.channels;
  std::vector<double> d = mix.data;
  if (s.kind == Kind::Music && mix.frames > 0) {
    for (int c = 0; c < mix.channels; ++c) {
      double sum = 0.0;
      for (int64_t i = 0; i < mix.frames; ++i) sum += d[static_cast<size_t>(i * mix.channels + c)];
      const double mean = sum / double(mix.frames);
      for (int64_t i = 0; i < mix.frames; ++i) d[static_cast<size_t>(i * mix.channels + c)] -= mean;
    }
  }
  const double ceiling = det::DbToGain(s.peakDb);
  double peak = 0.0, sq = 0.0;
  for (double v : d) {
    peak = std::max(peak, std::abs(v));
    sq += v * v;
  }
  double gain = peak > 0.0 ? ceiling / peak : 0.0;
  bool limit = false;
  if (s.hasLoudness && sq > 0.0) {
    const double rms = std::sqrt(sq / double(d.size()));
    // Loudness takes over from the peak. At -20 dB and an RMS of 0.25 the gain is 0.1 / 0.25 =
    // 0.4; a peak of 1.0 then lands at 0.4, above the knee of 0.35 for a -6 dB ceiling, so the
    // limiter is switched on.
    gain = det::DbToGain(s.loudnessDb) / rms;
    limit = peak * gain > kKnee * ceiling;
  }
  pcm.samples.resize(d.size());
  for (size_t i = 0; i < d.size(); ++i) {
    double v = d[i] * gain;
    if (limit) v = SoftLimit(v, ceiling);
    v = std::clamp(std::round(v * 32767.0), -32767.0, 32767.0);
    pcm.samples[i] = static_cast<int16_t>(v);
  }
  return pcm;
}

Pcm Render(const Score& s) { return Master(s, RenderMix(s)); }

uint64_t Fnv1a64(const void* data, size_t size, uint64_t h) {
  const auto* p = static_cast<const unsigned char*>(data);
  for (size_t i = 0; i < size; ++i) {
    h ^= p[i];
    h *= 0x100000001b3ull;
  }
  return h;
}

// Channels, rate and length go in first, so equal samples in another layout hash differently.
// Bytes are written low first by shifting, which makes the hash independent of the machine's byte
// order: -2 becomes fe ff.
uint64_t HashPcm(const Pcm& pcm) {
  unsigned char head[16];
  const uint64_t frames = static_cast<uint64_t>(pcm.Frames());
  const uint32_t ch = static_cast<uint32_t>(pcm.channels), rate = static_cast<uint32_t>(pcm.rate);
  for (int i = 0; i < 4; ++i) head[i] = static_cast<unsigned char>(ch >> (8 * i));
  for (int i = 0; i < 4; ++i) head[4 + i] = static_cast<unsigned char>(rate >> (8 * i));
  for (int i = 0; i < 8; ++i) head[8 + i] = static_cast<unsigned char>(frames >> (8 * i));
  uint64_t h = Fnv1a64(head, sizeof head);
  std::vector<unsigned char> bytes(pcm.samples.size() * 2);
  for (size_t i = 0; i < pcm.samples.size(); ++i) {
    const auto u = static_cast<uint16_t>(pcm.samples[i]);
    bytes[2 * i] = static_cast<unsigned char>(u & 0xff);
    bytes[2 * i + 1] = static_cast<unsigned char>(u >> 8);
  }
  return Fnv1a64(bytes.data(), bytes.size(), h);
}

std::string Hex64(uint64_t v) {
  static const char* digits = "0123456789abcdef";
  std::string s(16, '0');
  for (int i = 15; i >= 0; --i, v >>= 4) s[static_cast<size_t>(i)] = digits[v & 15];
  return s;
}

Stats Measure(const Pcm& pcm) {
  Stats st;
  const int64_t n = pcm.Frames();
  if (n == 0) return st;
  const int ch = pcm.channels;
  double peak = 0, sq = 0;
  std::vector<double> steps;
  steps.reserve(pcm.samples.size());
  for (int c = 0; c < ch; ++c) {
    for (int64_t i = 0; i < n; ++i) {
      const double v = pcm.samples[static_cast<size_t>(i * ch + c)] / 32768.0;
      peak = std::max(peak, std::abs(v));
      sq += v * v;
      // Steps are taken within a channel and leave out the seam, which seamJump covers.
      if (i + 1 < n) steps.push_back(std::abs(pcm.samples[static_cast<size_t>((i + 1) * ch + c)] / 32768.0 - v));
    }
    const double first = pcm.samples[static_cast<size_t>(c)] / 32768.0;
    const double last = pcm.samples[static_cast<size_t>((n - 1) * ch + c)] / 32768.0;
    st.seamJump = std::max(st.seamJump, std::abs(last - first));
    st.firstAbs = std::max(st.firstAbs, std::abs(first));
    st.lastAbs = std::max(st.lastAbs, std::abs(last));
  }
  st.peakDb = det::GainToDb(peak);
  st.rmsDb = det::GainToDb(std::sqrt(sq / double(pcm.samples.size())));
  st.seconds = double(n) / pcm.rate;
  if (!steps.empty()) {
    // The min keeps the index in range. 500 steps give index 499, the largest one.
    const size_t k = std::min(steps.size() - 1, static_cast<size_t>(double(steps.size()) * 0.999));
    std::nth_element(steps.begin(), steps.begin() + static_cast<long>(k), steps.end());
    st.stepP999 = steps[k];
  }
  return st;
}

}  // namespace synth

#pragma once
// A score: instruments and tracks of notes, read from the text format described in
// docs/sound.md.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace synth {

inline constexpr int kSampleRate = 44100;
// Positions inside a track are counted in ticks; a beat has this many, so every grid of
// 1/2, 1/3, 1/4, 1/5, 1/6, 1/7, 1/8, 1/9, 1/12, 1/16, 1/32 of a beat lands on whole ticks.
inline constexpr int64_t kTicksPerBeat = 20160;

enum class Wave { Sine, Triangle, Saw, Pulse, Noise, ChipNoise };
enum class FilterType { None, LowPass, HighPass, BandPass };

struct Osc {
  Wave wave = Wave::Pulse;
  double level = 1.0;
  double detune = 0.0;  // semitones
  double duty = 0.5;    // pulse only
};

struct Instrument {
  std::string name;
  std::vector<Osc> osc{Osc{}};
  double attack = 0.002, decay = 0.1, sustain = 0.8, release = 0.05;
  double pitchAmount = 0.0, pitchTime = 0.0;  // start offset in semitones, gliding to 0
  double glideTime = 0.0;                      // 0: a glide takes the whole note
  double vibRate = 0.0, vibDepth = 0.0, vibDelay = 0.0;
  double tremRate = 0.0, tremDepth = 0.0;
  double pwmRate = 0.0, pwmDepth = 0.0;
  FilterType filter = FilterType::None;
  double cutoff = 20000.0, resonance = 0.0, cutoffEnd = -1.0, sweepTime = 0.0;
  int bits = 0;
  double drive = 0.0;
  double volume = 1.0;
  double pan = 0.0;
  double echoTime = 0.0;  // seconds, or beats when echoInBeats
  bool echoInBeats = false;
  double echoFeedback = 0.0;
  int echoCount = 0;
  double gate = 1.0;
  bool oneShot = false;  // the envelope runs attack + decay whatever the note's length
  double arpRate = 0.0;  // > 0: chords are played as a fast arpeggio
  int note = 60;         // pitch used when the instrument's name is written as a note
};

struct Voice {
  int instrument = 0;
  double pitch = 60.0;
  double glideTo = -1.0;  // < 0: no glide
};

struct Event {
  int64_t start = 0;   // ticks from the start of the track
  int64_t length = 0;  // ticks
  double velocity = 1.0;
  std::vector<Voice> voices;
};

struct Track {
  std::string name;
  int line = 0;
  int64_t length = 0;  // ticks
  std::vector<Event> events;
};

enum class Kind { Effect, Music };

struct Score {
  std::string name;
  Kind kind = Kind::Effect;
  int channels = 1;
  double secondsPerBeat = 0.5;
  int beatsPerBar = 4;
  int loopBars = 0;       // music: the loop is exactly this many bars
  double peakDb = -3.0;   // ceiling: the mix is scaled so its peak sits here
  bool hasLoudness = false;
  double loudnessDb = -20.0;  // with hasLoudness: the mix is scaled to this RMS and its peaks
                              // are bent softly under the ceiling
  double quality = 0.3;   // Vorbis VBR quality
  std::vector<Instrument> instruments;
  std::vector<Track> tracks;

  int64_t LoopTicks() const { return int64_t(loopBars) * beatsPerBar * kTicksPerBeat; }
};

struct ParseResult {
  bool ok = false;
  std::string error;  // "<file>:<line>: <message>"
  Score score;
};

ParseResult ParseScore(std::string_view text, std::string_view fileName);

// The built-in drum voices, usable by name in any score or as a base ("instrument k from kick").
const std::vector<Instrument>& DrumPresets();

}  // namespace synth

/*
 * Reads the text of a score into a Score, or into one error message with file and line. Run splits
 * the text into lines, applies the top-level settings as it meets them and sets instrument,
 * pattern and track blocks aside; then it takes patterns, instruments and tracks in that order,
 * because tracks need the other two. Expand turns a track's words into events with a start and
 * length in ticks. Errors are thrown through Fail from whatever depth and caught in ParseScore
 * alone.
 */
#include "tools/synth/score.h"

#include <cctype>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <stdexcept>

namespace synth {
namespace {

// Thrown by Fail and turned into text by ParseScore; line counts from 1.
struct Error {
  int line;
  std::string message;
};

[[noreturn]] void Fail(int line, std::string message) { throw Error{line, std::move(message)}; }

// A word with the line it came from, so that an error inside a pattern points at the pattern, not
// at the track using it.
struct Tok {
  std::string text;
  int line;
};

// One line of the score. SplitLines hands out only lines with at least one word, so the parser may
// read words[0] without a test.
struct Line {
  int no = 0;
  bool indented = false;
  std::vector<std::string> words;
};

std::vector<Line> SplitLines(std::string_view text) {
  std::vector<Line> out;
  int no = 0;
  size_t pos = 0;
  while (pos <= text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view raw = text.substr(pos, end - pos);
    pos = end + 1;
    ++no;
    Line line;
    line.no = no;
    // Indentation alone ties a line to the block above it, so it is noted before the blanks are
    // skipped.
    line.indented = !raw.empty() && (raw[0] == ' ' || raw[0] == '\t');
    size_t i = 0;
    while (i < raw.size()) {
      while (i < raw.size() && (raw[i] == ' ' || raw[i] == '\t' || raw[i] == '\r')) ++i;
      if (i >= raw.size()) break;
      if (raw[i] == '#') break;  // a comment starts where a word would
      size_t j = i;
      while (j < raw.size() && raw[j] != ' ' && raw[j] != '\t' && raw[j] != '\r') ++j;
      line.words.emplace_back(raw.substr(i, j - i));
      i = j;
    }
    // Blank and comment lines are dropped but were counted, so line numbers stay those of the
    // file.
    if (!line.words.empty()) out.push_back(std::move(line));
    if (end == text.size()) break;
  }
  return out;
}

// Takes decimals and fractions such as 1/3 and refuses anything with text left over, such as 3x.
// Both halves of a fraction go through the same function; a zero below the line gives no value.
std::optional<double> ToNumber(std::string_view s) {
  if (s.empty()) return std::nullopt;
  size_t slash = s.find('/');
  if (slash != std::string_view::npos) {
    auto a = ToNumber(s.substr(0, slash));
    auto b = ToNumber(s.substr(slash + 1));
    if (!a || !b || *b == 0.0) return std::nullopt;
    return *a / *b;
  }
  // from_chars does not accept a leading plus.
  if (s[0] == '+') s.remove_prefix(1);
  double v = 0.0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
  return v;
}

double Number(const Line& l, size_t i, const char* what) {
  if (i >= l.words.size()) Fail(l.no, std::string("missing ") + what);
  auto v = ToNumber(l.words[i]);
  if (!v) Fail(l.no, std::string("bad number for ") + what + ": '" + l.words[i] + "'");
  return *v;
}

double NumberOr(const Line& l, size_t i, const char* what, double fallback) {
  return i < l.words.size() ? Number(l, i, what) : fallback;
}

std::string Lower(std::string_view s) {
  std::string r(s);
  for (char& c : r) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return r;
}

// "c4" = 60 (middle C), "f#3", "bb2", "e-1".
std::optional<int> ParsePitch(std::string_view raw) {
  std::string s = Lower(raw);
  if (s.size() < 2) return std::nullopt;
  // Semitones above c, as the octave number changes at c: b3 is 4 * 12 + 11 = 59 and c4 is 60.
  static const int base[] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
  if (s[0] < 'a' || s[0] > 'g') return std::nullopt;
  int n = base[s[0] - 'a'];
  size_t i = 1;
  if (s[i] == '#') {
    ++n;
    ++i;
  } else if (s[i] == 'b' && i + 1 < s.size() && (std::isdigit(static_cast<unsigned char>(s[i + 1])) || s[i + 1] == '-')) {
    // A b after the letter is a flat only before an octave: bb2 is 3 * 12 + 11 - 1 = 46, while b2
    // has none and is 47.
    --n;
    ++i;
  }
  if (i >= s.size()) return std::nullopt;
  int oct = 0;
  auto [p, ec] = std::from_chars(s.data() + i, s.data() + s.size(), oct);
  if (ec != std::errc() || p != s.data() + s.size() || oct < -1 || oct > 9) return std::nullopt;
  return (oct + 1) * 12 + n;
}

// Fills the envelope, pitch drop and default note shared by the presets. They are one-shots: a hit
// sounds for attack plus decay however short its event is, and with sustain 0 the release starts
// from silence.
Instrument Drum(const char* name, std::vector<Osc> osc, double a, double d, double s, double r,
                double pitchAmount, double pitchTime, int note) {
  Instrument in;
  in.name = name;
  in.osc = std::move(osc);
  in.attack = a;
  in.decay = d;
  in.sustain = s;
  in.release = r;
  in.pitchAmount = pitchAmount;
  in.pitchTime = pitchTime;
  in.note = note;
  in.oneShot = true;
  return in;
}

std::vector<Instrument> MakePresets() {
  std::vector<Instrument> p;
  {
    // Starts 30 semitones above note 36, at 66, and falls back within 0.06 s.
    Instrument k = Drum("kick", {{Wave::Sine, 1.0, 0, 0.5}}, 0.001, 0.28, 0.0, 0.02, 30, 0.06, 36);
    k.drive = 0.4;
    p.push_back(k);
  }
  {
    // Noise ignores pitch, so the drop of 10 semitones is heard in the triangle alone.
    Instrument s = Drum("snare", {{Wave::Noise, 0.75, 0, 0.5}, {Wave::Triangle, 0.55, 0, 0.5}},
                        0.001, 0.16, 0.0, 0.03, 10, 0.03, 52);
    s.filter = FilterType::HighPass;
    s.cutoff = 180;
    s.volume = 0.8;
    p.push_back(s);
  }
  {
    // With noise as the only oscillator, note 84 has no effect on the sound; the high-pass cutoff
    // and the decay do the shaping.
    Instrument h = Drum("hat", {{Wave::Noise, 1.0, 0, 0.5}}, 0.001, 0.045, 0.0, 0.01, 0, 0, 84);
    h.filter = FilterType::HighPass;
    h.cutoff = 7000;
    h.volume = 0.45;
    p.push_back(h);
  }
  {
    Instrument h = Drum("openhat", {{Wave::Noise, 1.0, 0, 0.5}}, 0.001, 0.28, 0.0, 0.03, 0, 0, 84);
    h.filter = FilterType::HighPass;
    h.cutoff = 6500;
    h.volume = 0.35;
    p.push_back(h);
  }
  {
    Instrument t = Drum("tom", {{Wave::Sine, 1.0, 0, 0.5}, {Wave::Triangle, 0.3, 0, 0.5}}, 0.001,
                        0.3, 0.0, 0.03, 7, 0.12, 45);
    p.push_back(t);
  }
  {
    Instrument c = Drum("clap", {{Wave::Noise, 1.0, 0, 0.5}}, 0.004, 0.13, 0.0, 0.03, 0, 0, 60);
    c.filter = FilterType::BandPass;
    c.cutoff = 1400;
    c.resonance = 0.3;
    c.volume = 0.9;
    p.push_back(c);
  }
  {
    Instrument s = Drum("shaker", {{Wave::Noise, 1.0, 0, 0.5}}, 0.01, 0.06, 0.0, 0.02, 0, 0, 60);
    s.filter = FilterType::BandPass;
    s.cutoff = 6000;
    s.resonance = 0.2;
    s.volume = 0.35;
    p.push_back(s);
  }
  return p;
}

// A top-level header with the indented lines under it, kept unparsed until the whole file has been
// read.
struct Block {
  enum class Type { Instrument, Pattern, Track } type;
  Line header;
  std::vector<Line> body;
};

// Holds the score under construction, so one Parser serves one text: Run moves s_ out at the end.
class Parser {
 public:
  Score Run(std::string_view text) {
    std::vector<Line> lines = SplitLines(text);
    std::vector<Block> blocks;
    bool haveKind = false, havePeak = false, haveQuality = false, haveLoudness = false;
    bool open = false;  // an instrument, pattern or track takes the indented lines below it
    for (const Line& l : lines) {
      if (l.indented) {
        if (!open) Fail(l.no, "indented line outside an instrument, pattern or track");
        blocks.back().body.push_back(l);
        continue;
      }
      // Keywords ignore case; the names that follow them do not.
      const std::string key = Lower(l.words[0]);
      auto one = [&](const char* what) {
        if (l.words.size() != 2) Fail(l.no, std::string("'") + what + "' takes one value");
      };
      if (key == "instrument" || key == "pattern" || key == "track") {
        Block b;
        b.type = key == "instrument" ? Block::Type::Instrument
                 : key == "pattern"  ? Block::Type::Pattern
                                     : Block::Type::Track;
        b.header = l;
        blocks.push_back(std::move(b));
        open = true;
        continue;
      }
      // A setting closes the open block, so an indented line after it is an error and does not
      // slip into the block before.
      open = false;
      if (key == "sound") {
        one("sound");
        s_.name = l.words[1];
      } else if (key == "kind") {
        one("kind");
        const std::string v = Lower(l.words[1]);
        if (v == "effect") s_.kind = Kind::Effect;
        else if (v == "music") s_.kind = Kind::Music;
        else Fail(l.no, "kind is 'effect' or 'music'");
        haveKind = true;
      } else if (key == "channels") {
        one("channels");
        double c = Number(l, 1, "channels");
        if (c != 1 && c != 2) Fail(l.no, "channels is 1 or 2");
        s_.channels = static_cast<int>(c);
      } else if (key == "tempo") {
        one("tempo");
        double bpm = Number(l, 1, "tempo");
        if (bpm < 10 || bpm > 2000) Fail(l.no, "tempo out of range 10-2000");
        // tempo and beat set the same value and the later one wins; tempo 120 equals beat 0.5.
        s_.secondsPerBeat = 60.0 / bpm;
      } else if (key == "beat") {
        one("beat");
        double sec = Number(l, 1, "beat");
        if (sec < 0.01 || sec > 10) Fail(l.no, "beat out of range 0.01-10 s");
        s_.secondsPerBeat = sec;
      } else if (key == "meter") {
        one("meter");
        double m = Number(l, 1, "meter");
        if (m < 1 || m > 32 || m != static_cast<int>(m)) Fail(l.no, "meter is a whole number of beats 1-32");
        s_.beatsPerBar = static_cast<int>(m);
      } else if (key == "step") {
        one("step");
        // Read before any track is expanded, so it holds for all tracks wherever it stands in the
        // file.
        defaultStep_ = StepTicks(l, l.words[1]);
      } else if (key == "loop") {
        one("loop");
        double b = Number(l, 1, "loop");
        if (b < 1 || b > 512 || b != static_cast<int>(b)) Fail(l.no, "loop is a whole number of bars");
        s_.loopBars = static_cast<int>(b);
      } else if (key == "peak") {
        one("peak");
        s_.peakDb = Number(l, 1, "peak");
        if (s_.peakDb > -0.1 || s_.peakDb < -40) Fail(l.no, "peak must lie between -40 and -0.1 dBFS");
        havePeak = true;
      } else if (key == "loudness") {
        one("loudness");
        s_.loudnessDb = Number(l, 1, "loudness");
        if (s_.loudnessDb > -8 || s_.loudnessDb < -40) Fail(l.no, "loudness must lie between -40 and -8 dBFS RMS");
        s_.hasLoudness = true;
        haveLoudness = true;
      } else if (key == "quality") {
        one("quality");
        s_.quality = Number(l, 1, "quality");
        if (s_.quality < -0.1 || s_.quality > 1.0) Fail(l.no, "quality lies between -0.1 and 1");
        haveQuality = true;
      } else {
        Fail(l.no, "unknown setting '" + l.words[0] + "'");
      }
    }
    if (!haveKind) Fail(1, "missing 'kind effect' or 'kind music'");
    if (s_.name.empty()) Fail(1, "missing 'sound <name>'");
    // Music gets a level and quality of its own unless the score sets them. The flags are needed
    // because a default and a written value look alike in s_. An effect without loudness is scaled
    // by its peak in Master instead.
    if (s_.kind == Kind::Music) {
      if (s_.loopBars == 0) Fail(1, "music needs 'loop <bars>'");
      if (!havePeak) s_.peakDb = -6.0;
      if (!haveQuality) s_.quality = 0.0;
      if (!haveLoudness) {
        s_.hasLoudness = true;
        s_.loudnessDb = -21.0;
      }
    } else if (s_.loopBars != 0) {
      Fail(1, "effects do not loop; remove 'loop'");
    }

    // Patterns are stored as words and expanded anew at each use, since step, velocity, instrument
    // and transposition depend on the place that calls them. This also lets a track use a pattern
    // defined further down.
    for (const Block& b : blocks) {
      if (b.type == Block::Type::Pattern) {
        if (b.header.words.size() != 2) Fail(b.header.no, "'pattern <name>'");
        const std::string& name = b.header.words[1];
        if (patterns_.count(name)) Fail(b.header.no, "pattern '" + name + "' defined twice");
        std::vector<Tok> toks;
        for (const Line& l : b.body)
          for (const std::string& w : l.words) toks.push_back({w, l.no});
        patterns_[name] = std::move(toks);
      }
    }
    // In file order, so a base named after from must stand above or be a drum preset.
    for (const Block& b : blocks)
      if (b.type == Block::Type::Instrument) ParseInstrument(b);
    for (const Block& b : blocks)
      if (b.type == Block::Type::Track) ParseTrack(b);
    if (s_.tracks.empty()) Fail(1, "no tracks");
    // Tested only now, when defaults and the order of lines no longer matter. With the peak at -6
    // a loudness of -8 is refused, since the limit is -9.
    if (s_.hasLoudness && s_.loudnessDb > s_.peakDb - 3.0) Fail(1, "loudness must sit at least 3 dB under the peak");
    if (s_.kind == Kind::Music) FillLoop();
    return std::move(s_);
  }

 private:
  int64_t StepTicks(const Line& l, const std::string& w) {
    auto v = ToNumber(w);
    if (!v || *v <= 0) Fail(l.no, "bad step '" + w + "'");
    double t = *v * kTicksPerBeat;
    int64_t ti = static_cast<int64_t>(t + 0.5);
    // A step must fall on the tick grid, or positions would drift. The slack of 1e-6 absorbs the
    // rounding of fractions such as 1/3, which pass when kTicksPerBeat divides by three.
    if (ti <= 0 || std::abs(t - ti) > 1e-6) Fail(l.no, "step '" + w + "' is not a whole number of ticks");
    return ti;
  }

  int FindInstrument(const std::string& name) const {
    for (size_t i = 0; i < s_.instruments.size(); ++i)
      if (s_.instruments[i].name == name) return static_cast<int>(i);
    return -1;
  }

  // Looks the name up among the score's instruments, then among the drum presets (adding the
  // preset to the score on first use).
  int ResolveInstrument(const std::string& name) {
    // Returns an index, not a pointer: adding a preset may move the vector's contents.
    int i = FindInstrument(name);
    if (i >= 0) return i;
    for (const Instrument& p : DrumPresets()) {
      if (p.name == name) {
        s_.instruments.push_back(p);
        return static_cast<int>(s_.instruments.size() - 1);
      }
    }
    return -1;
  }

  void ParseInstrument(const Block& b) {
    const Line& h = b.header;
    if (h.words.size() != 2 && !(h.words.size() == 4 && Lower(h.words[2]) == "from"))
      Fail(h.no, "'instrument <name>' or 'instrument <name> from <base>'");
    Instrument in;
    const std::string& name = h.words[1];
    // Expand tries a word as a note first and gives the listed characters a meaning of their own,
    // so a track could not reach an instrument called c4 or a=b.
    if (ParsePitch(name) || name == "r" || name.find_first_of("+:>=.-|[]@") != std::string::npos)
      Fail(h.no, "instrument name '" + name + "' would read as a note or symbol");
    if (FindInstrument(name) >= 0) Fail(h.no, "instrument '" + name + "' defined twice");
    // The base is copied in full, and the lines below change only what they name.
    if (h.words.size() == 4) {
      int base = ResolveInstrument(h.words[3]);
      if (base < 0) Fail(h.no, "unknown base instrument '" + h.words[3] + "'");
      in = s_.instruments[base];
    }
    in.name = name;
    // The first osc line drops the oscillators taken from the base; further ones add to it.
    // Without this a derived instrument could only gain layers.
    bool oscReplaced = false;
    for (const Line& l : b.body) {
      const std::string key = Lower(l.words[0]);
      auto count = [&](size_t lo, size_t hi) {
        if (l.words.size() - 1 < lo || l.words.size() - 1 > hi) Fail(l.no, "wrong number of values for '" + key + "'");
      };
      if (key == "osc") {
        count(1, 4);
        Osc o;
        const std::string w = Lower(l.words[1]);
        if (w == "sine") o.wave = Wave::Sine;
        else if (w == "triangle") o.wave = Wave::Triangle;
        else if (w == "saw") o.wave = Wave::Saw;
        else if (w == "square" || w == "pulse") o.wave = Wave::Pulse;
        else if (w == "noise") o.wave = Wave::Noise;
        else if (w == "chipnoise") o.wave = Wave::ChipNoise;
        else Fail(l.no, "unknown wave '" + l.words[1] + "'");
        o.level = NumberOr(l, 2, "level", 1.0);
        o.detune = NumberOr(l, 3, "detune", 0.0);
        o.duty = NumberOr(l, 4, "duty", 0.5);
        // At 0 or 1 the pulse would have no edges, just a constant level.
        if (o.duty <= 0.0 || o.duty >= 1.0) Fail(l.no, "duty lies strictly between 0 and 1");
        if (!oscReplaced) {
          in.osc.clear();
          oscReplaced = true;
        }
        in.osc.push_back(o);
      } else if (key == "env") {
        count(4, 4);
        in.attack = Number(l, 1, "attack");
        in.decay = Number(l, 2, "decay");
        in.sustain = Number(l, 3, "sustain");
        in.release = Number(l, 4, "release");
        if (in.attack < 0 || in.decay < 0 || in.sustain < 0 || in.sustain > 1 || in.release < 0 || in.release > 10)
          Fail(l.no, "env values out of range");
      } else if (key == "pitch") {
        count(2, 2);
        in.pitchAmount = Number(l, 1, "semitones");
        in.pitchTime = Number(l, 2, "time");
      } else if (key == "glide") {
        count(1, 1);
        // Time 0 makes the glide last for the whole gate.
        in.glideTime = Number(l, 1, "time");
      } else if (key == "vibrato") {
        count(2, 3);
        in.vibRate = Number(l, 1, "rate");
        in.vibDepth = Number(l, 2, "depth");
        in.vibDelay = NumberOr(l, 3, "delay", 0.0);
      } else if (key == "tremolo") {
        count(2, 2);
        in.tremRate = Number(l, 1, "rate");
        in.tremDepth = Number(l, 2, "depth");
      } else if (key == "pwm") {
        count(2, 2);
        in.pwmRate = Number(l, 1, "rate");
        in.pwmDepth = Number(l, 2, "depth");
      } else if (key == "filter") {
        count(2, 5);
        const std::string t = Lower(l.words[1]);
        if (t == "lowpass") in.filter = FilterType::LowPass;
        else if (t == "highpass") in.filter = FilterType::HighPass;
        else if (t == "bandpass") in.filter = FilterType::BandPass;
        else if (t == "none") in.filter = FilterType::None;
        else Fail(l.no, "filter type is lowpass, highpass, bandpass or none");
        in.cutoff = NumberOr(l, 2, "cutoff", 20000);
        in.resonance = NumberOr(l, 3, "resonance", 0.0);
        // An end cutoff that is not positive means no sweep, and a sweep time of 0 means the
        // gate's length. Resonance stops at 0.98 because the filter's damping, 2 - 2 * resonance,
        // must stay above zero.
        in.cutoffEnd = NumberOr(l, 4, "end cutoff", -1.0);
        in.sweepTime = NumberOr(l, 5, "sweep time", 0.0);
        if (in.cutoff < 10 || in.resonance < 0 || in.resonance > 0.98)
          Fail(l.no, "cutoff at least 10 Hz, resonance 0-0.98");
      } else if (key == "bits") {
        count(1, 1);
        double v = Number(l, 1, "bits");
        if (v < 1 || v > 16 || v != static_cast<int>(v)) Fail(l.no, "bits is 1-16");
        in.bits = static_cast<int>(v);
      } else if (key == "drive") {
        count(1, 1);
        in.drive = Number(l, 1, "drive");
      } else if (key == "volume") {
        count(1, 1);
        in.volume = Number(l, 1, "volume");
      } else if (key == "pan") {
        count(1, 1);
        in.pan = Number(l, 1, "pan");
        if (in.pan < -1 || in.pan > 1) Fail(l.no, "pan lies between -1 and 1");
      } else if (key == "echo") {
        count(2, 3);
        std::string t = l.words[1];
        // A trailing b gives the time in beats, so the echo follows the tempo: 0.75b at half a
        // second per beat is 0.375 s.
        in.echoInBeats = !t.empty() && (t.back() == 'b' || t.back() == 'B');
        if (in.echoInBeats) t.pop_back();
        auto v = ToNumber(t);
        if (!v || *v <= 0) Fail(l.no, "bad echo time '" + l.words[1] + "'");
        in.echoTime = *v;
        in.echoFeedback = Number(l, 2, "feedback");
        in.echoCount = static_cast<int>(NumberOr(l, 3, "count", 3));
        if (in.echoCount < 0 || in.echoCount > 16) Fail(l.no, "echo count 0-16");
      } else if (key == "gate") {
        count(1, 1);
        in.gate = Number(l, 1, "gate");
        if (in.gate <= 0 || in.gate > 4) Fail(l.no, "gate lies in (0, 4]");
      } else if (key == "oneshot") {
        count(0, 1);
        // The bare word switches it on; oneshot 0 lets an instrument based on a drum follow
        // written lengths again.
        in.oneShot = NumberOr(l, 1, "oneshot", 1.0) != 0.0;
      } else if (key == "arp") {
        count(1, 1);
        in.arpRate = Number(l, 1, "rate");
      } else if (key == "note") {
        count(1, 1);
        auto p = ParsePitch(l.words[1]);
        if (!p) Fail(l.no, "bad note '" + l.words[1] + "'");
        // The pitch played when a track names the instrument instead of a note.
        in.note = *p;
      } else {
        Fail(l.no, "unknown instrument setting '" + l.words[0] + "'");
      }
    }
    if (in.osc.empty()) Fail(h.no, "instrument without oscillators");
    s_.instruments.push_back(std::move(in));
  }

  // Position and current settings of one track. It is passed by reference through nested patterns
  // and repeats, so a step=, vel= or inst= inside one stays in force after it.
  struct State {
    int64_t pos = 0;
    int64_t step = 0;
    double vel = 1.0;
    int inst = -1;
    int lastEvent = -1;
  };

  // Plays the words from index from up to, but not including, to into the track's events. Repeats
  // and patterns call it again with the same state, adding up transpositions. The depth limit ends
  // a pattern that calls itself.
  void Expand(const std::vector<Tok>& toks, size_t from, size_t to, int transpose, int depth, State& st,
              Track& tr) {
    if (depth > 16) Fail(toks.empty() ? tr.line : toks[from].line, "patterns nested too deep");
    for (size_t i = from; i < to; ++i) {
      const Tok& t = toks[i];
      const std::string& w = t.text;
      if (w == "|") {
        const int64_t bar = int64_t(s_.beatsPerBar) * kTicksPerBeat;
        // A bar line takes no time; it only checks that the words before it filled whole bars,
        // counted from the start of the track.
        if (st.pos % bar != 0)
          Fail(t.line, "bar line at beat " + Beats(st.pos) + ", not at the end of a bar (" +
                           std::to_string(s_.beatsPerBar) + " beats)");
        continue;
      }
      if (w == "[") {
        int level = 1;
        size_t j = i + 1;
        for (; j < to; ++j) {
          // Counts nested brackets, so the closer found belongs to this opener. A plain ] plays
          // the group twice, ]x3 three times.
          if (toks[j].text == "[") ++level;
          else if (toks[j].text[0] == ']' && --level == 0) break;
        }
        if (j >= to) Fail(t.line, "'[' without ']xN'");
        int times = 2;
        const std::string& close = toks[j].text;
        if (close.size() > 1) {
          auto n = close[1] == 'x' ? ToNumber(close.substr(2)) : std::nullopt;
          if (!n || *n < 1 || *n != static_cast<int>(*n)) Fail(toks[j].line, "repeat is ']xN'");
          times = static_cast<int>(*n);
        }
        for (int k = 0; k < times; ++k) Expand(toks, i + 1, j, transpose, depth + 1, st, tr);
        // Jumps to the closer, so a ] met by the loop itself has no opener.
        i = j;
        continue;
      }
      if (w[0] == ']') Fail(t.line, "']' without '['");
      if (w[0] == '@') {
        std::string name = w.substr(1);
        int shift = 0;
        // The name ends at the first + or -, and shifts add up: @riff-5 inside a pattern called
        // with +12 sounds 7 semitones higher.
        size_t sign = name.find_first_of("+-");
        if (sign != std::string::npos) {
          auto n = ToNumber(name.substr(sign + (name[sign] == '+' ? 1 : 0)));
          if (!n || *n != static_cast<int>(*n)) Fail(t.line, "bad transposition in '" + w + "'");
          shift = static_cast<int>(*n);
          name = name.substr(0, sign);
        }
        auto it = patterns_.find(name);
        if (it == patterns_.end()) Fail(t.line, "unknown pattern '" + name + "'");
        Expand(it->second, 0, it->second.size(), transpose + shift, depth + 1, st, tr);
        continue;
      }
      size_t eq = w.find('=');
      if (eq != std::string::npos) {
        const std::string key = Lower(w.substr(0, eq));
        const std::string val = w.substr(eq + 1);
        Line fake;
        fake.no = t.line;
        if (key == "step") {
          st.step = StepTicks(fake, val);
        } else if (key == "vel") {
          auto v = ToNumber(val);
          if (!v || *v < 0 || *v > 4) Fail(t.line, "bad velocity '" + val + "'");
          st.vel = *v;
        } else if (key == "inst") {
          st.inst = ResolveInstrument(val);
          if (st.inst < 0) Fail(t.line, "unknown instrument '" + val + "'");
        } else {
          Fail(t.line, "unknown setting '" + w + "'");
        }
        continue;
      }
      // A note, chord, rest or tie, with an optional ":n" length in steps.
      std::string body = w;
      int64_t len = st.step;
      size_t colon = w.rfind(':');
      if (colon != std::string::npos) {
        body = w.substr(0, colon);
        auto n = ToNumber(w.substr(colon + 1));
        if (!n || *n <= 0) Fail(t.line, "bad length in '" + w + "'");
        // Lengths count steps, not beats: at step 1/4, c4:3 lasts three quarters of a beat. A
        // fraction is accepted as long as it lands on a tick.
        double ticks = *n * st.step;
        len = static_cast<int64_t>(ticks + 0.5);
        if (std::abs(ticks - len) > 1e-6) Fail(t.line, "length in '" + w + "' is not a whole number of ticks");
      }
      if (body == "." || body == "r") {
        st.pos += len;
        continue;
      }
      if (body == "-") {
        if (st.lastEvent >= 0) {
          Event& e = tr.events[st.lastEvent];
          // Only a note ending exactly here grows. After a rest, or with no note yet, the tie acts
          // as a rest. A tied chord grows as one event.
          if (e.start + e.length == st.pos) e.length += len;
        }
        st.pos += len;
        continue;
      }
      Event ev;
      ev.start = st.pos;
      ev.length = len;
      ev.velocity = st.vel;
      size_t p = 0;
      // The bound includes the end of the word, so that a trailing + yields an empty part and c4+
      // is reported.
      while (p <= body.size()) {
        size_t plus = body.find('+', p);
        if (plus == std::string::npos) plus = body.size();
        std::string part = body.substr(p, plus - p);
        p = plus + 1;
        if (part.empty()) Fail(t.line, "empty part in '" + w + "'");
        Voice v;
        std::string target;
        size_t gt = part.find('>');
        if (gt != std::string::npos) {
          target = part.substr(gt + 1);
          part = part.substr(0, gt);
        }
        // A note uses the track's current instrument and is transposed. An instrument's name, as
        // in kick+hat, brings its own note, is not transposed and leaves the current instrument
        // alone.
        if (auto pitch = ParsePitch(part)) {
          if (st.inst < 0) Fail(t.line, "note '" + part + "' but the track has no instrument (use inst=<name>)");
          v.instrument = st.inst;
          v.pitch = *pitch + transpose;
          if (!target.empty()) {
            auto tp = ParsePitch(target);
            if (!tp) Fail(t.line, "bad glide target '" + target + "'");
            v.glideTo = *tp + transpose;
          }
        } else {
          int in = ResolveInstrument(part);
          if (in < 0) Fail(t.line, "'" + part + "' is neither a note nor an instrument");
          if (!target.empty()) Fail(t.line, "glides need notes, not instrument names");
          v.instrument = in;
          v.pitch = s_.instruments[in].note;
        }
        ev.voices.push_back(v);
        if (plus == body.size()) break;
      }
      tr.events.push_back(std::move(ev));
      st.lastEvent = static_cast<int>(tr.events.size() - 1);
      st.pos += len;
    }
  }

  static std::string Beats(int64_t ticks) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", double(ticks) / kTicksPerBeat);
    return buf;
  }

  void ParseTrack(const Block& b) {
    const Line& h = b.header;
    if (h.words.size() < 2 || h.words.size() > 3) Fail(h.no, "'track <name> [<instrument>]'");
    Track tr;
    tr.name = h.words[1];
    tr.line = h.no;
    for (const Track& o : s_.tracks)
      if (o.name == tr.name) Fail(h.no, "track '" + tr.name + "' defined twice");
    State st;
    st.step = defaultStep_;
    if (h.words.size() == 3) {
      st.inst = ResolveInstrument(h.words[2]);
      if (st.inst < 0) Fail(h.no, "unknown instrument '" + h.words[2] + "'");
    }
    std::vector<Tok> toks;
    for (const Line& l : b.body)
      for (const std::string& w : l.words) toks.push_back({w, l.no});
    Expand(toks, 0, toks.size(), 0, 0, st, tr);
    // Includes rests at the end, which matter when FillLoop repeats the track.
    tr.length = st.pos;
    s_.tracks.push_back(std::move(tr));
  }

  // Music tracks shorter than the loop repeat to fill it.
  void FillLoop() {
    // In a loop of 32 beats a track of 8 is copied to beats 8, 16 and 24; one of 12 is refused, as
    // its last repeat would be cut off.
    const int64_t loop = s_.LoopTicks();
    for (Track& tr : s_.tracks) {
      if (tr.length > loop)
        Fail(tr.line, "track '" + tr.name + "' is " + Beats(tr.length) + " beats, longer than the loop (" +
                          Beats(loop) + ")");
      // The test for zero comes first because the modulo would divide by it.
      if (tr.length == 0 || loop % tr.length != 0)
        Fail(tr.line, "track '" + tr.name + "' is " + Beats(tr.length) + " beats, which does not divide the loop (" +
                          Beats(loop) + ")");
      // Fixed before the copying starts, so only the original events are repeated.
      const size_t n = tr.events.size();
      for (int64_t off = tr.length; off < loop; off += tr.length) {
        for (size_t i = 0; i < n; ++i) {
          Event e = tr.events[i];
          e.start += off;
          tr.events.push_back(std::move(e));
        }
      }
      tr.length = loop;
    }
  }

  Score s_;
  // A quarter of a beat unless the score says otherwise.
  int64_t defaultStep_ = kTicksPerBeat / 4;
  std::map<std::string, std::vector<Tok>> patterns_;
};

}  // namespace

const std::vector<Instrument>& DrumPresets() {
  // Built on the first call and kept for the life of the program, so the returned reference stays
  // valid.
  static const std::vector<Instrument> presets = MakePresets();
  return presets;
}

ParseResult ParseScore(std::string_view text, std::string_view fileName) {
  ParseResult r;
  try {
    // A new Parser per call keeps scores apart. When Run throws, the assignment never happens, and
    // ok is set only after it succeeded.
    Parser p;
    r.score = p.Run(text);
    r.ok = true;
  } catch (const Error& e) {
    r.error = std::string(fileName) + ":" + std::to_string(e.line) + ": " + e.message;
  }
  return r;
}

}  // namespace synth

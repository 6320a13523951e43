/*
 * Turns the text of an input script into commands and plays them frame by frame. ParseScript
 * checks each line in full, so ScriptPlayer::Step can run the commands without reporting errors.
 * Step starts with the lifts that taps left pending, then counts down the wait, then runs commands
 * until the next wait. Finger numbers are split so that sources don't collide: 0-9 for touches, 10
 * and up for taps, 100-102 for zones.
 */
#include "engine/script.h"

#include <cmath>
#include <map>
#include <sstream>

#include "engine/engine_config.h"
#include "engine/key_names.h"

namespace engine {
namespace {

// The three screen zones are pressed as fingers of their own at the middle of each third.
struct Zone {
  const char* name;
  int finger;
  float x;
};
// With thirds 60 units wide the middles are 30, 90 and 150.
constexpr Zone kZones[] = {{"zone-left", 100, 30}, {"zone-right", 101, 90}, {"zone-jump", 102, 150}};
constexpr float kZoneY = 200;

// A size in interface units as the messages write it ("180").
std::string Units(float v) {
  // A stream drops trailing zeros, where std::to_string would give "180.000000".
  std::ostringstream s;
  s << v;
  return s.str();
}

// The whole word must be a number: "12x" is refused, as are "nan", "inf" and values too large for
// a float. On failure v may already have been overwritten.
bool ParseNumber(const std::string& s, float& v) {
  if (s.empty()) return false;
  char* end = nullptr;
  v = std::strtof(s.c_str(), &end);
  return end && *end == 0 && std::isfinite(v);
}

// Reads through a float, so "3.0" and "1e2" pass while "2.5" and "-1" don't. Up to 1e7 a float
// holds every whole number exactly.
bool ParseInt(const std::string& s, int& v) {
  float f;
  if (!ParseNumber(s, f) || f != std::floor(f) || f < 0 || f > 1e7f) return false;
  v = static_cast<int>(f);
  return true;
}

// Seconds are turned into frames at 60 a second and rounded: "1.5s" gives 90 and "0.005s" gives 0.
// The limit of 1e5 seconds makes 6,000,000 frames, well inside an int.
bool ParseFrames(const std::string& s, int& frames) {
  if (!s.empty() && s.back() == 's') {
    float sec;
    if (!ParseNumber(s.substr(0, s.size() - 1), sec) || sec < 0 || sec > 1e5f) return false;
    frames = static_cast<int>(std::lround(sec * 60.0f));
    return true;
  }
  return ParseInt(s, frames);
}

const Zone* FindZone(const std::string& name) {
  for (const Zone& z : kZones)
    if (name == z.name) return &z;
  return nullptr;
}

}  // namespace

std::optional<Key> ScriptKeyByName(const std::string& name) {
  // A few words of the game's own, then every key by its script word (engine/key_names.cpp).
  static const std::map<std::string, Key> aliases = {
      {"jump", Key::Up}, {"back", Key::Escape}, {"enter", Key::Return}};
  // Aliases are looked up first and so win over a key of the same name.
  if (auto it = aliases.find(name); it != aliases.end()) return it->second;
  const Key k = KeyFromScriptName(name);
  if (k == Key::Count) return std::nullopt;
  return k;
}

// Appends to `out` without clearing it; after an error the commands of the lines before the bad
// one are still in it.
bool ParseScript(const std::string& text, std::vector<ScriptCommand>& out, ScriptError& error) {
  std::istringstream in(text);
  std::string raw;
  int lineNo = 0;
  auto fail = [&](const std::string& msg) {
    error.line = lineNo;
    error.message = msg;
    return false;
  };
  while (std::getline(in, raw)) {
    ++lineNo;
    // Cut before the words are split, so a '#' inside a file name ends the name there.
    if (auto hash = raw.find('#'); hash != std::string::npos) raw.resize(hash);
    std::istringstream words(raw);
    std::vector<std::string> w;
    for (std::string s; words >> s;) w.push_back(s);
    if (w.empty()) continue;
    ScriptCommand c;
    c.line = lineNo;
    const std::string& op = w[0];
    // Reads X from word `at` and Y from the next one into the command. The edges of the canvas
    // count as inside.
    auto point = [&](size_t at) {
      const Vec2 units = GetEngineConfig().canvasSize;
      const std::string range = "(0-" + Units(units.x) + ", 0-" + Units(units.y) + ")";
      if (w.size() <= at + 1 || !ParseNumber(w[at], c.x) || !ParseNumber(w[at + 1], c.y))
        return fail("'" + op + "' needs a point: X Y in interface units " + range);
      if (c.x < 0 || c.x > units.x || c.y < 0 || c.y > units.y)
        return fail("point " + w[at] + " " + w[at + 1] + " is off the screen " + range);
      return true;
    };
    if (op == "wait") {
      c.op = ScriptCommand::Op::Wait;
      if (w.size() != 2 || !ParseFrames(w[1], c.frames)) return fail("'wait' needs a number of frames or seconds (e.g. 30 or 1.5s)");
    } else if (op == "press" || op == "release") {
      if (w.size() != 2) return fail("'" + op + "' needs one key or zone name");
      // Zones are tried before keys and become touches with a fixed finger, so the release finds
      // the finger its press put down.
      if (const Zone* z = FindZone(w[1])) {
        c.op = op == "press" ? ScriptCommand::Op::Touch : ScriptCommand::Op::Lift;
        c.finger = z->finger;
        c.x = z->x;
        c.y = kZoneY;
      } else if (auto k = ScriptKeyByName(w[1])) {
        c.op = op == "press" ? ScriptCommand::Op::Press : ScriptCommand::Op::Release;
        c.key = *k;
      } else {
        return fail("unknown key or zone '" + w[1] + "'");
      }
    } else if (op == "touch") {
      c.op = ScriptCommand::Op::Touch;
      if (!point(1)) return false;
      if (w.size() > 4) return fail("'touch' takes X Y and an optional finger number");
      if (w.size() == 4 && (!ParseInt(w[3], c.finger) || c.finger > 9)) return fail("finger must be 0-9");
    } else if (op == "lift") {
      c.op = ScriptCommand::Op::Lift;
      if (w.size() > 2) return fail("'lift' takes an optional finger number");
      if (w.size() == 2 && (!ParseInt(w[1], c.finger) || c.finger > 9)) return fail("finger must be 0-9");
    } else if (op == "tap") {
      c.op = ScriptCommand::Op::Tap;
      c.frames = 1;
      if (!point(1)) return false;
      if (w.size() > 4) return fail("'tap' takes X Y and an optional number of frames or seconds");
      // Checked after rounding, so a hold of "0.005s" is refused.
      if (w.size() == 4 && (!ParseFrames(w[3], c.frames) || c.frames < 1)) return fail("'tap' hold time must be at least one frame");
    } else if (op == "screenshot") {
      c.op = ScriptCommand::Op::Screenshot;
      if (w.size() != 2) return fail("'screenshot' needs one file name");
      c.file = w[1];
    } else if (op == "quit") {
      c.op = ScriptCommand::Op::Quit;
      if (w.size() != 1) return fail("'quit' takes nothing");
    } else {
      return fail("unknown command '" + op + "'");
    }
    out.push_back(std::move(c));
  }
  return true;
}

void ScriptPlayer::Step(InputState& state, FingerTracker& fingers, float screenW, float screenH, std::string& screenshot,
                        bool& quit) {
  const Vec2 units = GetEngineConfig().canvasSize;
  auto toScreen = [&](float x, float y) {
    // The smaller ratio fits the whole canvas on the screen, centred, and y is flipped to grow
    // upwards. For 100 x 200 units on 400 x 600 pixels the scale is 3, and the point 0 0 lands at
    // 50, 600.
    const float s = std::min(screenW / units.x, screenH / units.y);
    return Vec2{screenW * 0.5f + (x - units.x * 0.5f) * s, screenH * 0.5f + (units.y * 0.5f - y) * s};
  };
  // Runs before the commands, so a tap of 1 frame goes down in this step and up in the next.
  for (auto it = mLifts.begin(); it != mLifts.end();) {
    if (--it->frames <= 0) {
      fingers.Up(it->finger);
      it = mLifts.erase(it);
    } else {
      ++it;
    }
  }
  // After "wait 2" the next command runs two steps later: the count goes from 2 to 1, then to 0,
  // and the loop opens again.
  if (mWait > 0) --mWait;
  // All commands up to the next wait share one frame. A press and release with no wait between
  // them cancel out, since mHeld is handed over only at the end.
  while (mWait <= 0 && mNext < mCommands.size()) {
    const ScriptCommand& c = mCommands[mNext++];
    switch (c.op) {
      case ScriptCommand::Op::Wait: mWait = c.frames; break;
      case ScriptCommand::Op::Press: mHeld[static_cast<int>(c.key)] = true; break;
      case ScriptCommand::Op::Release: mHeld[static_cast<int>(c.key)] = false; break;
      case ScriptCommand::Op::Touch: fingers.Down(c.finger, toScreen(c.x, c.y)); break;
      case ScriptCommand::Op::Lift:
        if (c.finger >= 100) fingers.Up(c.finger);
        else fingers.Up(c.finger);
        break;
      case ScriptCommand::Op::Tap:
        fingers.Down(c.finger + 10, toScreen(c.x, c.y));
        mLifts.push_back({c.finger + 10, c.frames});
        break;
      // There is one name per step; a later screenshot in the same frame replaces it.
      case ScriptCommand::Op::Screenshot: screenshot = c.file; break;
      case ScriptCommand::Op::Quit: quit = true; break;
    }
    if (quit) break;
  }
  // Replaces the whole key state, not just the keys the script named.
  state.held = mHeld;
}

}  // namespace engine

#include "tools/game/stage_source.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <map>
#include <span>
#include <utility>

#include "core/game_const.h"
#include "stage/room_code.h"

namespace gw {
namespace {

constexpr int kRoomW = 14;
constexpr int kRoomH = 15;
constexpr int kPosMin = -49, kPosMax = 50;  // what a signed position field holds

// ---------------------------------------------------------------------------------------------
// Object kinds and the words of the legend

enum class Kind { START, BLOCK, NEEDLE, FLAG, MONSTER, TRAP };
enum class Merge { RECT, ROW, COLUMN, NONE };
// Which neighbour of a needle cell it stands on.
enum class Base { NONE, BELOW, ABOVE, LEFT, RIGHT };

struct NamedValue {
  std::string_view name;
  int value;
};

// Block chips, as docs/sprites.md lists them.
constexpr NamedValue kChipNames[] = {
    {"plain", 0},
    {"ground-top-left", 1},
    {"ground-top", 2},
    {"ground-top-right", 3},
    {"ground-left", 4},
    {"ground-centre", 5},
    {"ground-right", 6},
    {"ground-bottom-left", 7},
    {"ground-bottom", 8},
    {"ground-bottom-right", 9},
    {"ledge-left", 10},
    {"ledge-middle", 11},
    {"ledge-right", 12},
    {"ground-single", 13},
    {"column-top", 14},
    {"column-middle", 15},
    {"column-bottom", 16},
    {"bricks", 17},
    {"stone", 18},
    {"metal", 19},
    {"crate", 20},
    {"ice", 21},
    {"cracked", 22},
    {"checker", 23},
    {"hazard", 24},
    {"grate", 25},
    {"outline", 26},
    {"dashed", 27},
    {"switch", 28},
    {"switch-off", 29},
    {"lift", 30},
    {"arrow-left", 31},
    {"arrow-right", 32},
    {"arrow-up", 33},
    {"arrow-down", 34},
    {"question", 35},
    {"star-block", 36},
    {"heart", 37},
    {"pillar", 38},
    {"pipe-across", 39},
    {"pipe-upright", 40},
    {"pipe-bend", 41},
    {"platform", 42},
    {"planks", 43},
    {"bush", 44},
    {"grass", 45},
    {"flower", 46},
    {"window", 47},
    {"chain", 48},
    {"dots", 49},
    {"drips", 50},
    {"mushroom", 51},
    {"cloud", 52},
    {"water", 53},
    {"corner-top-left", 54},
    {"corner-top-right", 55},
    {"corner-bottom-left", 56},
    {"corner-bottom-right", 57},
};

constexpr NamedValue kNeedleNames[] = {
    {"up", 0},       {"down", 1},        {"left", 2},        {"right", 3}, {"short-up", 4},
    {"short-down", 5}, {"short-left", 6}, {"short-right", 7}, {"ball", 8},  {"big-up", 9},
};

constexpr NamedValue kPictureNames[] = {
    {"sign", 0}, {"tree", 1}, {"pillar", 2}, {"well", 3},
    {"door", 4}, {"statue", 5}, {"fence", 6}, {"lamp", 7},
};

constexpr NamedValue kLimitNames[] = {{"free", 0}, {"plus", 1}, {"minus", 2}, {"zero", 3}};
constexpr NamedValue kBarrelNames[] = {{"up", 0}, {"slant", 1}};

// A named value that sets several fields at once.
struct Assign {
  std::string_view field;
  int value;
};
struct Choice {
  std::string_view name;
  std::array<Assign, 4> sets;
  int count;
  int beltAxis;  // 1 horizontal, 2 vertical, 0 no claim
};

constexpr Choice kFacingChoices[] = {
    {"left", {{{"FLG1_LEFT_START", 1}}}, 1, 0},
    {"right", {{{"FLG1_LEFT_START", 0}}}, 1, 0},
};
constexpr Choice kMountChoices[] = {
    {"floor", {{{"MOVE_RANGE_BOTTOM", 1}, {"MOVE_RANGE_TOP", 0}, {"MOVE_RANGE_LEFT", 0}, {"MOVE_RANGE_RIGHT", 0}}}, 4, 0},
    {"ceiling", {{{"MOVE_RANGE_BOTTOM", 0}, {"MOVE_RANGE_TOP", 1}, {"MOVE_RANGE_LEFT", 0}, {"MOVE_RANGE_RIGHT", 0}}}, 4, 0},
    {"left-wall", {{{"MOVE_RANGE_BOTTOM", 0}, {"MOVE_RANGE_TOP", 0}, {"MOVE_RANGE_LEFT", 1}, {"MOVE_RANGE_RIGHT", 0}}}, 4, 0},
    {"right-wall", {{{"MOVE_RANGE_BOTTOM", 0}, {"MOVE_RANGE_TOP", 0}, {"MOVE_RANGE_LEFT", 0}, {"MOVE_RANGE_RIGHT", 1}}}, 4, 0},
};
constexpr Choice kBeltChoices[] = {
    {"right", {{{"FLG2_REVERSE_X", 0}, {"FLG3_REVERSE_Y", 0}}}, 2, 1},
    {"left", {{{"FLG2_REVERSE_X", 1}, {"FLG3_REVERSE_Y", 0}}}, 2, 1},
    {"up", {{{"FLG2_REVERSE_X", 0}, {"FLG3_REVERSE_Y", 0}}}, 2, 2},
    {"down", {{{"FLG2_REVERSE_X", 0}, {"FLG3_REVERSE_Y", 1}}}, 2, 2},
};

struct Alias {
  enum Type { NUMBER, FLAG, SIGNED, CHOICE } type;
  std::string_view name;
  std::string_view field;   // NUMBER, FLAG: the field; SIGNED: the travel
  std::string_view field2;  // SIGNED: the flag set for a negative travel
  std::span<const NamedValue> names = {};
  std::span<const Choice> choices = {};
};

Alias Num(std::string_view name, std::string_view field, std::span<const NamedValue> names = {}) {
  return {Alias::NUMBER, name, field, {}, names, {}};
}
Alias Flag(std::string_view name, std::string_view field) { return {Alias::FLAG, name, field, {}, {}, {}}; }
Alias Signed(std::string_view name, std::string_view field, std::string_view flag) {
  return {Alias::SIGNED, name, field, flag, {}, {}};
}
Alias Pick(std::string_view name, std::span<const Choice> choices) {
  return {Alias::CHOICE, name, {}, {}, {}, choices};
}

struct KindSpec {
  std::string_view word;
  Kind kind;
  int id;  // BLOCK_TYPE, MONSTER_ID, TRAP_ID, or 1 for the goal flag
  std::vector<Alias> aliases;
  std::vector<Assign> defaults;
};

const std::vector<std::string_view>& RawFields(Kind kind) {
  static const std::vector<std::string_view> block = {
      "SPRITE_INDEX", "FLG1_SKELETON", "FLG2_REVERSE_X", "FLG3_REVERSE_Y", "FLG4_YOYAKU", "FLG5_YOYAKU",
      "FLG6_YOYAKU",  "ROOP_TIME",     "START_RATIO",    "OPTION_1",       "OPTION_2",    "OPTION_3"};
  static const std::vector<std::string_view> needle = {"SPRITE_INDEX"};
  static const std::vector<std::string_view> flag = {"FLG2_YOYAKU", "FLG3_YOYAKU", "FLG4_YOYAKU", "FLG5_YOYAKU",
                                                     "FLG6_YOYAKU"};
  static const std::vector<std::string_view> monster = {
      "MOVE_RANGE_LEFT", "MOVE_RANGE_RIGHT", "MOVE_RANGE_TOP", "MOVE_RANGE_BOTTOM",
      "FLG1_LEFT_START", "FLG2_YOYAKU",      "FLG3_YOYAKU",    "FLG4_YOYAKU",
      "FLG5_YOYAKU",     "FLG6_YOYAKU",      "OPTION_1",       "OPTION_2",
      "OPTION_3"};
  static const std::vector<std::string_view> trap = {"FLG1_LEFT_START", "FLG2_YOYAKU", "FLG3_YOYAKU", "FLG4_YOYAKU",
                                                     "FLG5_YOYAKU",     "FLG6_YOYAKU", "OPTION_1",    "OPTION_2",
                                                     "OPTION_3"};
  static const std::vector<std::string_view> none;
  switch (kind) {
    case Kind::BLOCK: return block;
    case Kind::NEEDLE: return needle;
    case Kind::FLAG: return flag;
    case Kind::MONSTER: return monster;
    case Kind::TRAP: return trap;
    case Kind::START: return none;
  }
  return none;
}

std::vector<Alias> BlockAliases(std::vector<Alias> own) {
  std::vector<Alias> all = {Num("sprite", "SPRITE_INDEX", kChipNames), Flag("skeleton", "FLG1_SKELETON"),
                            Flag("reverse-x", "FLG2_REVERSE_X"), Flag("reverse-y", "FLG3_REVERSE_Y")};
  all.insert(all.end(), own.begin(), own.end());
  return all;
}

std::vector<Alias> MonsterAliases(std::vector<Alias> own) {
  std::vector<Alias> all = {Num("left", "MOVE_RANGE_LEFT"), Num("right", "MOVE_RANGE_RIGHT"),
                            Num("top", "MOVE_RANGE_TOP"), Num("bottom", "MOVE_RANGE_BOTTOM"),
                            Pick("facing", kFacingChoices)};
  all.insert(all.end(), own.begin(), own.end());
  return all;
}

const std::vector<KindSpec>& KindSpecs() {
  static const std::vector<KindSpec> specs = [] {
    std::vector<KindSpec> s;
    s.push_back({"start", Kind::START, 0, {}, {}});
    s.push_back({"block", Kind::BLOCK, 1, BlockAliases({}), {}});
    s.push_back({"move",
                 Kind::BLOCK,
                 2,
                 BlockAliases({Num("time", "ROOP_TIME"), Num("phase", "START_RATIO"),
                               Signed("dx", "OPTION_1", "FLG2_REVERSE_X"), Signed("dy", "OPTION_2", "FLG3_REVERSE_Y"),
                               Num("rest", "OPTION_3")}),
                 {{"ROOP_TIME", 40}}});
    s.push_back({"rotate",
                 Kind::BLOCK,
                 3,
                 BlockAliases({Num("time", "ROOP_TIME"), Num("phase", "START_RATIO"), Num("radius", "OPTION_1"),
                               Num("limit-x", "OPTION_2", kLimitNames), Num("limit-y", "OPTION_3", kLimitNames)}),
                 {{"ROOP_TIME", 40}, {"OPTION_1", 10}}});
    s.push_back({"blink",
                 Kind::BLOCK,
                 4,
                 BlockAliases({Num("time", "ROOP_TIME"), Num("phase", "START_RATIO"), Num("solid", "OPTION_1")}),
                 {{"ROOP_TIME", 30}, {"OPTION_1", 50}}});
    s.push_back({"lift",
                 Kind::BLOCK,
                 5,
                 BlockAliases({Num("time", "ROOP_TIME"), Num("delay", "START_RATIO"),
                               Signed("dx", "OPTION_1", "FLG2_REVERSE_X"), Signed("dy", "OPTION_2", "FLG3_REVERSE_Y"),
                               Num("linger", "OPTION_3")}),
                 {{"ROOP_TIME", 20}}});
    s.push_back({"belt",
                 Kind::BLOCK,
                 6,
                 BlockAliases({Num("phase", "START_RATIO"), Num("slowness", "OPTION_1"), Pick("dir", kBeltChoices)}),
                 {{"ROOP_TIME", 13}, {"OPTION_1", 99}}});
    s.push_back({"special", Kind::BLOCK, 7, BlockAliases({Num("picture", "OPTION_1", kPictureNames)}), {}});
    s.push_back({"onoff",
                 Kind::BLOCK,
                 8,
                 BlockAliases({Num("time", "ROOP_TIME"), Num("phase", "START_RATIO"), Num("on", "OPTION_1")}),
                 {{"ROOP_TIME", 30}, {"OPTION_1", 50}}});
    s.push_back({"needle", Kind::NEEDLE, 0, {Num("sprite", "SPRITE_INDEX", kNeedleNames)}, {}});
    s.push_back({"checkpoint", Kind::FLAG, 0, {}, {}});
    s.push_back({"goal", Kind::FLAG, 1, {}, {}});
    s.push_back({"star", Kind::TRAP, 1, {Pick("facing", kFacingChoices)}, {}});
    s.push_back({"trap", Kind::TRAP, -1, {Num("id", "TRAP_ID"), Pick("facing", kFacingChoices)}, {{"TRAP_ID", 1}}});
    s.push_back({"bat", Kind::MONSTER, 1, MonsterAliases({}), {{"MOVE_RANGE_LEFT", 2}, {"MOVE_RANGE_RIGHT", 2}}});
    s.push_back({"cannon",
                 Kind::MONSTER,
                 2,
                 MonsterAliases({Num("barrel", "OPTION_1", kBarrelNames), Num("blow", "OPTION_2"), Num("power", "OPTION_3")}),
                 {{"MOVE_RANGE_LEFT", 2}, {"MOVE_RANGE_RIGHT", 2}, {"OPTION_3", 60}}});
    s.push_back({"drill",
                 Kind::MONSTER,
                 3,
                 MonsterAliases({Num("cycle", "OPTION_1"), Num("phase", "OPTION_2"), Num("out", "OPTION_3"),
                                 Pick("mount", kMountChoices)}),
                 {{"MOVE_RANGE_BOTTOM", 1}, {"OPTION_1", 20}, {"OPTION_3", 50}}});
    s.push_back({"wisp",
                 Kind::MONSTER,
                 4,
                 MonsterAliases({Num("rest", "OPTION_1"), Num("phase", "OPTION_2")}),
                 {{"MOVE_RANGE_RIGHT", 3}, {"OPTION_1", 10}}});
    s.push_back({"missile",
                 Kind::MONSTER,
                 5,
                 MonsterAliases({Num("first", "OPTION_1"), Num("wait", "OPTION_2"), Num("speed", "OPTION_3")}),
                 {{"MOVE_RANGE_RIGHT", 6}, {"OPTION_2", 10}, {"OPTION_3", 20}}});
    s.push_back({"monster", Kind::MONSTER, -1, MonsterAliases({Num("id", "MONSTER_ID")}), {{"MONSTER_ID", 1}}});
    return s;
  }();
  return specs;
}

const KindSpec* FindKind(std::string_view word) {
  for (const KindSpec& k : KindSpecs())
    if (k.word == word) return &k;
  return nullptr;
}

std::string KindWords() {
  std::string all;
  for (const KindSpec& k : KindSpecs()) {
    if (!all.empty()) all += ", ";
    all += k.word;
  }
  return all;
}

// A legend binding: what one cell character stands for.
struct Entry {
  const KindSpec* spec = nullptr;
  int line = 0;  // 0 for the built-in legend
  std::map<std::string, int, std::less<>> values;
  Merge merge = Merge::RECT;
  bool attach = true;
  int beltAxis = 0;

  Kind kind() const { return spec->kind; }
  int Get(std::string_view field) const {
    auto it = values.find(field);
    return it == values.end() ? 0 : it->second;
  }
  bool Flag(std::string_view field) const { return Get(field) != 0; }
};

// ---------------------------------------------------------------------------------------------
// Small text helpers

bool IsSpace(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
  return s;
}

std::vector<std::string_view> Words(std::string_view s) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && IsSpace(s[i])) ++i;
    std::size_t start = i;
    while (i < s.size() && !IsSpace(s[i])) ++i;
    if (i > start) words.push_back(s.substr(start, i - start));
  }
  return words;
}

// Cuts a comment that starts with "//" at the start of the text or after white space.
std::string_view CutComment(std::string_view s) {
  for (std::size_t i = 0; i + 1 < s.size(); ++i) {
    if (s[i] == '/' && s[i + 1] == '/' && (i == 0 || IsSpace(s[i - 1]))) return s.substr(0, i);
  }
  return s;
}

std::optional<int> ParseInt(std::string_view s) {
  if (s.empty() || s.size() > 6) return std::nullopt;
  int value = 0;
  const char* first = s.data();
  const char* last = s.data() + s.size();
  if (*first == '+') return std::nullopt;
  auto [ptr, ec] = std::from_chars(first, last, value);
  if (ec != std::errc() || ptr != last) return std::nullopt;
  return value;
}

std::string Quote(std::string_view s) { return "'" + std::string(s) + "'"; }

std::string CharName(char c) {
  if (c >= 0x21 && c <= 0x7E) return Quote(std::string_view(&c, 1));
  static const char* hex = "0123456789ABCDEF";
  std::string s = "byte 0x";
  s += hex[(static_cast<unsigned char>(c) >> 4) & 15];
  s += hex[static_cast<unsigned char>(c) & 15];
  return s;
}

std::string NameList(std::span<const NamedValue> names) {
  std::string all;
  for (const NamedValue& n : names) {
    if (!all.empty()) all += ", ";
    all += n.name;
  }
  return all;
}

// Range of a field's value; flags are 0 or 1.
std::pair<int, int> FieldRange(std::string_view field) {
  if (field.starts_with("FLG")) return {0, 1};
  if (field.starts_with("MOVE_RANGE_")) return {0, 9};
  return {0, 99};
}

bool IsKeyChar(char c) { return c >= 0x21 && c <= 0x7E && c != '.' && c != '/'; }

// ---------------------------------------------------------------------------------------------
// The compiler

struct Row {
  std::string_view text;
  int line;
};

struct Place {
  char key;
  int x, y, w, h;
  bool sized;
  int line;
};

struct RoomBuild {
  int areaX = 0, areaY = 0, line = 0;
  std::vector<std::string> notes;
  std::map<char, Entry> legend;
  std::vector<Row> rows;
  std::vector<Place> places;
};

// One object of a room once the grid is read.
struct Obj {
  const Entry* entry;
  char key;
  int x, y, w, h;
  int line;
  int anchor = -1;  // needles: the block whose group holds them
};

// What the course rules look at, gathered over all rooms.
struct Seen {
  Kind kind;
  int line;
  int areaX, areaY;
  int id;  // TRAP_ID for traps, the goal bit for flags
};

class Compiler {
 public:
  explicit Compiler(const StageSourceOptions& options) : mOptions(options) {}

  StageSourceResult Run(std::string_view text);
  std::optional<Entry> ReadEntry(std::span<const std::string_view> words, int line);

 private:
  void Error(int line, std::string message) { mErrors.push_back({line, std::move(message)}); }

  void ReadLines(std::string_view text);
  void ReadLine(std::string_view raw, int line);
  void ReadLegend(const std::vector<std::string_view>& words, int line, std::map<char, Entry>& into);
  bool SetField(Entry& e, std::string_view token, int line, std::map<std::string, int, std::less<>>& given);
  void ReadPlace(const std::vector<std::string_view>& words, int line);
  bool ReadArea(const std::vector<std::string_view>& words, int line, int& x, int& y, std::string_view what);

  const Entry* Lookup(const RoomBuild& room, char key) const;
  std::optional<std::string> CompileRoom(const RoomBuild& room);
  void CheckCourseRules();

  StageSourceOptions mOptions;
  std::vector<StageSourceError> mErrors;

  std::string mTitle;
  int mTitleLine = 0;
  std::vector<std::string> mNotes;
  std::vector<StageSourceAllow> mAllows;
  int mRoomsW = 0, mRoomsH = 0, mRoomsLine = 0;
  int mStartX = 0, mStartY = 0, mStartLine = 0;
  // A header line that was there but faulty (or missing where a room needed it) is reported
  // once, not again as missing.
  bool mTitleSeen = false, mRoomsSeen = false, mStartSeen = false;
  std::map<char, Entry> mStageLegend;
  std::vector<RoomBuild> mRooms;
  std::vector<Seen> mSeen;
};

const std::map<char, Entry>& BuiltinLegend();

bool Compiler::SetField(Entry& e, std::string_view token, int line,
                        std::map<std::string, int, std::less<>>& given) {
  const std::string_view word = e.spec->word;
  std::size_t eq = token.find('=');
  std::string_view name = token.substr(0, eq);
  std::optional<std::string_view> value;
  if (eq != std::string_view::npos) value = token.substr(eq + 1);
  if (name.empty()) {
    Error(line, "field " + Quote(token) + " has no name");
    return false;
  }

  auto set = [&](std::string_view field, int v) -> bool {
    auto [lo, hi] = FieldRange(field);
    if (v < lo || v > hi) {
      Error(line, Quote(name) + " gives " + std::string(field) + " " + std::to_string(v) + ", which must be " +
                      std::to_string(lo) + " to " + std::to_string(hi));
      return false;
    }
    if (given.count(field)) {
      Error(line, Quote(name) + " sets " + std::string(field) + ", which is already given");
      return false;
    }
    given.emplace(std::string(field), v);
    return true;
  };
  auto needValue = [&]() -> bool {
    if (value && !value->empty()) return true;
    Error(line, Quote(name) + " needs a value (" + std::string(name) + "=...)");
    return false;
  };
  auto number = [&](std::span<const NamedValue> names) -> std::optional<int> {
    for (const NamedValue& n : names)
      if (n.name == *value) return n.value;
    if (auto v = ParseInt(*value)) return v;
    std::string msg = Quote(name) + " needs a number";
    if (!names.empty()) msg += " or one of " + NameList(names);
    Error(line, msg + ", not " + Quote(*value));
    return std::nullopt;
  };
  auto flagValue = [&]() -> std::optional<int> {
    if (!value) return 1;
    if (*value == "0" || *value == "no") return 0;
    if (*value == "1" || *value == "yes") return 1;
    Error(line, Quote(name) + " is a flag: write " + std::string(name) + " alone, or " + std::string(name) +
                    "=0 or =1, not " + Quote(*value));
    return std::nullopt;
  };

  // Options that are not record fields.
  if (name == "merge" && (e.kind() == Kind::BLOCK || e.kind() == Kind::NEEDLE)) {
    if (!needValue()) return false;
    static constexpr NamedValue modes[] = {{"rect", 0}, {"row", 1}, {"column", 2}, {"none", 3}};
    for (const NamedValue& m : modes)
      if (m.name == *value) {
        if (given.count("merge")) {
          Error(line, "'merge' is already given");
          return false;
        }
        given.emplace("merge", 0);
        e.merge = static_cast<Merge>(m.value);
        return true;
      }
    Error(line, "'merge' is one of rect, row, column, none, not " + Quote(*value));
    return false;
  }
  if (name == "attach" && e.kind() == Kind::NEEDLE) {
    if (!needValue()) return false;
    if (*value != "auto" && *value != "no") {
      Error(line, "'attach' is auto or no, not " + Quote(*value));
      return false;
    }
    if (given.count("attach")) {
      Error(line, "'attach' is already given");
      return false;
    }
    given.emplace("attach", 0);
    e.attach = *value == "auto";
    return true;
  }

  for (const Alias& a : e.spec->aliases) {
    if (a.name != name) continue;
    switch (a.type) {
      case Alias::NUMBER: {
        if (!needValue()) return false;
        auto v = number(a.names);
        return v && set(a.field, *v);
      }
      case Alias::FLAG: {
        auto v = flagValue();
        return v && set(a.field, *v);
      }
      case Alias::SIGNED: {
        if (!needValue()) return false;
        auto v = ParseInt(*value);
        if (!v) {
          Error(line, Quote(name) + " needs a whole number, not " + Quote(*value));
          return false;
        }
        return set(a.field, std::abs(*v)) && set(a.field2, *v < 0 ? 1 : 0);
      }
      case Alias::CHOICE: {
        if (!needValue()) return false;
        for (const Choice& c : a.choices) {
          if (c.name != *value) continue;
          for (int i = 0; i < c.count; ++i)
            if (!set(c.sets[i].field, c.sets[i].value)) return false;
          if (c.beltAxis) e.beltAxis = c.beltAxis;
          return true;
        }
        std::string all;
        for (const Choice& c : a.choices) all += (all.empty() ? "" : ", ") + std::string(c.name);
        Error(line, Quote(name) + " is one of " + all + ", not " + Quote(*value));
        return false;
      }
    }
  }
  for (std::string_view field : RawFields(e.kind())) {
    if (field != name) continue;
    if (field.starts_with("FLG")) {
      auto v = flagValue();
      return v && set(field, *v);
    }
    if (!needValue()) return false;
    auto v = ParseInt(*value);
    if (!v) {
      Error(line, Quote(name) + " needs a number, not " + Quote(*value));
      return false;
    }
    return set(field, *v);
  }

  std::string known;
  for (const Alias& a : e.spec->aliases) known += (known.empty() ? "" : ", ") + std::string(a.name);
  if (e.kind() == Kind::BLOCK || e.kind() == Kind::NEEDLE) known += (known.empty() ? "" : ", ") + std::string("merge");
  if (e.kind() == Kind::NEEDLE) known += ", attach";
  for (std::string_view field : RawFields(e.kind())) known += (known.empty() ? "" : ", ") + std::string(field);
  Error(line, std::string(word) + " has no field " + Quote(name) + (known.empty() ? " (it takes none)" : " (fields: " + known + ")"));
  return false;
}

std::optional<Entry> Compiler::ReadEntry(std::span<const std::string_view> words, int line) {
  if (words.empty()) {
    Error(line, "legend needs a kind (" + KindWords() + ")");
    return std::nullopt;
  }
  const KindSpec* spec = FindKind(words[0]);
  if (!spec) {
    Error(line, "unknown kind " + Quote(words[0]) + " (kinds: " + KindWords() + ")");
    return std::nullopt;
  }
  Entry e;
  e.spec = spec;
  e.line = line;
  std::map<std::string, int, std::less<>> given;
  bool ok = true;
  for (std::size_t i = 1; i < words.size(); ++i) ok = SetField(e, words[i], line, given) && ok;
  if (!ok) return std::nullopt;
  for (auto& [field, v] : given)
    if (field != "merge" && field != "attach") e.values[field] = v;
  for (const Assign& d : spec->defaults) e.values.emplace(std::string(d.field), d.value);
  return e;
}

void Compiler::ReadLegend(const std::vector<std::string_view>& words, int line, std::map<char, Entry>& into) {
  if (words.size() < 2) {
    Error(line, "legend needs a cell character and a kind: legend KEY KIND [FIELD=VALUE ...]");
    return;
  }
  std::string_view key = words[1];
  if (key.size() != 1 || !IsKeyChar(key[0])) {
    Error(line, "legend key " + Quote(key) +
                    " must be one printable ASCII character other than '.' and '/'");
    return;
  }
  auto entry = ReadEntry(std::span(words).subspan(2), line);
  if (!entry) return;
  auto [it, fresh] = into.emplace(key[0], std::move(*entry));
  if (!fresh) Error(line, "legend " + Quote(key) + " is already bound on line " + std::to_string(it->second.line));
}

bool Compiler::ReadArea(const std::vector<std::string_view>& words, int line, int& x, int& y,
                        std::string_view what) {
  if (words.size() != 3) {
    Error(line, std::string(what) + " needs two numbers: " + std::string(words[0]) + " X Y");
    return false;
  }
  auto px = ParseInt(words[1]);
  auto py = ParseInt(words[2]);
  if (!px || !py) {
    Error(line, std::string(what) + " needs two whole numbers, not " + Quote(words[1]) + " " + Quote(words[2]));
    return false;
  }
  x = *px;
  y = *py;
  return true;
}

void Compiler::ReadPlace(const std::vector<std::string_view>& words, int line) {
  if (words.size() != 4 && words.size() != 6) {
    Error(line, "place needs a key and a position, and for blocks and needles a size: place KEY X Y [W H]");
    return;
  }
  std::string_view key = words[1];
  if (key.size() != 1 || !IsKeyChar(key[0])) {
    Error(line, "place needs a legend key, not " + Quote(key));
    return;
  }
  std::array<int, 4> n = {0, 0, 1, 1};
  for (std::size_t i = 2; i < words.size(); ++i) {
    auto v = ParseInt(words[i]);
    if (!v) {
      Error(line, "place needs whole numbers, not " + Quote(words[i]));
      return;
    }
    n[i - 2] = *v;
  }
  if (n[0] < kPosMin || n[0] > kPosMax || n[1] < kPosMin || n[1] > kPosMax) {
    Error(line, "place position (" + std::to_string(n[0]) + ", " + std::to_string(n[1]) + ") must lie in " +
                    std::to_string(kPosMin) + " to " + std::to_string(kPosMax));
    return;
  }
  if (n[2] < 1 || n[2] > 99 || n[3] < 1 || n[3] > 99) {
    Error(line, "place size must be 1 to 99 each");
    return;
  }
  mRooms.back().places.push_back({key[0], n[0], n[1], n[2], n[3], words.size() == 6, line});
}

void Compiler::ReadLine(std::string_view raw, int line) {
  for (char c : raw) {
    if ((static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7F) {
      Error(line, "control character " + CharName(c) + " in the line");
      return;
    }
  }
  std::string_view trimmed = Trim(raw);
  if (trimmed.empty() || trimmed.starts_with("//")) return;
  std::vector<std::string_view> words = Words(trimmed);
  const std::string_view keyword = words[0];
  const bool inRoom = !mRooms.empty();
  // Text lines keep the rest of the line as written, comments included.
  auto rest = [&]() -> std::string {
    return std::string(Trim(trimmed.substr(keyword.size())));
  };

  if (keyword == "title") {
    if (inRoom) return Error(line, "title belongs before the first room");
    if (mTitleLine) return Error(line, "title is already given on line " + std::to_string(mTitleLine));
    mTitleSeen = true;
    mTitle = rest();
    mTitleLine = line;
    if (mTitle.empty()) Error(line, "title needs a text");
    return;
  }
  if (keyword == "note") {
    (inRoom ? mRooms.back().notes : mNotes).push_back(rest());
    return;
  }
  if (keyword == "allow") {
    const std::string text = rest();
    const std::size_t gap = text.find_first_of(" \t");
    if (gap == std::string::npos) return Error(line, "allow needs a check and the reason it does not apply");
    const int ax = inRoom ? mRooms.back().areaX : -1, ay = inRoom ? mRooms.back().areaY : -1;
    mAllows.push_back({text.substr(0, gap), std::string(Trim(text.substr(gap))), line, ax, ay});
    return;
  }

  words = Words(CutComment(trimmed));
  if (words.empty()) return;
  if (keyword == "rooms") {
    if (inRoom) return Error(line, "rooms belongs before the first room");
    if (mRoomsSeen) return Error(line, "rooms is given twice");
    mRoomsSeen = true;
    int w = 0, h = 0;
    if (!ReadArea(words, line, w, h, "rooms")) return;
    if (w < 1 || w > GameConst::MAX_AREA_X || h < 1 || h > GameConst::MAX_AREA_Y)
      return Error(line, "rooms " + std::to_string(w) + " " + std::to_string(h) + ": a stage is 1 to 5 rooms across and 1 to 5 high");
    mRoomsW = w;
    mRoomsH = h;
    mRoomsLine = line;
    return;
  }
  if (keyword == "start") {
    if (inRoom) return Error(line, "start belongs before the first room (the slime's place in a room is the cell 'S')");
    if (mStartSeen) return Error(line, "start is given twice");
    mStartSeen = true;
    if (!ReadArea(words, line, mStartX, mStartY, "start")) return;
    mStartLine = line;
    return;
  }
  if (keyword == "legend") {
    ReadLegend(words, line, inRoom ? mRooms.back().legend : mStageLegend);
    return;
  }
  if (keyword == "room") {
    int x = 0, y = 0;
    if (!ReadArea(words, line, x, y, "room")) {
      mRooms.push_back({});  // the lines that follow still belong to a room
      mRooms.back().areaX = -1;
      return;
    }
    RoomBuild room;
    room.areaX = x;
    room.areaY = y;
    room.line = line;
    if (!mRoomsLine) {
      if (!mRoomsSeen) Error(line, "'rooms W H' must come before the first room");
      mRoomsSeen = true;
      room.areaX = -1;
    } else if (x < 0 || x >= mRoomsW || y < 0 || y >= mRoomsH) {
      Error(line, "room " + std::to_string(x) + " " + std::to_string(y) + " lies outside the " +
                      std::to_string(mRoomsW) + " x " + std::to_string(mRoomsH) + " rooms of the stage");
      room.areaX = -1;
    } else {
      for (const RoomBuild& other : mRooms)
        if (other.areaX == x && other.areaY == y) {
          Error(line, "room " + std::to_string(x) + " " + std::to_string(y) + " is already given on line " +
                          std::to_string(other.line));
          room.areaX = -1;
          break;
        }
    }
    mRooms.push_back(std::move(room));
    return;
  }
  if (keyword == "place") {
    if (!inRoom) return Error(line, "place belongs inside a room");
    ReadPlace(words, line);
    return;
  }
  if (!inRoom) {
    return Error(line, "unknown line " + Quote(words[0]) + " (the header has title, note, rooms, start and legend; rooms start with 'room X Y')");
  }
  // A grid row: 14 cells, a comment after white space allowed.
  std::string_view row = Trim(CutComment(trimmed));
  RoomBuild& room = mRooms.back();
  if (room.rows.size() >= static_cast<std::size_t>(kRoomH)) {
    return Error(line, "a room has 15 rows; this is a 16th (or an unknown line)");
  }
  for (std::size_t i = 0; i < row.size(); ++i) {
    const char c = row[i];
    const bool space = IsSpace(c);
    if (!space && static_cast<unsigned char>(c) < 0x80) continue;
    room.rows.push_back({{}, line});  // counted, so the room's row count is not reported too
    return Error(line, space ? "row has a space at column " + std::to_string(i + 1) + "; write '.' for an empty cell"
                             : "row holds a character outside ASCII at column " + std::to_string(i + 1));
  }
  if (row.size() != static_cast<std::size_t>(kRoomW)) {
    room.rows.push_back({{}, line});
    return Error(line, "row has " + std::to_string(row.size()) + " cells, a room is 14 wide");
  }
  room.rows.push_back({row, line});
}

void Compiler::ReadLines(std::string_view text) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  int line = 0;
  std::size_t pos = 0;
  while (pos <= text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view raw = text.substr(pos, end - pos);
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    ++line;
    if (!(end == text.size() && raw.empty())) ReadLine(raw, line);
    if (mErrors.size() > StageSourceResult::MAX_ERRORS) return;
    pos = end + 1;
  }
}

const Entry* Compiler::Lookup(const RoomBuild& room, char key) const {
  if (auto it = room.legend.find(key); it != room.legend.end()) return &it->second;
  if (auto it = mStageLegend.find(key); it != mStageLegend.end()) return &it->second;
  const auto& builtin = BuiltinLegend();
  if (auto it = builtin.find(key); it != builtin.end()) return &it->second;
  return nullptr;
}

Base NeedleBase(int sprite) {
  switch (sprite) {
    case 0: case 4: case 9: return Base::BELOW;
    case 1: case 5: return Base::ABOVE;
    case 2: case 6: return Base::RIGHT;  // pointing left, mounted on the cell to its right
    case 3: case 7: return Base::LEFT;
    default: return Base::NONE;
  }
}

std::string At(int x, int y) { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

std::optional<std::string> Compiler::CompileRoom(const RoomBuild& room) {
  const std::size_t errorsBefore = mErrors.size();
  if (room.rows.size() != static_cast<std::size_t>(kRoomH)) {
    Error(room.line, "room " + std::to_string(room.areaX) + " " + std::to_string(room.areaY) + " has " +
                         std::to_string(room.rows.size()) + " rows, a room is 15 high");
    return std::nullopt;
  }
  for (const Row& r : room.rows)
    if (r.text.empty()) return std::nullopt;  // reported when read

  // cells[y][x], y = 0 at the bottom.
  std::array<std::array<const Entry*, kRoomW>, kRoomH> cells{};
  std::array<std::array<char, kRoomW>, kRoomH> keys{};
  std::array<int, kRoomH> rowLine{};
  for (int r = 0; r < kRoomH; ++r) {
    const int y = kRoomH - 1 - r;
    rowLine[y] = room.rows[r].line;
    for (int x = 0; x < kRoomW; ++x) {
      char c = room.rows[r].text[x];
      keys[y][x] = c;
      if (c == '.') continue;
      cells[y][x] = Lookup(room, c);
      if (!cells[y][x])
        Error(room.rows[r].line, "cell " + Quote(std::string_view(&c, 1)) + " at column " + std::to_string(x + 1) +
                                     " is not in the legend");
    }
  }
  std::vector<std::pair<const Entry*, const Place*>> placed;
  for (const Place& p : room.places) {
    const Entry* e = Lookup(room, p.key);
    if (!e) {
      Error(p.line, "place " + Quote(std::string_view(&p.key, 1)) + " is not in the legend");
      continue;
    }
    if (p.sized && e->kind() != Kind::BLOCK && e->kind() != Kind::NEEDLE) {
      Error(p.line, std::string(e->spec->word) + " has no size; write place KEY X Y");
      continue;
    }
    if (e->kind() == Kind::START && (p.x < 0 || p.x >= kRoomW || p.y < 0 || p.y >= kRoomH)) {
      Error(p.line, "the slime start must lie in the room: x 0 to 13, y 0 to 14");
      continue;
    }
    placed.push_back({e, &p});
  }
  if (mErrors.size() != errorsBefore) return std::nullopt;

  auto kindAt = [&](int x, int y) -> const Entry* { return cells[y][x]; };

  // Merges the cells of one kind into rectangles: bottom row first, left to right; from each
  // unclaimed cell take the run to the right, then grow it upwards while the whole run above
  // matches. `same` says whether a cell may join the rectangle started at (x0, y0).
  auto mergeCells = [&](Kind kind, auto same, std::vector<Obj>& out) {
    std::array<std::array<bool, kRoomW>, kRoomH> claimed{};
    for (int y = 0; y < kRoomH; ++y)
      for (int x = 0; x < kRoomW; ++x) {
        const Entry* e = kindAt(x, y);
        if (!e || e->kind() != kind || claimed[y][x]) continue;
        auto joins = [&](int cx, int cy) {
          return !claimed[cy][cx] && keys[cy][cx] == keys[y][x] && same(x, y, cx, cy);
        };
        int w = 1, h = 1;
        if (e->merge == Merge::RECT || e->merge == Merge::ROW)
          while (x + w < kRoomW && joins(x + w, y)) ++w;
        if (e->merge == Merge::RECT || e->merge == Merge::COLUMN) {
          while (y + h < kRoomH) {
            bool all = true;
            for (int i = 0; i < w && all; ++i) all = joins(x + i, y + h);
            if (!all) break;
            ++h;
          }
        }
        for (int j = 0; j < h; ++j)
          for (int i = 0; i < w; ++i) claimed[y + j][x + i] = true;
        out.push_back({e, keys[y][x], x, y, w, h, rowLine[y]});
      }
  };

  // Blocks: the grid's, then the placed ones.
  std::vector<Obj> blocks;
  mergeCells(Kind::BLOCK, [](int, int, int, int) { return true; }, blocks);
  for (auto [e, p] : placed)
    if (e->kind() == Kind::BLOCK) blocks.push_back({e, p->key, p->x, p->y, p->w, p->h, p->line});

  auto blockAt = [&](int x, int y) -> int {
    for (std::size_t i = 0; i < blocks.size(); ++i) {
      const Obj& b = blocks[i];
      if (x >= b.x && x < b.x + b.w && y >= b.y && y < b.y + b.h) return static_cast<int>(i);
    }
    return -1;
  };
  // The block a needle cell stands on, or -1.
  auto baseOf = [&](const Entry* e, int x, int y) -> int {
    if (!e->attach) return -1;
    switch (NeedleBase(e->Get("SPRITE_INDEX"))) {
      case Base::BELOW: return blockAt(x, y - 1);
      case Base::ABOVE: return blockAt(x, y + 1);
      case Base::LEFT: return blockAt(x - 1, y);
      case Base::RIGHT: return blockAt(x + 1, y);
      case Base::NONE: return -1;
    }
    return -1;
  };

  // Needles merge like blocks, but never across the edge of the block they stand on.
  std::vector<Obj> needles;
  mergeCells(
      Kind::NEEDLE,
      [&](int x0, int y0, int cx, int cy) { return baseOf(cells[y0][x0], x0, y0) == baseOf(cells[cy][cx], cx, cy); },
      needles);
  for (Obj& n : needles) n.anchor = baseOf(n.entry, n.x, n.y);
  for (const auto& item : placed) {
    // Plain names rather than a structured binding: the lambdas below capture them.
    const Entry* e = item.first;
    const Place* p = item.second;
    if (e->kind() != Kind::NEEDLE) continue;
    Obj n{e, p->key, p->x, p->y, p->w, p->h, p->line};
    // Attached only when every cell of its base edge lies on the same block.
    int anchor = -2;
    auto consider = [&](int x, int y) {
      int b = baseOf(e, x, y);
      anchor = (anchor == -2 || anchor == b) ? b : -1;
    };
    Base base = e->attach ? NeedleBase(e->Get("SPRITE_INDEX")) : Base::NONE;
    if (base == Base::BELOW || base == Base::ABOVE) {
      for (int i = 0; i < n.w; ++i) consider(n.x + i, base == Base::BELOW ? n.y : n.y + n.h - 1);
    } else if (base == Base::LEFT || base == Base::RIGHT) {
      for (int j = 0; j < n.h; ++j) consider(base == Base::LEFT ? n.x : n.x + n.w - 1, n.y + j);
    }
    n.anchor = anchor < 0 ? -1 : anchor;
    needles.push_back(n);
  }

  // Single-cell objects in grid order, then the placed ones.
  std::vector<Obj> starts, flags, monsters, traps;
  auto listOf = [&](Kind k) -> std::vector<Obj>* {
    switch (k) {
      case Kind::START: return &starts;
      case Kind::FLAG: return &flags;
      case Kind::MONSTER: return &monsters;
      case Kind::TRAP: return &traps;
      default: return nullptr;
    }
  };
  for (int y = 0; y < kRoomH; ++y)
    for (int x = 0; x < kRoomW; ++x)
      if (const Entry* e = kindAt(x, y); e && listOf(e->kind())) listOf(e->kind())->push_back({e, keys[y][x], x, y, 1, 1, rowLine[y]});
  for (auto [e, p] : placed)
    if (listOf(e->kind())) listOf(e->kind())->push_back({e, p->key, p->x, p->y, 1, 1, p->line});

  if (starts.size() > 1) {
    Error(starts[1].line, "a second slime start " + At(starts[1].x, starts[1].y) + "; the first is at " +
                              At(starts[0].x, starts[0].y) + " (line " + std::to_string(starts[0].line) + ")");
  }
  for (const Obj& b : blocks) {
    if (b.entry->spec->id != 6 || !b.entry->beltAxis) continue;
    const bool vertical = b.w < b.h;
    if (vertical != (b.entry->beltAxis == 2)) {
      Error(b.line, "belt " + Quote(std::string_view(&b.key, 1)) + " at " + At(b.x, b.y) + " is " + std::to_string(b.w) +
                        " x " + std::to_string(b.h) + ", so it runs " + (vertical ? "up and down" : "sideways") +
                        "; its dir (legend line " + std::to_string(b.entry->line) + ") says otherwise");
    }
  }
  for (const Obj& n : needles) {
    if (n.anchor < 0) continue;
    const Obj& b = blocks[n.anchor];
    int rx = n.x - b.x, ry = n.y - b.y;
    if (rx < kPosMin || rx > kPosMax || ry < kPosMin || ry > kPosMax)
      Error(n.line, "needle at " + At(n.x, n.y) + " lies too far from its block at " + At(b.x, b.y));
  }
  if (mErrors.size() != errorsBefore) return std::nullopt;

  // The records.
  const Obj* start = starts.empty() ? nullptr : &starts[0];
  RoomCodeWriter writer(start ? start->x : 1, start ? start->y : 1);
  auto needleRecord = [](const Obj& n, int dx, int dy) {
    NeedleRecord r;
    r.SPRITE_INDEX = n.entry->Get("SPRITE_INDEX");
    r.POS_X = n.x - dx;
    r.POS_Y = n.y - dy;
    r.WIDTH = n.w;
    r.HEIGHT = n.h;
    return WriteNeedleRecord(r);
  };
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    const Obj& b = blocks[i];
    const Entry& e = *b.entry;
    BlockRecord r;
    r.BLOCK_TYPE = e.spec->id;
    r.SPRITE_INDEX = e.Get("SPRITE_INDEX");
    r.BASE_POS_X = b.x;
    r.BASE_POS_Y = b.y;
    r.WIDTH = b.w;
    r.HEIGHT = b.h;
    r.FLG1_SKELETON = e.Flag("FLG1_SKELETON");
    r.FLG2_REVERSE_X = e.Flag("FLG2_REVERSE_X");
    r.FLG3_REVERSE_Y = e.Flag("FLG3_REVERSE_Y");
    r.FLG4_YOYAKU = e.Flag("FLG4_YOYAKU");
    r.FLG5_YOYAKU = e.Flag("FLG5_YOYAKU");
    r.FLG6_YOYAKU = e.Flag("FLG6_YOYAKU");
    r.ROOP_TIME = e.Get("ROOP_TIME");
    r.START_RATIO = e.Get("START_RATIO");
    r.OPTION_1 = e.Get("OPTION_1");
    r.OPTION_2 = e.Get("OPTION_2");
    r.OPTION_3 = e.Get("OPTION_3");
    writer.AddGroup(WriteBlockRecord(r));
    for (const Obj& n : needles)
      if (n.anchor == static_cast<int>(i)) writer.AddAttached(needleRecord(n, b.x, b.y));
  }
  for (const Obj& n : needles)
    if (n.anchor < 0) writer.AddGroup(needleRecord(n, 0, 0));
  for (const Obj& f : flags) {
    const Entry& e = *f.entry;
    TrapFlagRecord r;
    r.FLG1_GOAL = e.spec->id == 1;
    r.FLG2_YOYAKU = e.Flag("FLG2_YOYAKU");
    r.FLG3_YOYAKU = e.Flag("FLG3_YOYAKU");
    r.FLG4_YOYAKU = e.Flag("FLG4_YOYAKU");
    r.FLG5_YOYAKU = e.Flag("FLG5_YOYAKU");
    r.FLG6_YOYAKU = e.Flag("FLG6_YOYAKU");
    r.POS_X = f.x;
    r.POS_Y = f.y;
    writer.AddGroup(WriteTrapFlagRecord(r));
  }
  for (const Obj& m : monsters) {
    const Entry& e = *m.entry;
    MonsterRecord r;
    r.MONSTER_ID = e.spec->id >= 0 ? e.spec->id : e.Get("MONSTER_ID");
    r.BASE_POS_X = m.x;
    r.BASE_POS_Y = m.y;
    r.MOVE_RANGE_LEFT = e.Get("MOVE_RANGE_LEFT");
    r.MOVE_RANGE_RIGHT = e.Get("MOVE_RANGE_RIGHT");
    r.MOVE_RANGE_TOP = e.Get("MOVE_RANGE_TOP");
    r.MOVE_RANGE_BOTTOM = e.Get("MOVE_RANGE_BOTTOM");
    r.FLG1_LEFT_START = e.Flag("FLG1_LEFT_START");
    r.FLG2_YOYAKU = e.Flag("FLG2_YOYAKU");
    r.FLG3_YOYAKU = e.Flag("FLG3_YOYAKU");
    r.FLG4_YOYAKU = e.Flag("FLG4_YOYAKU");
    r.FLG5_YOYAKU = e.Flag("FLG5_YOYAKU");
    r.FLG6_YOYAKU = e.Flag("FLG6_YOYAKU");
    r.OPTION_1 = e.Get("OPTION_1");
    r.OPTION_2 = e.Get("OPTION_2");
    r.OPTION_3 = e.Get("OPTION_3");
    writer.AddGroup(WriteMonsterRecord(r));
  }
  for (const Obj& t : traps) {
    const Entry& e = *t.entry;
    TrapRecord r;
    r.TRAP_ID = e.spec->id >= 0 ? e.spec->id : e.Get("TRAP_ID");
    r.POS_X = t.x;
    r.POS_Y = t.y;
    r.FLG1_LEFT_START = e.Flag("FLG1_LEFT_START");
    r.FLG2_YOYAKU = e.Flag("FLG2_YOYAKU");
    r.FLG3_YOYAKU = e.Flag("FLG3_YOYAKU");
    r.FLG4_YOYAKU = e.Flag("FLG4_YOYAKU");
    r.FLG5_YOYAKU = e.Flag("FLG5_YOYAKU");
    r.FLG6_YOYAKU = e.Flag("FLG6_YOYAKU");
    r.OPTION_1 = e.Get("OPTION_1");
    r.OPTION_2 = e.Get("OPTION_2");
    r.OPTION_3 = e.Get("OPTION_3");
    writer.AddGroup(WriteTrapRecord(r));
  }

  // What the course rules look at.
  for (const Obj& n : needles) mSeen.push_back({Kind::NEEDLE, n.line, room.areaX, room.areaY, 0});
  for (const Obj& f : flags) mSeen.push_back({Kind::FLAG, f.line, room.areaX, room.areaY, f.entry->spec->id == 1});
  for (const Obj& m : monsters) mSeen.push_back({Kind::MONSTER, m.line, room.areaX, room.areaY, 0});
  for (const Obj& t : traps)
    mSeen.push_back({Kind::TRAP, t.line, room.areaX, room.areaY, t.entry->spec->id >= 0 ? t.entry->spec->id : t.entry->Get("TRAP_ID")});

  if (writer.Code().size() > StageFile::MAX_CODE_BYTES) {
    Error(room.line, "room " + std::to_string(room.areaX) + " " + std::to_string(room.areaY) +
                         " makes a room code longer than a stage file holds");
    return std::nullopt;
  }
  return writer.Code();
}

void Compiler::CheckCourseRules() {
  if (!mOptions.course) return;
  const CategoryId::ID course = *mOptions.course;
  const std::string name = CategoryId::GetFileName(course);
  if (course == CategoryId::ZERO) {
    for (const Seen& s : mSeen) {
      const char* what = s.kind == Kind::NEEDLE    ? "a needle"
                         : s.kind == Kind::MONSTER ? "a monster"
                         : s.kind == Kind::FLAG    ? "a flag"
                                                   : "a star trap";
      Error(s.line, std::string("the title stage plays behind the menus with nobody steering; it may not hold ") + what);
    }
    return;
  }
  const int wantStars = CategoryId::GetStageStarNum(course) - 1;
  std::vector<const Seen*> goals, stars;
  for (const Seen& s : mSeen) {
    if (s.kind == Kind::FLAG && s.id == 1) goals.push_back(&s);
    if (s.kind == Kind::TRAP && s.id == 1) stars.push_back(&s);
  }
  if (goals.empty()) Error(mRoomsLine, "the stage has no goal flag");
  for (std::size_t i = 1; i < goals.size(); ++i)
    Error(goals[i]->line, "a second goal flag; the first is on line " + std::to_string(goals[0]->line));
  for (std::size_t i = 0; i < stars.size(); ++i) {
    for (std::size_t j = 0; j < i; ++j)
      if (stars[j]->areaX == stars[i]->areaX && stars[j]->areaY == stars[i]->areaY) {
        Error(stars[i]->line, "a second star in room " + std::to_string(stars[i]->areaX) + " " +
                                  std::to_string(stars[i]->areaY) +
                                  " (the game remembers a taken star by its room); the first is on line " +
                                  std::to_string(stars[j]->line));
        break;
      }
  }
  if (static_cast<int>(stars.size()) > wantStars)
    Error(stars[wantStars]->line, "a " + name + " stage holds " + std::to_string(wantStars) + " star trap" +
                                      (wantStars == 1 ? "" : "s") + "; this is one more");
  if (static_cast<int>(stars.size()) < wantStars)
    Error(mRoomsLine, "a " + name + " stage holds " + std::to_string(wantStars) + " star traps; this one has " +
                          std::to_string(stars.size()));
}

StageSourceResult Compiler::Run(std::string_view text) {
  StageSourceResult result;
  if (text.size() > MAX_STAGE_SOURCE_BYTES) {
    result.errors.push_back({1, "the source is larger than 1 MiB"});
    return result;
  }
  ReadLines(text);
  if (mErrors.size() <= StageSourceResult::MAX_ERRORS) {
    if (!mTitleSeen) Error(1, "no 'title TEXT' line");
    if (!mRoomsSeen) Error(1, "no 'rooms W H' line");
    if (!mStartSeen) Error(1, "no 'start X Y' line");
    if (mRoomsLine && mStartLine) {
      if (mStartX < 0 || mStartX >= mRoomsW || mStartY < 0 || mStartY >= mRoomsH) {
        Error(mStartLine, "start area lies outside the " + std::to_string(mRoomsW) + " x " + std::to_string(mRoomsH) + " rooms");
      } else if (std::none_of(mRooms.begin(), mRooms.end(),
                              [&](const RoomBuild& r) { return r.areaX == mStartX && r.areaY == mStartY; })) {
        Error(mStartLine, "the start area " + std::to_string(mStartX) + " " + std::to_string(mStartY) + " has no room");
      }
    }
  }

  StageSource source;
  source.title = mTitle;
  source.notes = mNotes;
  source.allows = mAllows;
  source.stage.START_AREA_X = mStartX;
  source.stage.START_AREA_Y = mStartY;
  source.stage.FLOOR_LIST.assign(mRoomsH, FloorData{std::vector<std::string>(mRoomsW)});
  for (const RoomBuild& room : mRooms) {
    if (room.areaX < 0 || mErrors.size() > StageSourceResult::MAX_ERRORS) continue;
    auto code = CompileRoom(room);
    if (!code) continue;
    source.stage.FLOOR_LIST[room.areaY].ROOM_CODE_LIST[room.areaX] = std::move(*code);
    source.rooms.push_back({room.areaX, room.areaY, room.line, room.notes});
  }
  if (mErrors.empty()) CheckCourseRules();

  std::stable_sort(mErrors.begin(), mErrors.end(),
                   [](const StageSourceError& a, const StageSourceError& b) { return a.line < b.line; });
  if (mErrors.size() > StageSourceResult::MAX_ERRORS) {
    mErrors.resize(StageSourceResult::MAX_ERRORS);
    mErrors.push_back({mErrors.back().line, "too many errors; the rest are not shown"});
  }
  result.errors = std::move(mErrors);
  if (result.errors.empty()) result.source = std::move(source);
  return result;
}

// The built-in legend, read with the same rules as any legend line.
const std::map<char, Entry>& BuiltinLegend() {
  static const std::map<char, Entry> legend = [] {
    static constexpr std::pair<char, std::string_view> lines[] = {
        {'#', "block"},
        {'=', "block sprite=platform"},
        {'^', "needle sprite=up"},
        {'v', "needle sprite=down"},
        {'<', "needle sprite=left"},
        {'>', "needle sprite=right"},
        {'S', "start"},
        {'*', "star"},
        {'C', "checkpoint"},
        {'G', "goal"},
        {'B', "bat"},
        {'K', "cannon"},
        {'D', "drill"},
        {'W', "wisp"},
        {'M', "missile"},
    };
    std::map<char, Entry> m;
    for (auto [key, text] : lines) {
      Compiler c{StageSourceOptions{}};
      std::vector<std::string_view> words = Words(text);
      if (auto e = c.ReadEntry(words, 0)) m.emplace(key, std::move(*e));
    }
    return m;
  }();
  return legend;
}

}  // namespace

StageSourceResult CompileStageSource(std::string_view text, const StageSourceOptions& options) {
  return Compiler(options).Run(text);
}

namespace {

std::string Digits(int n) {
  std::string d = std::to_string(n);
  if (d.size() < 3) d.insert(0, 3 - d.size(), '0');
  return d;
}

// Reads "<Course>/<prefix><Course>_NNN<ending>".
std::optional<StageName> ParseName(std::string_view relPath, std::string_view prefix, std::string_view ending) {
  std::size_t slash = relPath.find('/');
  if (slash == std::string_view::npos) return std::nullopt;
  std::string_view folder = relPath.substr(0, slash);
  std::string_view file = relPath.substr(slash + 1);
  for (int c = CategoryId::ZERO; c < CategoryId::NUM; ++c) {
    const auto course = static_cast<CategoryId::ID>(c);
    const std::string& f = CategoryId::GetFileName(course);
    if (folder != f) continue;
    std::string head = std::string(prefix) + f + "_";
    if (!file.starts_with(head) || !file.ends_with(ending) || file.size() <= head.size() + ending.size()) return std::nullopt;
    std::string_view digits = file.substr(head.size(), file.size() - head.size() - ending.size());
    if (!std::all_of(digits.begin(), digits.end(), [](char ch) { return ch >= '0' && ch <= '9'; })) return std::nullopt;
    auto n = ParseInt(digits);
    if (!n || Digits(*n) != digits) return std::nullopt;  // one spelling per stage
    if (*n < 1 || *n > CategoryId::GetStageNum(course)) return std::nullopt;
    return StageName{course, *n};
  }
  return std::nullopt;
}

}  // namespace

std::optional<StageName> ParseStageSourceName(std::string_view relPath) { return ParseName(relPath, "", ".txt"); }

std::optional<StageName> ParseStageAssetName(std::string_view relPath) {
  return ParseName(relPath, "Stage", StageFile::EXTENSION);
}

std::string StageSourceRelPath(const StageName& name) {
  const std::string& f = CategoryId::GetFileName(name.course);
  return f + "/" + f + "_" + Digits(name.stageNo) + ".txt";
}

std::string StageAssetRelPath(const StageName& name) {
  const std::string& f = CategoryId::GetFileName(name.course);
  return f + "/Stage" + f + "_" + Digits(name.stageNo) + std::string(StageFile::EXTENSION);
}

std::optional<std::string> StageAssetText(const StageData& stage, const StageName& name) {
  auto text = WriteStageText(stage);
  if (!text) return std::nullopt;
  std::size_t firstLine = text->find('\n') + 1;
  text->insert(firstLine, "# compiled from stages/" + StageSourceRelPath(name) +
                              " by 'goopwell stages compile'; edit the source, not this file\n");
  return text;
}

}  // namespace gw

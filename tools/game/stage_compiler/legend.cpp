/*
 * Builds the table of legend kinds and reads a legend line's words against it into an Entry. The
 * table joins fixed kinds with those of the block, trap and monster registries, each with its
 * words and default values. FieldReader takes the words after the kind one by one, checks each
 * value against the record's field table and gathers them; ReadEntry then copies them to the entry
 * and fills the gaps with the kind's defaults. The entry keeps a pointer into the table, which is
 * built once and then stays unchanged. The built-in legend passes through the same reader.
 */
#include "tools/game/stage_compiler/legend.h"

#include <cstdlib>

#include "objects/block_registry.h"
#include "objects/monster_registry.h"
#include "objects/trap_registry.h"
#include "stage/record_fields.h"
#include "tools/game/stage_compiler/text.h"

namespace gw::stage_compiler {
namespace {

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

// NeedleBase in room.cpp picks the side a needle is mounted on from these numbers, so the two must
// change together. "ball" has no side there and stays unattached.
constexpr NamedValue kNeedleNames[] = {
    {"up", 0},       {"down", 1},        {"left", 2},        {"right", 3}, {"short-up", 4},
    {"short-down", 5}, {"short-left", 6}, {"short-right", 7}, {"ball", 8},  {"big-up", 9},
};

// Both choices write the same flag, so a line that also gives FLG1_LEFT_START itself is refused as
// a duplicate.
constexpr Choice kFacingChoices[] = {
    {"left", {{{"FLG1_LEFT_START", 1}}}, 1, 0},
    {"right", {{{"FLG1_LEFT_START", 0}}}, 1, 0},
};

// With `names` left empty the word takes plain numbers only.
Alias Num(std::string_view name, std::string_view field, std::span<const NamedValue> names = {}) {
  return LegendWord::Number(name, field, names);
}
Alias Flag(std::string_view name, std::string_view field) { return LegendWord::Flag(name, field); }
Alias Pick(std::string_view name, std::span<const Choice> choices) { return LegendWord::Pick(name, choices); }

// Calls fn with the field table of the kind's record; false for the slime start.
template <class Fn>
bool WithTable(Kind kind, Fn&& fn) {
  // Each table is a type of its own, so fn has to be a generic callable that is instantiated once
  // per record type. The slime start has no record, and fn is not called for it.
  switch (kind) {
    case Kind::BLOCK: fn(RecordTable<BlockRecord>{}); return true;
    case Kind::NEEDLE: fn(RecordTable<NeedleRecord>{}); return true;
    case Kind::FLAG: fn(RecordTable<TrapFlagRecord>{}); return true;
    case Kind::MONSTER: fn(RecordTable<MonsterRecord>{}); return true;
    case Kind::TRAP: fn(RecordTable<TrapRecord>{}); return true;
    case Kind::START: return false;
  }
  return false;
}

// What a legend line may give a field: from its coding in the record; flags are 0 or 1.
std::pair<int, int> FieldRange(Kind kind, std::string_view field) {
  // This range stands only when the kind's table has no field of that name.
  std::pair<int, int> range{0, 99};
  WithTable(kind, [&](auto table) {
    for (const auto& f : table.FIELDS)
      if (f.name == field) range = {f.Min(), f.Max()};
  });
  return range;
}

// Every block takes its picture and the flags that have a word of their own.
std::vector<Alias> BlockAliases(std::vector<Alias> own) {
  // Read takes the first alias whose name matches, so the order matters: a kind's own word that
  // repeats a shared one would never be reached.
  std::vector<Alias> all = {Num("sprite", "SPRITE_INDEX", kChipNames)};
  for (const auto& f : RecordTable<BlockRecord>::FIELDS)
    if (f.coding == FieldCoding::FLAG && !f.word.empty()) all.push_back(Flag(f.word, f.name));
  all.insert(all.end(), own.begin(), own.end());
  return all;
}

// The shared range and facing words come before the kind's own, with the same precedence as for
// blocks.
std::vector<Alias> MonsterAliases(std::vector<Alias> own) {
  std::vector<Alias> all = {Num("left", "MOVE_RANGE_LEFT"), Num("right", "MOVE_RANGE_RIGHT"),
                            Num("top", "MOVE_RANGE_TOP"), Num("bottom", "MOVE_RANGE_BOTTOM"),
                            Pick("facing", kFacingChoices)};
  all.insert(all.end(), own.begin(), own.end());
  return all;
}

// The block kinds of the registry, in id order.
void AddBlockKinds(std::vector<KindSpec>& s) {
  // The words and aliases hold string views, so the text behind them must live as long as the
  // table.
  for (const BlockKindInfo* k : BlockKinds()) {
    const std::vector<Alias> own(k->legend.words.begin(), k->legend.words.end());
    s.push_back({k->word, Kind::BLOCK, k->id, BlockAliases(own),
                 std::vector<Assign>(k->legend.defaults.begin(), k->legend.defaults.end())});
  }
}

// The monster kinds of the registry, in id order, and the generic word.
void AddMonsterKinds(std::vector<KindSpec>& s) {
  for (const MonsterKindInfo* k : MonsterKinds()) {
    const std::vector<Alias> own(k->legend.words.begin(), k->legend.words.end());
    s.push_back({k->word, Kind::MONSTER, k->id, MonsterAliases(own),
                 std::vector<Assign>(k->legend.defaults.begin(), k->legend.defaults.end())});
  }
  // The id -1 makes Entry::KindId look in the values instead: "monster id=3" gives 3, and plain
  // "monster" gives 1 from the default.
  s.push_back({"monster", Kind::MONSTER, -1, MonsterAliases({Num("id", "MONSTER_ID")}), {{"MONSTER_ID", 1}}});
}

// Needles, flags, the star trap kinds of the registry and the generic trap word.
void AddOtherKinds(std::vector<KindSpec>& s) {
  // The needle and flag ids are fixed here. The goal's 1 is what NoteSeen tests to tell it from a
  // checkpoint.
  s.push_back({"needle", Kind::NEEDLE, 0, {Num("sprite", "SPRITE_INDEX", kNeedleNames)}, {}});
  s.push_back({"checkpoint", Kind::FLAG, 0, {}, {}});
  s.push_back({"goal", Kind::FLAG, 1, {}, {}});
  for (const TrapKindInfo* k : TrapKinds()) {
    std::vector<Alias> words = {Pick("facing", kFacingChoices)};
    words.insert(words.end(), k->legend.words.begin(), k->legend.words.end());
    s.push_back({k->word, Kind::TRAP, k->id, words,
                 std::vector<Assign>(k->legend.defaults.begin(), k->legend.defaults.end())});
  }
  // Plain "trap" falls back to TRAP_ID 1, the id that the course rules count as a star.
  s.push_back({"trap", Kind::TRAP, -1, {Num("id", "TRAP_ID"), Pick("facing", kFacingChoices)}, {{"TRAP_ID", 1}}});
}

// Reads the FIELD=VALUE words of one legend line into an Entry. Every method reports its own
// fault and says whether the word was taken.
class FieldReader {
 public:
  // The entry must have its spec set already, since each lookup goes through the entry's kind.
  FieldReader(Entry& e, int line, Diagnostics& diag) : mEntry(e), mLine(line), mDiag(diag) {}

  bool Read(std::string_view token);
  // The fields given, merge and attach included (they are not record fields).
  std::map<std::string, int, std::less<>>& Given() { return mGiven; }

 private:
  void Error(std::string message) { mDiag.Error(mLine, std::move(message)); }
  bool Set(std::string_view field, int v);
  bool NeedValue();
  std::optional<int> Number(std::span<const NamedValue> names);
  std::optional<int> FlagValue();
  bool ReadOption(bool& taken);
  bool ReadAlias(const Alias& a);
  bool ReadChoice(const Alias& a);
  bool ReadRawField(std::string_view field);
  void ReportUnknown();

  Entry& mEntry;
  int mLine;
  Diagnostics& mDiag;
  // Keyed by record field, not by the word written, so that two words for one field are caught as
  // a duplicate.
  std::map<std::string, int, std::less<>> mGiven;
  // The name and value of the word being read, as views into it. Read sets both before it calls a
  // helper.
  std::string_view mName;
  // Unset when the word has no '='; "name=" gives an empty value instead. FlagValue reads the
  // first as 1 and reports the second.
  std::optional<std::string_view> mValue;
};

// Every record field passes through here, whichever kind of word gave it, so range and duplicates
// are checked in one place. "left=3 MOVE_RANGE_LEFT=4" fails at the second word, because both name
// the same field.
bool FieldReader::Set(std::string_view field, int v) {
  auto [lo, hi] = FieldRange(mEntry.kind(), field);
  if (v < lo || v > hi) {
    Error(Quote(mName) + " gives " + std::string(field) + " " + std::to_string(v) + ", which must be " +
          std::to_string(lo) + " to " + std::to_string(hi));
    return false;
  }
  if (mGiven.count(field)) {
    Error(Quote(mName) + " sets " + std::string(field) + ", which is already given");
    return false;
  }
  mGiven.emplace(std::string(field), v);
  return true;
}

// Must succeed before Number, ReadChoice or a ParseInt call reads *mValue, which needs a value to
// be there.
bool FieldReader::NeedValue() {
  if (mValue && !mValue->empty()) return true;
  Error(Quote(mName) + " needs a value (" + std::string(mName) + "=...)");
  return false;
}

// Names are tried before digits: "sprite=platform" and "sprite=42" both give 42. The range is left
// to Set.
std::optional<int> FieldReader::Number(std::span<const NamedValue> names) {
  for (const NamedValue& n : names)
    if (n.name == *mValue) return n.value;
  if (auto v = ParseInt(*mValue)) return v;
  std::string msg = Quote(mName) + " needs a number";
  if (!names.empty()) msg += " or one of " + NameList(names);
  Error(msg + ", not " + Quote(*mValue));
  return std::nullopt;
}

// The only reader that accepts a word without a value: the bare word and "=yes" give 1, "=no"
// gives 0.
std::optional<int> FieldReader::FlagValue() {
  if (!mValue) return 1;
  if (*mValue == "0" || *mValue == "no") return 0;
  if (*mValue == "1" || *mValue == "yes") return 1;
  Error(Quote(mName) + " is a flag: write " + std::string(mName) + " alone, or " + std::string(mName) +
        "=0 or =1, not " + Quote(*mValue));
  return std::nullopt;
}

// The options that are not record fields: merge (blocks, needles) and attach (needles).
bool FieldReader::ReadOption(bool& taken) {
  // `taken` says that the word belongs here even if its value is bad. Read then stops, so a faulty
  // option is not reported a second time as an unknown field.
  taken = true;
  if (mName == "merge" && (mEntry.kind() == Kind::BLOCK || mEntry.kind() == Kind::NEEDLE)) {
    if (!NeedValue()) return false;
    static constexpr NamedValue modes[] = {{"rect", 0}, {"row", 1}, {"column", 2}, {"none", 3}};
    for (const NamedValue& m : modes)
      if (m.name == *mValue) {
        if (mGiven.count("merge")) {
          Error("'merge' is already given");
          return false;
        }
        // The 0 only marks the option as given, for the duplicate check. The mode itself goes
        // straight into the entry, and ReadEntry leaves this key out of the values.
        mGiven.emplace("merge", 0);
        mEntry.merge = static_cast<Merge>(m.value);
        return true;
      }
    Error("'merge' is one of rect, row, column, none, not " + Quote(*mValue));
    return false;
  }
  if (mName == "attach" && mEntry.kind() == Kind::NEEDLE) {
    if (!NeedValue()) return false;
    if (*mValue != "auto" && *mValue != "no") {
      Error("'attach' is auto or no, not " + Quote(*mValue));
      return false;
    }
    if (mGiven.count("attach")) {
      Error("'attach' is already given");
      return false;
    }
    mGiven.emplace("attach", 0);
    mEntry.attach = *mValue == "auto";
    return true;
  }
  taken = false;
  return false;
}

bool FieldReader::ReadChoice(const Alias& a) {
  if (!NeedValue()) return false;
  for (const Choice& c : a.choices) {
    if (c.name != *mValue) continue;
    // One choice may set several fields. If a later one fails, the earlier ones stay in mGiven,
    // which does no harm because ReadEntry then drops the whole entry.
    for (int i = 0; i < c.count; ++i)
      if (!Set(c.sets[i].field, c.sets[i].value)) return false;
    // The axis is no record field. RoomCompiler::Check compares it with the shape of the merged
    // belt; 0 means the choice says nothing about it.
    if (c.beltAxis) mEntry.beltAxis = c.beltAxis;
    return true;
  }
  Error(Quote(mName) + " is one of " + NameList(a.choices) + ", not " + Quote(*mValue));
  return false;
}

bool FieldReader::ReadAlias(const Alias& a) {
  switch (a.type) {
    case Alias::NUMBER: {
      if (!NeedValue()) return false;
      auto v = Number(a.names);
      return v && Set(a.field, *v);
    }
    case Alias::FLAG: {
      auto v = FlagValue();
      return v && Set(a.field, *v);
    }
    case Alias::SIGNED: {
      if (!NeedValue()) return false;
      auto v = ParseInt(*mValue);
      if (!v) {
        Error(Quote(mName) + " needs a whole number, not " + Quote(*mValue));
        return false;
      }
      // The record keeps size and sign apart: -3 sets field to 3 and field2 to 1, while 3 sets
      // them to 3 and 0. Both count as given afterwards, so neither can be set again on the line.
      return Set(a.field, std::abs(*v)) && Set(a.field2, *v < 0 ? 1 : 0);
    }
    case Alias::CHOICE: return ReadChoice(a);
  }
  return false;
}

bool FieldReader::ReadRawField(std::string_view field) {
  // The prefix alone decides the syntax: an FLG field may stand without a value, any other needs a
  // number.
  if (field.starts_with("FLG")) {
    auto v = FlagValue();
    return v && Set(field, *v);
  }
  if (!NeedValue()) return false;
  auto v = ParseInt(*mValue);
  if (!v) {
    Error(Quote(mName) + " needs a number, not " + Quote(*mValue));
    return false;
  }
  return Set(field, *v);
}

// Lists what Read would have accepted, in the order it looks. The conditions for merge and attach
// repeat those of ReadOption and must change with them.
void FieldReader::ReportUnknown() {
  std::string known = NameList(std::span<const Alias>(mEntry.spec->aliases));
  auto add = [&](std::string_view w) { known += (known.empty() ? "" : ", ") + std::string(w); };
  if (mEntry.kind() == Kind::BLOCK || mEntry.kind() == Kind::NEEDLE) add("merge");
  if (mEntry.kind() == Kind::NEEDLE) add("attach");
  for (std::string_view field : RawFields(mEntry.kind())) add(field);
  Error(std::string(mEntry.spec->word) + " has no field " + Quote(mName) +
        (known.empty() ? " (it takes none)" : " (fields: " + known + ")"));
}

bool FieldReader::Read(std::string_view token) {
  // Only the first '=' splits the word, so "a=b=c" has the value "b=c". Without one, eq is npos
  // and substr returns the whole word as the name.
  std::size_t eq = token.find('=');
  mName = token.substr(0, eq);
  mValue.reset();
  if (eq != std::string_view::npos) mValue = token.substr(eq + 1);
  if (mName.empty()) {
    Error("field " + Quote(token) + " has no name");
    return false;
  }
  bool taken = false;
  // Options come first, then the kind's aliases, then raw field names; the first match settles the
  // word.
  const bool ok = ReadOption(taken);
  if (taken) return ok;
  for (const Alias& a : mEntry.spec->aliases)
    if (a.name == mName) return ReadAlias(a);
  for (std::string_view field : RawFields(mEntry.kind()))
    if (field == mName) return ReadRawField(field);
  ReportUnknown();
  return false;
}

}  // namespace

// Built on the first call and constant from then on. Entries and FindKind hand out pointers to its
// elements, so nothing may be added or moved later. The order of the Add calls is also the order
// in the messages.
const std::vector<KindSpec>& KindSpecs() {
  static const std::vector<KindSpec> specs = [] {
    std::vector<KindSpec> s;
    s.push_back({"start", Kind::START, 0, {}, {}});
    AddBlockKinds(s);
    AddOtherKinds(s);
    AddMonsterKinds(s);
    return s;
  }();
  return specs;
}

const KindSpec* FindKind(std::string_view word) {
  for (const KindSpec& k : KindSpecs())
    if (k.word == word) return &k;
  return nullptr;
}

std::string KindWords() { return NameList(std::span<const KindSpec>(KindSpecs()), &KindSpec::word); }

// Kind ids, positions and sizes are left out because RecordOf fills them from the object itself.
// The slime start gets an empty list.
std::vector<std::string_view> RawFields(Kind kind) {
  std::vector<std::string_view> fields;
  WithTable(kind, [&](auto table) {
    for (const auto& f : table.FIELDS)
      if (f.source == FieldSource::LEGEND) fields.push_back(f.name);
  });
  return fields;
}

std::optional<Entry> ReadEntry(std::span<const std::string_view> words, int line, Diagnostics& diag) {
  if (words.empty()) {
    diag.Error(line, "legend needs a kind (" + KindWords() + ")");
    return std::nullopt;
  }
  const KindSpec* spec = FindKind(words[0]);
  if (!spec) {
    diag.Error(line, "unknown kind " + Quote(words[0]) + " (kinds: " + KindWords() + ")");
    return std::nullopt;
  }
  Entry e;
  e.spec = spec;
  e.line = line;
  FieldReader reader(e, line, diag);
  bool ok = true;
  // Read stands before `ok` so that && cannot skip it: after one bad word the rest are still read,
  // and all their faults are reported together.
  for (std::size_t i = 1; i < words.size(); ++i) ok = reader.Read(words[i]) && ok;
  if (!ok) return std::nullopt;
  for (auto& [field, v] : reader.Given())
    if (field != "merge" && field != "attach") e.values[field] = v;
  // emplace leaves a field that is already there alone, so a default only fills a gap. This has to
  // come after the given values are copied.
  for (const Assign& d : spec->defaults) e.values.emplace(std::string(d.field), d.value);
  return e;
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
      // Faults in these lines are not shown. A line that fails to read leaves its key out, and a
      // cell using that key is then reported as not in the legend.
      Diagnostics ignored;
      std::vector<std::string_view> words = Words(text);
      if (auto e = ReadEntry(words, 0, ignored)) m.emplace(key, std::move(*e));
    }
    return m;
  }();
  return legend;
}

}  // namespace gw::stage_compiler

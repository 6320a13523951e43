#pragma once
// The words of a stage source's legend: the object kinds, their fields and the named values,
// and reading one legend line into an Entry (what one cell character stands for).
#include <array>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "stage/legend_words.h"
#include "tools/game/stage_source.h"

namespace gw::stage_compiler {

// Collects the faults of one compile, each with its line.
class Diagnostics {
 public:
  void Error(int line, std::string message) { mErrors.push_back({line, std::move(message)}); }
  std::size_t Count() const { return mErrors.size(); }
  std::vector<StageSourceError>& Errors() { return mErrors; }

 private:
  std::vector<StageSourceError> mErrors;
};

enum class Kind { START, BLOCK, NEEDLE, FLAG, MONSTER, TRAP };
enum class Merge { RECT, ROW, COLUMN, NONE };

// A word of a kind's legend line that sets record fields (stage/legend_words.h).
using Alias = LegendWord;

struct KindSpec {
  std::string_view word;
  Kind kind;
  int id;  // BLOCK_TYPE, MONSTER_ID, TRAP_ID, or 1 for the goal flag; -1: given as a field
  std::vector<Alias> aliases;
  std::vector<Assign> defaults;
};

// Every legend word, in the order the messages list them.
const std::vector<KindSpec>& KindSpecs();
const KindSpec* FindKind(std::string_view word);
std::string KindWords();

// The record fields a legend line may set by their own names, in record order.
std::vector<std::string_view> RawFields(Kind kind);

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
  // The kind's id: the word's own, or the one its id field gives ("monster id=3").
  int KindId(std::string_view idField) const { return spec->id >= 0 ? spec->id : Get(idField); }
};

// Reads "KIND [FIELD=VALUE ...]"; nothing (and the faults reported) when it does not read.
std::optional<Entry> ReadEntry(std::span<const std::string_view> words, int line, Diagnostics& diag);

// The legend every source starts with ('#' block, '^' needle, 'S' start, ...).
const std::map<char, Entry>& BuiltinLegend();

}  // namespace gw::stage_compiler

#pragma once
// The words a stage source's legend line gives an object kind ("cannon barrel=slant power=80"):
// each word names record fields (stage/record_fields.h) and how its value sets them. The
// object registries hold each kind's words; the stage compiler reads legend lines with them.
#include <array>
#include <span>
#include <string_view>

namespace gw {

// A value with a name of its own ("slant" for 1).
struct NamedValue {
  std::string_view name;
  int value;
};

// A field set to a value (a kind's default, or part of a choice).
struct Assign {
  std::string_view field;
  int value;
};

// A named value that sets several fields at once ("mount=ceiling").
struct Choice {
  std::string_view name;
  std::array<Assign, 4> sets;
  int count;
  int beltAxis;  // 1 horizontal, 2 vertical, 0 no claim on the belt's shape
};

struct LegendWord {
  enum Type { NUMBER, FLAG, SIGNED, CHOICE } type;
  std::string_view name;
  std::string_view field;   // NUMBER, FLAG: the field; SIGNED: the travel
  std::string_view field2;  // SIGNED: the flag set for a negative travel
  std::span<const NamedValue> names = {};
  std::span<const Choice> choices = {};

  // word=N or word=NAME for a number field.
  static constexpr LegendWord Number(std::string_view name, std::string_view field,
                                     std::span<const NamedValue> names = {}) {
    return {NUMBER, name, field, {}, names, {}};
  }
  // word, word=0 or word=1 for a flag field.
  static constexpr LegendWord Flag(std::string_view name, std::string_view field) {
    return {FLAG, name, field, {}, {}, {}};
  }
  // word=-N or word=N: the travel's size in one field, its sign in a flag.
  static constexpr LegendWord Signed(std::string_view name, std::string_view field, std::string_view flag) {
    return {SIGNED, name, field, flag, {}, {}};
  }
  // word=NAME, one of the choices.
  static constexpr LegendWord Pick(std::string_view name, std::span<const Choice> choices) {
    return {CHOICE, name, {}, {}, {}, choices};
  }
};

// A kind's own legend words and the values its fields take when the line does not give them.
struct LegendSpec {
  std::span<const LegendWord> words;
  std::span<const Assign> defaults;
};

}  // namespace gw

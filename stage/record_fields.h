#pragma once
// One field table per record kind: each field's name, the character of the record that holds
// it and how, the member of the record struct it fills, and where the stage compiler takes it
// from. The room code readers and writers, the stage compiler and the stage tool's listing all
// walk these tables, so a record's layout is written down once.
#include <array>
#include <string_view>

#include "core/obj_type_id.h"
#include "stage/room_code.h"

namespace gw {

enum class FieldCoding {
  NUMBER,        // a plain number 0..99
  SIGNED_POS,    // a position -49..50 (ExNumberMaster::EncodeSignedPos)
  FLAG,          // one bit of the record's flag set
  RANGE_FIRST,   // the tens digit of a range pair, 0..9
  RANGE_SECOND,  // the units digit of a range pair, 0..9
};

// Where the stage compiler takes a field's value from.
enum class FieldSource {
  KIND_ID,  // the legend word's kind (BLOCK_TYPE, MONSTER_ID, TRAP_ID, goal or checkpoint)
  POS_X,    // the object's cell, relative to the object it hangs under
  POS_Y,
  WIDTH,    // the merged cells' size
  HEIGHT,
  LEGEND,   // the legend line (field=value or one of the kind's words)
};

template <class R>
struct RecordField {
  std::string_view name;  // the struct member's name, also the raw legend field
  int slot = 0;           // character of the record; 0 is the kind digit
  FieldCoding coding = FieldCoding::NUMBER;
  FieldSource source = FieldSource::LEGEND;
  int R::*number = nullptr;  // the member, when it is a number
  bool R::*flag = nullptr;   // the member, when it is a flag
  int bit = 0;               // FLAG: bit of the flag set
  std::string_view word;     // a stage source word that sets this flag, if any ("skeleton")

  constexpr int Get(const R& r) const { return number ? r.*number : (r.*flag ? 1 : 0); }
  constexpr void Set(R& r, int v) const {
    if (number) r.*number = v;
    else r.*flag = v != 0;
  }
  // What the stage compiler accepts for the field.
  constexpr int Min() const { return 0; }
  constexpr int Max() const {
    switch (coding) {
      case FieldCoding::FLAG: return 1;
      case FieldCoding::RANGE_FIRST:
      case FieldCoding::RANGE_SECOND: return 9;
      default: return 99;
    }
  }
};

namespace record_fields {

template <class R>
constexpr RecordField<R> Number(std::string_view name, int slot, int R::*m, FieldSource src = FieldSource::LEGEND) {
  return {name, slot, FieldCoding::NUMBER, src, m, nullptr, 0, {}};
}
template <class R>
constexpr RecordField<R> Position(std::string_view name, int slot, int R::*m, FieldSource src) {
  return {name, slot, FieldCoding::SIGNED_POS, src, m, nullptr, 0, {}};
}
template <class R>
constexpr RecordField<R> Flag(std::string_view name, int slot, int bit, bool R::*m, std::string_view word = {},
                              FieldSource src = FieldSource::LEGEND) {
  return {name, slot, FieldCoding::FLAG, src, nullptr, m, bit, word};
}
template <class R>
constexpr RecordField<R> Range(std::string_view name, int slot, bool first, int R::*m) {
  return {name, slot, first ? FieldCoding::RANGE_FIRST : FieldCoding::RANGE_SECOND, FieldSource::LEGEND, m, nullptr, 0, {}};
}
// The six flags of a flag set, the first with its own name.
template <class R>
constexpr std::array<RecordField<R>, 6> FlagSet(int slot, RecordField<R> first, bool R::*f2, bool R::*f3,
                                                bool R::*f4, bool R::*f5, bool R::*f6,
                                                std::string_view name2 = "FLG2_YOYAKU",
                                                std::string_view name3 = "FLG3_YOYAKU",
                                                std::string_view word2 = {}, std::string_view word3 = {}) {
  return {first, Flag(name2, slot, 1, f2, word2), Flag(name3, slot, 2, f3, word3), Flag<R>("FLG4_YOYAKU", slot, 3, f4),
          Flag<R>("FLG5_YOYAKU", slot, 4, f5), Flag<R>("FLG6_YOYAKU", slot, 5, f6)};
}

template <class R, std::size_t A, std::size_t B, std::size_t C>
constexpr std::array<RecordField<R>, A + B + C> Join(const std::array<RecordField<R>, A>& a,
                                                     const std::array<RecordField<R>, B>& b,
                                                     const std::array<RecordField<R>, C>& c) {
  std::array<RecordField<R>, A + B + C> all{};
  std::size_t i = 0;
  for (const auto& f : a) all[i++] = f;
  for (const auto& f : b) all[i++] = f;
  for (const auto& f : c) all[i++] = f;
  return all;
}

}  // namespace record_fields

// RecordTable<R>: KIND (the record's kind digit), LENGTH (characters) and FIELDS (slot order).
template <class R>
struct RecordTable;

template <>
struct RecordTable<SlimeStartRecord> {
  using R = SlimeStartRecord;
  static constexpr ObjTypeId::ID KIND = ObjTypeId::SLIME;
  static constexpr int LENGTH = RoomCode::SLIME_START_LENGTH;
  static constexpr std::array<RecordField<R>, 2> FIELDS = {
      record_fields::Number<R>("RESPAWN_POS_X", 1, &R::RESPAWN_POS_X, FieldSource::POS_X),
      record_fields::Number<R>("RESPAWN_POS_Y", 2, &R::RESPAWN_POS_Y, FieldSource::POS_Y)};
};

template <>
struct RecordTable<BlockRecord> {
  using R = BlockRecord;
  static constexpr ObjTypeId::ID KIND = ObjTypeId::BLOCK;
  static constexpr int LENGTH = RoomCode::BLOCK_LENGTH;
  static constexpr auto FIELDS = record_fields::Join<R>(
      std::array<RecordField<R>, 6>{
          record_fields::Number<R>("BLOCK_TYPE", 1, &R::BLOCK_TYPE, FieldSource::KIND_ID),
          record_fields::Number<R>("SPRITE_INDEX", 2, &R::SPRITE_INDEX),
          record_fields::Position<R>("BASE_POS_X", 3, &R::BASE_POS_X, FieldSource::POS_X),
          record_fields::Position<R>("BASE_POS_Y", 4, &R::BASE_POS_Y, FieldSource::POS_Y),
          record_fields::Number<R>("WIDTH", 5, &R::WIDTH, FieldSource::WIDTH),
          record_fields::Number<R>("HEIGHT", 6, &R::HEIGHT, FieldSource::HEIGHT)},
      record_fields::FlagSet<R>(7, record_fields::Flag<R>("FLG1_SKELETON", 7, 0, &R::FLG1_SKELETON, "skeleton"),
                                &R::FLG2_REVERSE_X, &R::FLG3_REVERSE_Y, &R::FLG4_YOYAKU, &R::FLG5_YOYAKU,
                                &R::FLG6_YOYAKU, "FLG2_REVERSE_X", "FLG3_REVERSE_Y", "reverse-x",
                                "reverse-y"),
      std::array<RecordField<R>, 5>{record_fields::Number<R>("ROOP_TIME", 8, &R::ROOP_TIME),
                                    record_fields::Number<R>("START_RATIO", 9, &R::START_RATIO),
                                    record_fields::Number<R>("OPTION_1", 10, &R::OPTION_1),
                                    record_fields::Number<R>("OPTION_2", 11, &R::OPTION_2),
                                    record_fields::Number<R>("OPTION_3", 12, &R::OPTION_3)});
};

template <>
struct RecordTable<TrapFlagRecord> {
  using R = TrapFlagRecord;
  static constexpr ObjTypeId::ID KIND = ObjTypeId::TRAP_FLAG;
  static constexpr int LENGTH = RoomCode::TRAP_FLAG_LENGTH;
  static constexpr auto FIELDS = record_fields::Join<R>(
      std::array<RecordField<R>, 0>{},
      record_fields::FlagSet<R>(
          1, record_fields::Flag<R>("FLG1_GOAL", 1, 0, &R::FLG1_GOAL, {}, FieldSource::KIND_ID), &R::FLG2_YOYAKU,
          &R::FLG3_YOYAKU, &R::FLG4_YOYAKU, &R::FLG5_YOYAKU, &R::FLG6_YOYAKU),
      std::array<RecordField<R>, 2>{record_fields::Position<R>("POS_X", 2, &R::POS_X, FieldSource::POS_X),
                                    record_fields::Position<R>("POS_Y", 3, &R::POS_Y, FieldSource::POS_Y)});
};

template <>
struct RecordTable<NeedleRecord> {
  using R = NeedleRecord;
  static constexpr ObjTypeId::ID KIND = ObjTypeId::NEEDLE;
  static constexpr int LENGTH = RoomCode::NEEDLE_LENGTH;
  static constexpr std::array<RecordField<R>, 5> FIELDS = {
      record_fields::Number<R>("SPRITE_INDEX", 1, &R::SPRITE_INDEX),
      record_fields::Position<R>("POS_X", 2, &R::POS_X, FieldSource::POS_X),
      record_fields::Position<R>("POS_Y", 3, &R::POS_Y, FieldSource::POS_Y),
      record_fields::Number<R>("WIDTH", 4, &R::WIDTH, FieldSource::WIDTH),
      record_fields::Number<R>("HEIGHT", 5, &R::HEIGHT, FieldSource::HEIGHT)};
};

template <>
struct RecordTable<MonsterRecord> {
  using R = MonsterRecord;
  static constexpr ObjTypeId::ID KIND = ObjTypeId::MONSTER;
  static constexpr int LENGTH = RoomCode::MONSTER_LENGTH;
  static constexpr auto FIELDS = record_fields::Join<R>(
      std::array<RecordField<R>, 7>{
          record_fields::Number<R>("MONSTER_ID", 1, &R::MONSTER_ID, FieldSource::KIND_ID),
          record_fields::Position<R>("BASE_POS_X", 2, &R::BASE_POS_X, FieldSource::POS_X),
          record_fields::Position<R>("BASE_POS_Y", 3, &R::BASE_POS_Y, FieldSource::POS_Y),
          record_fields::Range<R>("MOVE_RANGE_LEFT", 4, true, &R::MOVE_RANGE_LEFT),
          record_fields::Range<R>("MOVE_RANGE_RIGHT", 4, false, &R::MOVE_RANGE_RIGHT),
          record_fields::Range<R>("MOVE_RANGE_TOP", 5, true, &R::MOVE_RANGE_TOP),
          record_fields::Range<R>("MOVE_RANGE_BOTTOM", 5, false, &R::MOVE_RANGE_BOTTOM)},
      record_fields::FlagSet<R>(6, record_fields::Flag<R>("FLG1_LEFT_START", 6, 0, &R::FLG1_LEFT_START),
                                &R::FLG2_YOYAKU, &R::FLG3_YOYAKU, &R::FLG4_YOYAKU, &R::FLG5_YOYAKU, &R::FLG6_YOYAKU),
      std::array<RecordField<R>, 3>{record_fields::Number<R>("OPTION_1", 7, &R::OPTION_1),
                                    record_fields::Number<R>("OPTION_2", 8, &R::OPTION_2),
                                    record_fields::Number<R>("OPTION_3", 9, &R::OPTION_3)});
};

template <>
struct RecordTable<TrapRecord> {
  using R = TrapRecord;
  static constexpr ObjTypeId::ID KIND = ObjTypeId::TRAP;
  static constexpr int LENGTH = RoomCode::TRAP_LENGTH;
  static constexpr auto FIELDS = record_fields::Join<R>(
      std::array<RecordField<R>, 3>{
          record_fields::Number<R>("TRAP_ID", 1, &R::TRAP_ID, FieldSource::KIND_ID),
          record_fields::Position<R>("POS_X", 2, &R::POS_X, FieldSource::POS_X),
          record_fields::Position<R>("POS_Y", 3, &R::POS_Y, FieldSource::POS_Y)},
      record_fields::FlagSet<R>(4, record_fields::Flag<R>("FLG1_LEFT_START", 4, 0, &R::FLG1_LEFT_START),
                                &R::FLG2_YOYAKU, &R::FLG3_YOYAKU, &R::FLG4_YOYAKU, &R::FLG5_YOYAKU, &R::FLG6_YOYAKU),
      std::array<RecordField<R>, 3>{record_fields::Number<R>("OPTION_1", 5, &R::OPTION_1),
                                    record_fields::Number<R>("OPTION_2", 6, &R::OPTION_2),
                                    record_fields::Number<R>("OPTION_3", 7, &R::OPTION_3)});
};

}  // namespace gw

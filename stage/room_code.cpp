#include "stage/room_code.h"

#include <array>
#include <initializer_list>

#include "stage/ex_number_master.h"

namespace gw {
namespace {

using Numbers = std::array<int, RoomCode::MAX_RECORD_LENGTH>;
using EX = ExNumberMaster;

// The kind digit of a record, or the fault that keeps it from having one.
RecordFault KindOf(std::string_view record, int& kind) {
  if (record.empty()) return RecordFault::EMPTY;
  char c = record.front();
  if (c < '0' || c > '9') return RecordFault::NOT_A_KIND;
  kind = c - '0';
  return RoomCode::RecordLength(kind) == 0 ? RecordFault::IGNORED_KIND : RecordFault::NONE;
}

// Decodes the first RecordLength(kind) characters of a record; the kind digit lands in n[0].
RecordFault Decode(std::string_view record, int& kind, Numbers& n) {
  RecordFault fault = KindOf(record, kind);
  if (fault != RecordFault::NONE) return fault;
  int length = RoomCode::RecordLength(kind);
  std::size_t pos = 0;
  for (int i = 0; i < length; ++i) {
    if (pos >= record.size()) return RecordFault::TOO_SHORT;
    n[i] = EX::ReadChar(record, pos);
    if (n[i] == EX::INVALID) return RecordFault::BAD_CHARACTER;
  }
  return RecordFault::NONE;
}

// Decodes a record that must be of the given kind.
bool DecodeKind(std::string_view record, int wantKind, Numbers& n) {
  int kind = 0;
  return Decode(record, kind, n) == RecordFault::NONE && kind == wantKind;
}

int Pos(int n) { return EX::DecodeSignedPos(n); }

SlimeStartRecord ToSlimeStart(const Numbers& n) { return {n[1], n[2]}; }

BlockRecord ToBlock(const Numbers& n) {
  BlockRecord r;
  r.BLOCK_TYPE = n[1];
  r.SPRITE_INDEX = n[2];
  r.BASE_POS_X = Pos(n[3]);
  r.BASE_POS_Y = Pos(n[4]);
  r.WIDTH = n[5];
  r.HEIGHT = n[6];
  auto f = EX::DecodeFlagSet(n[7]);
  r.FLG1_SKELETON = f[0];
  r.FLG2_REVERSE_X = f[1];
  r.FLG3_REVERSE_Y = f[2];
  r.FLG4_YOYAKU = f[3];
  r.FLG5_YOYAKU = f[4];
  r.FLG6_YOYAKU = f[5];
  r.ROOP_TIME = n[8];
  r.START_RATIO = n[9];
  r.OPTION_1 = n[10];
  r.OPTION_2 = n[11];
  r.OPTION_3 = n[12];
  return r;
}

TrapFlagRecord ToTrapFlag(const Numbers& n) {
  TrapFlagRecord r;
  auto f = EX::DecodeFlagSet(n[1]);
  r.FLG1_GOAL = f[0];
  r.FLG2_YOYAKU = f[1];
  r.FLG3_YOYAKU = f[2];
  r.FLG4_YOYAKU = f[3];
  r.FLG5_YOYAKU = f[4];
  r.FLG6_YOYAKU = f[5];
  r.POS_X = Pos(n[2]);
  r.POS_Y = Pos(n[3]);
  return r;
}

NeedleRecord ToNeedle(const Numbers& n) { return {n[1], Pos(n[2]), Pos(n[3]), n[4], n[5]}; }

MonsterRecord ToMonster(const Numbers& n) {
  MonsterRecord r;
  r.MONSTER_ID = n[1];
  r.BASE_POS_X = Pos(n[2]);
  r.BASE_POS_Y = Pos(n[3]);
  r.MOVE_RANGE_LEFT = EX::RangePairFirst(n[4]);
  r.MOVE_RANGE_RIGHT = EX::RangePairSecond(n[4]);
  r.MOVE_RANGE_TOP = EX::RangePairFirst(n[5]);
  r.MOVE_RANGE_BOTTOM = EX::RangePairSecond(n[5]);
  auto f = EX::DecodeFlagSet(n[6]);
  r.FLG1_LEFT_START = f[0];
  r.FLG2_YOYAKU = f[1];
  r.FLG3_YOYAKU = f[2];
  r.FLG4_YOYAKU = f[3];
  r.FLG5_YOYAKU = f[4];
  r.FLG6_YOYAKU = f[5];
  r.OPTION_1 = n[7];
  r.OPTION_2 = n[8];
  r.OPTION_3 = n[9];
  return r;
}

TrapRecord ToTrap(const Numbers& n) {
  TrapRecord r;
  r.TRAP_ID = n[1];
  r.POS_X = Pos(n[2]);
  r.POS_Y = Pos(n[3]);
  auto f = EX::DecodeFlagSet(n[4]);
  r.FLG1_LEFT_START = f[0];
  r.FLG2_YOYAKU = f[1];
  r.FLG3_YOYAKU = f[2];
  r.FLG4_YOYAKU = f[3];
  r.FLG5_YOYAKU = f[4];
  r.FLG6_YOYAKU = f[5];
  r.OPTION_1 = n[5];
  r.OPTION_2 = n[6];
  r.OPTION_3 = n[7];
  return r;
}

// Appends one field per number; the first is the kind.
std::string Write(std::initializer_list<int> numbers) {
  std::string out;
  out.reserve(numbers.size() * 3);
  for (int n : numbers) out += EX::Int2Char(n);
  return out;
}

int SPos(int v) { return EX::EncodeSignedPos(v); }

template <class T, T (*Convert)(const Numbers&)>
std::optional<T> ReadAs(std::string_view record, int kind) {
  Numbers n{};
  if (!DecodeKind(record, kind, n)) return std::nullopt;
  return Convert(n);
}

}  // namespace

int RoomCode::RecordLength(int kind) {
  switch (kind) {
    case ObjTypeId::SLIME: return SLIME_START_LENGTH;
    case ObjTypeId::BLOCK: return BLOCK_LENGTH;
    case ObjTypeId::TRAP_FLAG: return TRAP_FLAG_LENGTH;
    case ObjTypeId::NEEDLE: return NEEDLE_LENGTH;
    case ObjTypeId::MONSTER: return MONSTER_LENGTH;
    case ObjTypeId::TRAP: return TRAP_LENGTH;
    default: return 0;
  }
}

RecordFault CheckRecord(std::string_view record) {
  int kind = 0;
  Numbers n{};
  return Decode(record, kind, n);
}

std::optional<SlimeStartRecord> ReadSlimeStartRecord(std::string_view record) {
  return ReadAs<SlimeStartRecord, ToSlimeStart>(record, ObjTypeId::SLIME);
}
std::optional<BlockRecord> ReadBlockRecord(std::string_view record) {
  return ReadAs<BlockRecord, ToBlock>(record, ObjTypeId::BLOCK);
}
std::optional<TrapFlagRecord> ReadTrapFlagRecord(std::string_view record) {
  return ReadAs<TrapFlagRecord, ToTrapFlag>(record, ObjTypeId::TRAP_FLAG);
}
std::optional<NeedleRecord> ReadNeedleRecord(std::string_view record) {
  return ReadAs<NeedleRecord, ToNeedle>(record, ObjTypeId::NEEDLE);
}
std::optional<MonsterRecord> ReadMonsterRecord(std::string_view record) {
  return ReadAs<MonsterRecord, ToMonster>(record, ObjTypeId::MONSTER);
}
std::optional<TrapRecord> ReadTrapRecord(std::string_view record) {
  return ReadAs<TrapRecord, ToTrap>(record, ObjTypeId::TRAP);
}

std::string WriteSlimeStartRecord(const SlimeStartRecord& r) {
  return Write({ObjTypeId::SLIME, r.RESPAWN_POS_X, r.RESPAWN_POS_Y});
}

std::string WriteBlockRecord(const BlockRecord& r) {
  if (r.BLOCK_TYPE == 0) return {};
  int flags = EX::EncodeFlagSet(
      {r.FLG1_SKELETON, r.FLG2_REVERSE_X, r.FLG3_REVERSE_Y, r.FLG4_YOYAKU, r.FLG5_YOYAKU, r.FLG6_YOYAKU});
  return Write({ObjTypeId::BLOCK, r.BLOCK_TYPE, r.SPRITE_INDEX, SPos(r.BASE_POS_X), SPos(r.BASE_POS_Y), r.WIDTH,
                r.HEIGHT, flags, r.ROOP_TIME, r.START_RATIO, r.OPTION_1, r.OPTION_2, r.OPTION_3});
}

std::string WriteTrapFlagRecord(const TrapFlagRecord& r) {
  int flags = EX::EncodeFlagSet(
      {r.FLG1_GOAL, r.FLG2_YOYAKU, r.FLG3_YOYAKU, r.FLG4_YOYAKU, r.FLG5_YOYAKU, r.FLG6_YOYAKU});
  return Write({ObjTypeId::TRAP_FLAG, flags, SPos(r.POS_X), SPos(r.POS_Y)});
}

std::string WriteNeedleRecord(const NeedleRecord& r) {
  return Write({ObjTypeId::NEEDLE, r.SPRITE_INDEX, SPos(r.POS_X), SPos(r.POS_Y), r.WIDTH, r.HEIGHT});
}

std::string WriteMonsterRecord(const MonsterRecord& r) {
  int flags = EX::EncodeFlagSet(
      {r.FLG1_LEFT_START, r.FLG2_YOYAKU, r.FLG3_YOYAKU, r.FLG4_YOYAKU, r.FLG5_YOYAKU, r.FLG6_YOYAKU});
  return Write({ObjTypeId::MONSTER, r.MONSTER_ID, SPos(r.BASE_POS_X), SPos(r.BASE_POS_Y),
                EX::EncodeRangePair(r.MOVE_RANGE_LEFT, r.MOVE_RANGE_RIGHT),
                EX::EncodeRangePair(r.MOVE_RANGE_TOP, r.MOVE_RANGE_BOTTOM), flags, r.OPTION_1, r.OPTION_2,
                r.OPTION_3});
}

std::string WriteTrapRecord(const TrapRecord& r) {
  int flags = EX::EncodeFlagSet(
      {r.FLG1_LEFT_START, r.FLG2_YOYAKU, r.FLG3_YOYAKU, r.FLG4_YOYAKU, r.FLG5_YOYAKU, r.FLG6_YOYAKU});
  return Write({ObjTypeId::TRAP, r.TRAP_ID, SPos(r.POS_X), SPos(r.POS_Y), flags, r.OPTION_1, r.OPTION_2,
                r.OPTION_3});
}

namespace {

// Reads one record and hands it on; returns whether it was read.
bool VisitRecord(std::string_view record, RoomRecordPlace place, bool& anchorSeen, RoomRecordVisitor& v) {
  int kind = 0;
  Numbers n{};
  RecordFault fault = Decode(record, kind, n);
  if (fault != RecordFault::NONE) {
    v.OnSkipped(fault, place);
    return false;
  }
  if (kind == ObjTypeId::SLIME) {
    v.OnSlimeStart(ToSlimeStart(n), place);
    return true;
  }
  place.role = anchorSeen ? RecordRole::ATTACHED : RecordRole::ANCHOR;
  anchorSeen = true;
  switch (kind) {
    case ObjTypeId::BLOCK: v.OnBlock(ToBlock(n), place); break;
    case ObjTypeId::TRAP_FLAG: v.OnTrapFlag(ToTrapFlag(n), place); break;
    case ObjTypeId::NEEDLE: v.OnNeedle(ToNeedle(n), place); break;
    case ObjTypeId::MONSTER: v.OnMonster(ToMonster(n), place); break;
    case ObjTypeId::TRAP: v.OnTrap(ToTrap(n), place); break;
    default: break;  // Decode lets no other kind through
  }
  return true;
}

}  // namespace

RoomWalkResult ForEachRoomRecord(std::string_view code, RoomRecordVisitor& visitor) {
  if (code.empty()) code = RoomCode::EMPTY_ROOM;
  RoomWalkResult result;
  int group = 0;
  std::size_t groupStart = 0;
  while (groupStart <= code.size()) {
    std::size_t groupEnd = code.find(' ', groupStart);
    if (groupEnd == std::string_view::npos) groupEnd = code.size();
    std::string_view groupText = code.substr(groupStart, groupEnd - groupStart);
    bool anchorSeen = false;
    std::size_t recStart = 0;
    while (recStart <= groupText.size()) {
      std::size_t recEnd = groupText.find(',', recStart);
      if (recEnd == std::string_view::npos) recEnd = groupText.size();
      std::string_view record = groupText.substr(recStart, recEnd - recStart);
      if (!record.empty()) {
        RoomRecordPlace place{group, RecordRole::NONE, record};
        if (VisitRecord(record, place, anchorSeen, visitor)) ++result.read;
        else ++result.skipped;
      }
      recStart = recEnd + 1;
    }
    ++group;
    groupStart = groupEnd + 1;
  }
  return result;
}

RoomCodeWriter::RoomCodeWriter(int respawnX, int respawnY)
    : mCode(WriteSlimeStartRecord({respawnX, respawnY})) {}

void RoomCodeWriter::AddGroup(std::string_view anchorRecord) {
  mGroupOpen = !anchorRecord.empty();
  if (!mGroupOpen) return;
  mCode += ' ';
  mCode += anchorRecord;
}

void RoomCodeWriter::AddAttached(std::string_view record) {
  if (record.empty()) return;
  mCode += mGroupOpen ? ',' : ' ';
  mCode += record;
  mGroupOpen = true;
}

}  // namespace gw

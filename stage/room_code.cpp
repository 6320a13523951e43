/*
 * Turns room code text into record structs and back. Reading goes through Decode, which makes one
 * number per character, and then FromNumbers, which spreads those numbers over a struct as its
 * RecordTable says; the single-record readers and the room walk share both steps. Write runs the
 * same tables the other way, so a change of layout belongs in the table and the record length, not
 * here. RoomCodeWriter joins finished records with the separators that ForEachRoomRecord splits
 * at.
 */
#include "stage/room_code.h"

#include <array>

#include "stage/ex_number_master.h"
#include "stage/record_fields.h"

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
  // The length counts characters while pos counts bytes, and ReadChar moves pos past what it read,
  // so a multi-byte character still fills one entry. Entries past the length keep what the caller
  // put there.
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

// A record struct from its decoded numbers, field by field as its table says.
template <class R>
R FromNumbers(const Numbers& n) {
  R r;
  for (const RecordField<R>& f : RecordTable<R>::FIELDS) {
    // Fields may share a slot and then take their parts of the same number: 37 in a monster's slot
    // 4 gives MOVE_RANGE_LEFT 3 and MOVE_RANGE_RIGHT 7.
    const int v = n[f.slot];
    switch (f.coding) {
      case FieldCoding::NUMBER: f.Set(r, v); break;
      case FieldCoding::SIGNED_POS: f.Set(r, EX::DecodeSignedPos(v)); break;
      case FieldCoding::FLAG: f.Set(r, EX::DecodeFlagSet(v)[f.bit]); break;
      case FieldCoding::RANGE_FIRST: f.Set(r, EX::RangePairFirst(v)); break;
      case FieldCoding::RANGE_SECOND: f.Set(r, EX::RangePairSecond(v)); break;
    }
  }
  return r;
}

SlimeStartRecord ToSlimeStart(const Numbers& n) { return FromNumbers<SlimeStartRecord>(n); }
BlockRecord ToBlock(const Numbers& n) { return FromNumbers<BlockRecord>(n); }
TrapFlagRecord ToTrapFlag(const Numbers& n) { return FromNumbers<TrapFlagRecord>(n); }
NeedleRecord ToNeedle(const Numbers& n) { return FromNumbers<NeedleRecord>(n); }
MonsterRecord ToMonster(const Numbers& n) { return FromNumbers<MonsterRecord>(n); }
TrapRecord ToTrap(const Numbers& n) { return FromNumbers<TrapRecord>(n); }

// A record's text: the kind digit, then one character per slot as the table encodes it.
template <class R>
std::string Write(const R& r) {
  using Table = RecordTable<R>;
  std::array<int, Table::LENGTH> n{};
  // Flags and range halves wait here because several fields make up one character, which can be
  // encoded only once the field loop has seen them.
  std::array<std::array<bool, 6>, Table::LENGTH> flags{};
  std::array<std::array<int, 2>, Table::LENGTH> ranges{};
  // A slot that no field names stays at NUMBER, the enum's zero value, and is written as 0.
  std::array<FieldCoding, Table::LENGTH> coding{};
  n[0] = Table::KIND;
  for (const RecordField<R>& f : Table::FIELDS) {
    const int v = f.Get(r);
    coding[f.slot] = f.coding;
    switch (f.coding) {
      case FieldCoding::NUMBER: n[f.slot] = v; break;
      case FieldCoding::SIGNED_POS: n[f.slot] = EX::EncodeSignedPos(v); break;
      case FieldCoding::FLAG: flags[f.slot][f.bit] = v != 0; break;
      case FieldCoding::RANGE_FIRST: ranges[f.slot][0] = v; break;
      case FieldCoding::RANGE_SECOND: ranges[f.slot][1] = v; break;
    }
  }
  std::string out;
  out.reserve(Table::LENGTH * 3);
  for (int i = 0; i < Table::LENGTH; ++i) {
    // Fields sharing a slot overwrite each other's coding, so they must be of one family: flags
    // together, or the two range halves.
    if (i > 0 && coding[i] == FieldCoding::FLAG) n[i] = EX::EncodeFlagSet(flags[i]);
    if (i > 0 && (coding[i] == FieldCoding::RANGE_FIRST || coding[i] == FieldCoding::RANGE_SECOND))
      n[i] = EX::EncodeRangePair(ranges[i][0], ranges[i][1]);
    out += EX::Int2Char(n[i]);
  }
  return out;
}

template <class T, T (*Convert)(const Numbers&)>
std::optional<T> ReadAs(std::string_view record, int kind) {
  Numbers n{};
  if (!DecodeKind(record, kind, n)) return std::nullopt;
  return Convert(n);
}

}  // namespace

// The 0 for other kinds is what KindOf turns into IGNORED_KIND. A new kind needs a case here and
// in VisitRecord, or its records are skipped, or read without reaching a hook.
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

// Uses the same Decode as the readers and the walk, so a record passes here exactly when the walk
// would not report it to OnSkipped for a fault.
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

std::string WriteSlimeStartRecord(const SlimeStartRecord& r) { return Write(r); }
// The empty text makes RoomCodeWriter::AddGroup leave no group open.
std::string WriteBlockRecord(const BlockRecord& r) { return r.BLOCK_TYPE == 0 ? std::string() : Write(r); }
std::string WriteTrapFlagRecord(const TrapFlagRecord& r) { return Write(r); }
std::string WriteNeedleRecord(const NeedleRecord& r) { return Write(r); }
std::string WriteMonsterRecord(const MonsterRecord& r) { return Write(r); }
std::string WriteTrapRecord(const TrapRecord& r) { return Write(r); }

namespace {

// Reads one record and hands it on; returns whether it was read.
bool VisitRecord(std::string_view record, RoomRecordPlace place, bool& anchorSeen, RoomRecordVisitor& v) {
  int kind = 0;
  Numbers n{};
  RecordFault fault = Decode(record, kind, n);
  if (fault != RecordFault::NONE) {
    // The role is still NONE and anchorSeen is untouched, so a faulty first record does not take
    // the anchor's place: in "2,402121" the needle becomes the anchor.
    v.OnSkipped(fault, place);
    return false;
  }
  // Returning before the role is set keeps a slime start from claiming the anchor, whatever its
  // position in the group.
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
  // With <=, a trailing space gives one last empty piece, and the step to groupEnd + 1 then ends
  // the loop. The record loop below does the same with commas.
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
    // Empty pieces count too: in "111  402121", with two spaces, the needle is in group 2.
    ++group;
    groupStart = groupEnd + 1;
  }
  return result;
}

// The code starts with a record, so later ones can put a separator in front. No group is open yet,
// so an attached record added first does not join the slime start.
RoomCodeWriter::RoomCodeWriter(int respawnX, int respawnY)
    : mCode(WriteSlimeStartRecord({respawnX, respawnY})) {}

void RoomCodeWriter::AddGroup(std::string_view anchorRecord) {
  // An empty anchor also closes the previous group; otherwise the attached records that follow
  // would hang under the previous object.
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

#pragma once
// Room codes: one short text per room listing the slime start and the room's objects.
//
//   "111 21000e1000000,402121 5157n01000 61690000 31c1"
//
// The code splits at spaces into groups and every group at commas into records; empty records
// are skipped. A record is a run of characters of the number alphabet (ExNumberMaster), the
// first being the kind digit (ObjTypeId): 1 slime start, 2 block, 3 flag, 4 needle, 5 monster,
// 6 star trap; kinds 0, 7, 8 and 9 are ignored. In each group the first record that makes an
// object is the anchor and stands in the room; every later object record of the group is
// attached to the anchor, its position relative to the anchor's origin. A slime start never
// anchors. An empty code stands for "111".
//
// Record lengths are counted in characters (code points). A record that is too short, whose
// first character is not a decimal digit, or that holds a character outside the alphabet within
// its length is skipped, and the rest of the room is kept. Characters past a record's length
// are ignored, whatever they are: "1110" reads as the slime start (1, 1).
//
// Reading is allocation-free: views in, plain structs out. Writing builds strings.
#include <optional>
#include <string>
#include <string_view>

#include "core/obj_type_id.h"

namespace gw {

// --- records, one struct per kind; field names follow the objects they set up ---

// Kind 1, 3 characters.
struct SlimeStartRecord {
  int RESPAWN_POS_X = 1;
  int RESPAWN_POS_Y = 1;
  bool operator==(const SlimeStartRecord&) const = default;
};

// Kind 2, 13 characters.
struct BlockRecord {
  int BLOCK_TYPE = 0;    // BlockTypeId, 1..8; a ZERO block writes nothing
  int SPRITE_INDEX = 0;  // into the block sprite sheet
  int BASE_POS_X = 0;    // signed position
  int BASE_POS_Y = 0;    // signed position
  int WIDTH = 0;         // units
  int HEIGHT = 0;        // units
  bool FLG1_SKELETON = false;
  bool FLG2_REVERSE_X = false;
  bool FLG3_REVERSE_Y = false;
  bool FLG4_YOYAKU = false;
  bool FLG5_YOYAKU = false;
  bool FLG6_YOYAKU = false;
  int ROOP_TIME = 0;
  int START_RATIO = 0;
  int OPTION_1 = 0;
  int OPTION_2 = 0;
  int OPTION_3 = 0;
  bool operator==(const BlockRecord&) const = default;
};

// Kind 3, 4 characters. FLAG_ON is not stored; reading a flag record lowers the flag.
struct TrapFlagRecord {
  bool FLG1_GOAL = false;  // false = checkpoint
  bool FLG2_YOYAKU = false;
  bool FLG3_YOYAKU = false;
  bool FLG4_YOYAKU = false;
  bool FLG5_YOYAKU = false;
  bool FLG6_YOYAKU = false;
  int POS_X = 0;  // signed position
  int POS_Y = 0;  // signed position
  bool operator==(const TrapFlagRecord&) const = default;
};

// Kind 4, 6 characters.
struct NeedleRecord {
  int SPRITE_INDEX = 0;  // main picture; the accent picture is SPRITE_INDEX + 10
  int POS_X = 0;         // signed position
  int POS_Y = 0;         // signed position
  int WIDTH = 0;
  int HEIGHT = 0;
  bool operator==(const NeedleRecord&) const = default;
};

// Kind 5, 10 characters. The writer keeps only the last digit of each range's absolute value.
struct MonsterRecord {
  int MONSTER_ID = 0;  // MonsterId, 1..5
  int BASE_POS_X = 0;  // signed position
  int BASE_POS_Y = 0;  // signed position
  int MOVE_RANGE_LEFT = 0;
  int MOVE_RANGE_RIGHT = 0;
  int MOVE_RANGE_TOP = 0;
  int MOVE_RANGE_BOTTOM = 0;
  bool FLG1_LEFT_START = false;
  bool FLG2_YOYAKU = false;
  bool FLG3_YOYAKU = false;
  bool FLG4_YOYAKU = false;
  bool FLG5_YOYAKU = false;
  bool FLG6_YOYAKU = false;
  int OPTION_1 = 0;
  int OPTION_2 = 0;
  int OPTION_3 = 0;
  bool operator==(const MonsterRecord&) const = default;
};

// Kind 6, 8 characters.
struct TrapRecord {
  int TRAP_ID = 0;  // TrapId; 1 is the star
  int POS_X = 0;    // signed position
  int POS_Y = 0;    // signed position
  bool FLG1_LEFT_START = false;
  bool FLG2_YOYAKU = false;
  bool FLG3_YOYAKU = false;
  bool FLG4_YOYAKU = false;
  bool FLG5_YOYAKU = false;
  bool FLG6_YOYAKU = false;
  int OPTION_1 = 0;
  int OPTION_2 = 0;
  int OPTION_3 = 0;
  bool operator==(const TrapRecord&) const = default;
};

struct RoomCode {
  static constexpr std::string_view EMPTY_ROOM = "111";
  static constexpr int SLIME_START_LENGTH = 3;
  static constexpr int BLOCK_LENGTH = 13;
  static constexpr int TRAP_FLAG_LENGTH = 4;
  static constexpr int NEEDLE_LENGTH = 6;
  static constexpr int MONSTER_LENGTH = 10;
  static constexpr int TRAP_LENGTH = 8;
  static constexpr int MAX_RECORD_LENGTH = BLOCK_LENGTH;

  // Characters in a record of the kind, 0 for a kind without records.
  static int RecordLength(int kind);
};

// Why a record was not read.
enum class RecordFault {
  NONE,
  EMPTY,          // nothing between the separators
  NOT_A_KIND,     // first character is not a decimal digit
  IGNORED_KIND,   // kind 0, 7, 8 or 9
  WRONG_KIND,     // a reader was given a record of another kind
  TOO_SHORT,      // fewer characters than the kind's length
  BAD_CHARACTER,  // a character within the length is not in the alphabet (or not UTF-8)
};

// Checks one record's text without reading it into a struct.
RecordFault CheckRecord(std::string_view record);

// --- readers: one record's text (as found between separators) to a struct, nothing when the
// record is of another kind or malformed ---
std::optional<SlimeStartRecord> ReadSlimeStartRecord(std::string_view record);
std::optional<BlockRecord> ReadBlockRecord(std::string_view record);
std::optional<TrapFlagRecord> ReadTrapFlagRecord(std::string_view record);
std::optional<NeedleRecord> ReadNeedleRecord(std::string_view record);
std::optional<MonsterRecord> ReadMonsterRecord(std::string_view record);
std::optional<TrapRecord> ReadTrapRecord(std::string_view record);

// --- writers: a struct to its record. Numbers outside what a field can hold come out as "0"
// (plain numbers outside 0..99, positions outside -49..50 may not come back as written). ---
std::string WriteSlimeStartRecord(const SlimeStartRecord& r);
std::string WriteBlockRecord(const BlockRecord& r);  // empty when BLOCK_TYPE is 0
std::string WriteTrapFlagRecord(const TrapFlagRecord& r);
std::string WriteNeedleRecord(const NeedleRecord& r);
std::string WriteMonsterRecord(const MonsterRecord& r);
std::string WriteTrapRecord(const TrapRecord& r);

// --- walking a room code ---

enum class RecordRole {
  NONE,      // a slime start, or a skipped record
  ANCHOR,    // the group's first object: it stands in the room
  ATTACHED,  // a later object of the group: it hangs under the group's anchor
};

struct RoomRecordPlace {
  int group = 0;           // index of the space-separated piece of the code, from 0
  RecordRole role = RecordRole::NONE;
  std::string_view text;   // the record as it stands in the code (views the walked code)
};

// Receives the records of a room in code order. Every hook does nothing by default.
class RoomRecordVisitor {
 public:
  virtual ~RoomRecordVisitor() = default;
  virtual void OnSlimeStart(const SlimeStartRecord&, const RoomRecordPlace&) {}
  virtual void OnBlock(const BlockRecord&, const RoomRecordPlace&) {}
  virtual void OnTrapFlag(const TrapFlagRecord&, const RoomRecordPlace&) {}
  virtual void OnNeedle(const NeedleRecord&, const RoomRecordPlace&) {}
  virtual void OnMonster(const MonsterRecord&, const RoomRecordPlace&) {}
  virtual void OnTrap(const TrapRecord&, const RoomRecordPlace&) {}
  // A record that was not read (empty records between separators are not reported).
  virtual void OnSkipped(RecordFault, const RoomRecordPlace&) {}
};

struct RoomWalkResult {
  int read = 0;     // records handed to a hook other than OnSkipped
  int skipped = 0;  // records handed to OnSkipped
};

// Reads every record of a room code, in order, without allocating. An empty code is walked as
// "111". The views in RoomRecordPlace point into `code` (or a static text for the empty code).
RoomWalkResult ForEachRoomRecord(std::string_view code, RoomRecordVisitor& visitor);

// Builds a room code: the slime start first, then one group per object that stands in the
// room, each followed by the records of the objects attached to it. Empty records are left out.
// An attached record given while no group is open (its anchor wrote nothing) opens a group of
// its own, so it never lands under some other object's anchor.
class RoomCodeWriter {
 public:
  RoomCodeWriter(int respawnX, int respawnY);
  // Starts a new group with the record of an object standing in the room.
  void AddGroup(std::string_view anchorRecord);
  // Adds the record of an object attached to the current group's anchor.
  void AddAttached(std::string_view record);
  const std::string& Code() const { return mCode; }

 private:
  std::string mCode;
  bool mGroupOpen = false;
};

}  // namespace gw

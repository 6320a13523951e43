/*
 * Compiles one room of a stage source, its character grid and its placed objects, into a room
 * code. Cells are looked up in the legends first; blocks are then merged into rectangles, and
 * needles after them, because a needle is tied to the block it stands on by that block's index.
 * The other kinds are collected one by one, the result is checked, and the records are written.
 * Objects are also noted in a list for the rules that span the stage. A fault found in the lookup
 * or the checks ends the room without a code.
 */
#include "tools/game/stage_compiler/room.h"

#include <array>
#include <utility>

#include "objects/block_type_id.h"
#include "stage/record_fields.h"
#include "stage/room_code.h"
#include "stage/stage_data.h"
#include "tools/game/stage_compiler/text.h"

namespace gw::stage_compiler {
namespace {

// Which neighbour of a needle cell it stands on.
enum class Base { NONE, BELOW, ABOVE, LEFT, RIGHT };

// The numbers are those of kNeedleNames in legend.cpp: 0, 4 and 9 are up, short-up and big-up,
// which stand on the cell below. The ball, 8, has no base.
Base NeedleBase(int sprite) {
  switch (sprite) {
    case 0: case 4: case 9: return Base::BELOW;
    case 1: case 5: return Base::ABOVE;
    case 2: case 6: return Base::RIGHT;  // pointing left, mounted on the cell to its right
    case 3: case 7: return Base::LEFT;
    default: return Base::NONE;
  }
}

// One object of a room once the grid is read.
struct Obj {
  // Points into one of the legends, which must stay unchanged while the room compiles.
  const Entry* entry;
  char key;
  // The lower left cell and the size in cells, with y counted upwards.
  int x, y, w, h;
  int line;
  // An index into mBlocks, or -1 for a free needle; mBlocks must keep its order once this is set.
  int anchor = -1;  // needles: the block whose group holds them
};

// A record of the object, its fields taken as the record's table says; (dx, dy) is the origin
// of the object it hangs under.
template <class R>
R RecordOf(const Obj& o, int dx, int dy) {
  // A needle at (5, 4) on a block at (3, 3) is written as (2, 1); an object that hangs under
  // nothing passes 0, 0. Legend fields the entry does not give are written as 0.
  R r;
  for (const RecordField<R>& f : RecordTable<R>::FIELDS) {
    switch (f.source) {
      case FieldSource::KIND_ID: f.Set(r, o.entry->KindId(f.name)); break;
      case FieldSource::POS_X: f.Set(r, o.x - dx); break;
      case FieldSource::POS_Y: f.Set(r, o.y - dy); break;
      case FieldSource::WIDTH: f.Set(r, o.w); break;
      case FieldSource::HEIGHT: f.Set(r, o.h); break;
      case FieldSource::LEGEND: f.Set(r, o.entry->Get(f.name)); break;
    }
  }
  return r;
}

class RoomCompiler {
 public:
  // Serves a single Compile call: the lists start empty and are not cleared. The arguments are
  // held by reference and must outlive the object.
  RoomCompiler(const RoomBuild& room, const std::map<char, Entry>& stageLegend, Diagnostics& diag)
      : mRoom(room), mStageLegend(stageLegend), mDiag(diag) {}

  std::optional<std::string> Compile(std::vector<Seen>& seen);

 private:
  void Error(int line, std::string message) { mDiag.Error(line, std::move(message)); }
  const Entry* Lookup(char key) const;
  bool ReadGrid();
  void ReadPlaced();
  template <class Same>
  void MergeCells(Kind kind, Same same, std::vector<Obj>& out);
  int BlockAt(int x, int y) const;
  int BaseOf(const Entry* e, int x, int y) const;
  void AttachPlacedNeedle(const Entry* e, const Place& p);
  void CollectSingles();
  std::vector<Obj>* ListOf(Kind k);
  void Check();
  std::string WriteRecords() const;
  void NoteSeen(std::vector<Seen>& seen) const;

  const RoomBuild& mRoom;
  const std::map<char, Entry>& mStageLegend;
  Diagnostics& mDiag;
  // cells[y][x], y = 0 at the bottom.
  std::array<std::array<const Entry*, kRoomW>, kRoomH> mCells{};
  // Kept beside the entries because cells merge by character: two keys bound to the same words
  // still make separate objects.
  std::array<std::array<char, kRoomW>, kRoomH> mKeys{};
  // The source line of each grid row, indexed by y like the cells.
  std::array<int, kRoomH> mRowLine{};
  std::vector<std::pair<const Entry*, const Place*>> mPlaced;
  std::vector<Obj> mBlocks, mNeedles, mStarts, mFlags, mMonsters, mTraps;
};

// The room's legend overrides the stage's, and both override the built-in one.
const Entry* RoomCompiler::Lookup(char key) const {
  if (auto it = mRoom.legend.find(key); it != mRoom.legend.end()) return &it->second;
  if (auto it = mStageLegend.find(key); it != mStageLegend.end()) return &it->second;
  const auto& builtin = BuiltinLegend();
  if (auto it = builtin.find(key); it != builtin.end()) return &it->second;
  return nullptr;
}

// Looks every cell up; false when the rows themselves are faulty (reported when read).
bool RoomCompiler::ReadGrid() {
  if (mRoom.rows.size() != static_cast<std::size_t>(kRoomH)) {
    Error(mRoom.line, "room " + std::to_string(mRoom.areaX) + " " + std::to_string(mRoom.areaY) + " has " +
                          std::to_string(mRoom.rows.size()) + " rows, a room is 15 high");
    return false;
  }
  for (const Row& r : mRoom.rows)
    if (r.text.empty()) return false;
  for (int r = 0; r < kRoomH; ++r) {
    // The first source row is the top of the room, so with 15 rows r = 0 becomes y = 14.
    const int y = kRoomH - 1 - r;
    mRowLine[y] = mRoom.rows[r].line;
    for (int x = 0; x < kRoomW; ++x) {
      // Relies on every row that is not empty holding at least kRoomW characters.
      char c = mRoom.rows[r].text[x];
      mKeys[y][x] = c;
      // '.' is skipped before the lookup, so binding it in a legend has no effect on the grid.
      if (c == '.') continue;
      mCells[y][x] = Lookup(c);
      // The loop goes on after an unknown cell so that all of them are reported; Compile stops
      // later, on the error count.
      if (!mCells[y][x])
        Error(mRoom.rows[r].line, "cell " + Quote(std::string_view(&c, 1)) + " at column " + std::to_string(x + 1) +
                                      " is not in the legend");
    }
  }
  return true;
}

void RoomCompiler::ReadPlaced() {
  for (const Place& p : mRoom.places) {
    const Entry* e = Lookup(p.key);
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
    mPlaced.push_back({e, &p});
  }
}

// Merges the cells of one kind into rectangles: bottom row first, left to right; from each
// unclaimed cell take the run to the right, then grow it upwards while the whole run above
// matches. `same` says whether a cell may join the rectangle started at (x0, y0).
template <class Same>
void RoomCompiler::MergeCells(Kind kind, Same same, std::vector<Obj>& out) {
  // Cells already taken are marked here, so each matching cell ends up in exactly one rectangle.
  std::array<std::array<bool, kRoomW>, kRoomH> claimed{};
  for (int y = 0; y < kRoomH; ++y)
    for (int x = 0; x < kRoomW; ++x) {
      const Entry* e = mCells[y][x];
      if (!e || e->kind() != kind || claimed[y][x]) continue;
      auto joins = [&](int cx, int cy) {
        return !claimed[cy][cx] && mKeys[cy][cx] == mKeys[y][x] && same(x, y, cx, cy);
      };
      int w = 1, h = 1;
      // ROW grows only sideways and COLUMN only upwards, its width staying 1; NONE keeps single
      // cells.
      if (e->merge == Merge::RECT || e->merge == Merge::ROW)
        while (x + w < kRoomW && joins(x + w, y)) ++w;
      if (e->merge == Merge::RECT || e->merge == Merge::COLUMN) {
        // A row joins whole or not at all. With "##." above "###", the lower row gives a 3 x 1
        // rectangle; the upper row fails at its third cell and becomes a 2 x 1 one of its own.
        while (y + h < kRoomH) {
          bool all = true;
          for (int i = 0; i < w && all; ++i) all = joins(x + i, y + h);
          if (!all) break;
          ++h;
        }
      }
      for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) claimed[y + j][x + i] = true;
      // Messages name the line of the rectangle's bottom row.
      out.push_back({e, mKeys[y][x], x, y, w, h, mRowLine[y]});
    }
}

// Where blocks overlap the first in the list wins, so grid blocks come before placed ones.
// Coordinates outside the room are allowed, since they are only compared and index nothing.
int RoomCompiler::BlockAt(int x, int y) const {
  for (std::size_t i = 0; i < mBlocks.size(); ++i) {
    const Obj& b = mBlocks[i];
    if (x >= b.x && x < b.x + b.w && y >= b.y && y < b.y + b.h) return static_cast<int>(i);
  }
  return -1;
}

// The block a needle cell stands on, or -1.
int RoomCompiler::BaseOf(const Entry* e, int x, int y) const {
  // Searches mBlocks, so it gives the right answer only after all blocks, placed ones included,
  // have been added.
  if (!e->attach) return -1;
  switch (NeedleBase(e->Get("SPRITE_INDEX"))) {
    case Base::BELOW: return BlockAt(x, y - 1);
    case Base::ABOVE: return BlockAt(x, y + 1);
    case Base::LEFT: return BlockAt(x - 1, y);
    case Base::RIGHT: return BlockAt(x + 1, y);
    case Base::NONE: return -1;
  }
  return -1;
}

// A placed needle is attached only when every cell of its base edge lies on the same block.
void RoomCompiler::AttachPlacedNeedle(const Entry* e, const Place& p) {
  Obj n{e, p.key, p.x, p.y, p.w, p.h, p.line};
  // -2 means no cell has been looked at yet, -1 that the cells share no block.
  int anchor = -2;
  auto consider = [&](int x, int y) {
    int b = BaseOf(e, x, y);
    // Bases 3, 3 keep 3; bases 3, 4 give -1, and from there no later cell can bring a block back.
    anchor = (anchor == -2 || anchor == b) ? b : -1;
  };
  Base base = e->attach ? NeedleBase(e->Get("SPRITE_INDEX")) : Base::NONE;
  if (base == Base::BELOW || base == Base::ABOVE) {
    // The edge that touches the base is the bottom row when the block is below and the top row
    // when it is above.
    for (int i = 0; i < n.w; ++i) consider(n.x + i, base == Base::BELOW ? n.y : n.y + n.h - 1);
  } else if (base == Base::LEFT || base == Base::RIGHT) {
    for (int j = 0; j < n.h; ++j) consider(base == Base::LEFT ? n.x : n.x + n.w - 1, n.y + j);
  }
  // A needle without a base side never calls `consider`; its -2 becomes -1 here, a free needle.
  n.anchor = anchor < 0 ? -1 : anchor;
  mNeedles.push_back(n);
}

// Null for blocks and needles, which are merged elsewhere; CollectSingles skips them by it.
std::vector<Obj>* RoomCompiler::ListOf(Kind k) {
  switch (k) {
    case Kind::START: return &mStarts;
    case Kind::FLAG: return &mFlags;
    case Kind::MONSTER: return &mMonsters;
    case Kind::TRAP: return &mTraps;
    default: return nullptr;
  }
}

// Single-cell objects in grid order, then the placed ones.
void RoomCompiler::CollectSingles() {
  for (int y = 0; y < kRoomH; ++y)
    for (int x = 0; x < kRoomW; ++x)
      if (const Entry* e = mCells[y][x]; e && ListOf(e->kind()))
        ListOf(e->kind())->push_back({e, mKeys[y][x], x, y, 1, 1, mRowLine[y]});
  for (auto [e, p] : mPlaced)
    if (ListOf(e->kind())) ListOf(e->kind())->push_back({e, p->key, p->x, p->y, 1, 1, p->line});
}

void RoomCompiler::Check() {
  if (mStarts.size() > 1) {
    Error(mStarts[1].line, "a second slime start " + At(mStarts[1].x, mStarts[1].y) + "; the first is at " +
                               At(mStarts[0].x, mStarts[0].y) + " (line " + std::to_string(mStarts[0].line) + ")");
  }
  for (const Obj& b : mBlocks) {
    // Belts whose legend entry gives no axis are not checked.
    if (b.entry->spec->id != BlockTypeId::CONVEYOR_BELT || !b.entry->beltAxis) continue;
    // Axis 2 stands for up and down. A square belt counts as sideways, so a 1 x 1 belt with axis 2
    // is reported.
    const bool vertical = b.w < b.h;
    if (vertical != (b.entry->beltAxis == 2)) {
      Error(b.line, "belt " + Quote(std::string_view(&b.key, 1)) + " at " + At(b.x, b.y) + " is " +
                        std::to_string(b.w) + " x " + std::to_string(b.h) + ", so it runs " +
                        (vertical ? "up and down" : "sideways") + "; its dir (legend line " +
                        std::to_string(b.entry->line) + ") says otherwise");
    }
  }
  for (const Obj& n : mNeedles) {
    if (n.anchor < 0) continue;
    const Obj& b = mBlocks[n.anchor];
    // An attached needle is written relative to its block, so it is this offset, not the position
    // in the room, that must fit the range.
    int rx = n.x - b.x, ry = n.y - b.y;
    if (rx < kPosMin || rx > kPosMax || ry < kPosMin || ry > kPosMax)
      Error(n.line, "needle at " + At(n.x, n.y) + " lies too far from its block at " + At(b.x, b.y));
  }
}

// Blocks, each with the needles attached to it; free needles; flags; monsters; star traps.
std::string RoomCompiler::WriteRecords() const {
  // A room without a start is written with the start at (1, 1).
  const Obj* start = mStarts.empty() ? nullptr : &mStarts[0];
  RoomCodeWriter writer(start ? start->x : 1, start ? start->y : 1);
  for (std::size_t i = 0; i < mBlocks.size(); ++i) {
    const Obj& b = mBlocks[i];
    // AddAttached names no block, so a block's needles have to follow its own AddGroup before the
    // next block is added.
    writer.AddGroup(WriteBlockRecord(RecordOf<BlockRecord>(b, 0, 0)));
    for (const Obj& n : mNeedles)
      if (n.anchor == static_cast<int>(i)) writer.AddAttached(WriteNeedleRecord(RecordOf<NeedleRecord>(n, b.x, b.y)));
  }
  for (const Obj& n : mNeedles)
    if (n.anchor < 0) writer.AddGroup(WriteNeedleRecord(RecordOf<NeedleRecord>(n, 0, 0)));
  for (const Obj& f : mFlags) writer.AddGroup(WriteTrapFlagRecord(RecordOf<TrapFlagRecord>(f, 0, 0)));
  for (const Obj& m : mMonsters) writer.AddGroup(WriteMonsterRecord(RecordOf<MonsterRecord>(m, 0, 0)));
  for (const Obj& t : mTraps) writer.AddGroup(WriteTrapRecord(RecordOf<TrapRecord>(t, 0, 0)));
  return writer.Code();
}

void RoomCompiler::NoteSeen(std::vector<Seen>& seen) const {
  const int ax = mRoom.areaX, ay = mRoom.areaY;
  for (const Obj& n : mNeedles) seen.push_back({Kind::NEEDLE, n.line, ax, ay, 0});
  // The comparison becomes 1 for the goal and 0 for a checkpoint, the ids CheckCourseRules looks
  // for.
  for (const Obj& f : mFlags) seen.push_back({Kind::FLAG, f.line, ax, ay, f.entry->spec->id == 1});
  for (const Obj& m : mMonsters) seen.push_back({Kind::MONSTER, m.line, ax, ay, 0});
  for (const Obj& t : mTraps) seen.push_back({Kind::TRAP, t.line, ax, ay, t.entry->KindId("TRAP_ID")});
}

std::optional<std::string> RoomCompiler::Compile(std::vector<Seen>& seen) {
  // The diagnostics are shared by the whole compile and may already hold faults from elsewhere, so
  // this room is judged by the growth of the count.
  const std::size_t errorsBefore = mDiag.Count();
  if (!ReadGrid()) return std::nullopt;
  ReadPlaced();
  // Stops before merging, because cells that failed the lookup are null and would pass for empty
  // space.
  if (mDiag.Count() != errorsBefore) return std::nullopt;

  // Blocks: the grid's, then the placed ones.
  MergeCells(Kind::BLOCK, [](int, int, int, int) { return true; }, mBlocks);
  // Placed blocks must be in the list before needles are merged, so that a grid needle can stand
  // on one.
  for (auto [e, p] : mPlaced)
    if (e->kind() == Kind::BLOCK) mBlocks.push_back({e, p->key, p->x, p->y, p->w, p->h, p->line});
  // Needles merge like blocks, but never across the edge of the block they stand on.
  MergeCells(
      Kind::NEEDLE,
      [&](int x0, int y0, int cx, int cy) { return BaseOf(mCells[y0][x0], x0, y0) == BaseOf(mCells[cy][cx], cx, cy); },
      mNeedles);
  // The cells of a merged needle all share one base, so asking for its first cell is enough.
  for (Obj& n : mNeedles) n.anchor = BaseOf(n.entry, n.x, n.y);
  for (auto [e, p] : mPlaced)
    if (e->kind() == Kind::NEEDLE) AttachPlacedNeedle(e, *p);
  CollectSingles();

  Check();
  if (mDiag.Count() != errorsBefore) return std::nullopt;
  std::string code = WriteRecords();
  // Comes before the length check, so the course rules still count the objects of a room whose
  // code is too long.
  NoteSeen(seen);
  if (code.size() > StageFile::MAX_CODE_BYTES) {
    Error(mRoom.line, "room " + std::to_string(mRoom.areaX) + " " + std::to_string(mRoom.areaY) +
                          " makes a room code longer than a stage file holds");
    return std::nullopt;
  }
  return code;
}

}  // namespace

// `seen` grows only once the room has passed its checks; a room rejected before that adds nothing.
std::optional<std::string> CompileRoom(const RoomBuild& room, const std::map<char, Entry>& stageLegend,
                                       Diagnostics& diag, std::vector<Seen>& seen) {
  return RoomCompiler(room, stageLegend, diag).Compile(seen);
}

}  // namespace gw::stage_compiler

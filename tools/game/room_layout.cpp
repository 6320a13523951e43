/*
 * Decodes a room code into rectangles by kind and a grid of cells for static checks.
 * ForEachRoomRecord calls one LayoutReader method per record; each shifts the record to its place
 * in the room, files its rectangle where a list exists for it, and paints its cells. The order of
 * records matters twice: an anchor block must come before the records attached to it, and the
 * first object painted on a cell keeps it.
 */
#include "tools/game/room_layout.h"

#include <algorithm>
#include <cmath>

#include "objects/block_registry.h"
#include "objects/block_type_id.h"
#include "stage/room_code.h"

namespace gw {
namespace {

class LayoutReader : public RoomRecordVisitor {
 public:
  RoomLayout layout;

  void OnSlimeStart(const SlimeStartRecord& r, const RoomRecordPlace&) override {
    layout.start = {r.RESPAWN_POS_X, r.RESPAWN_POS_Y, 1, 1};
  }
  void OnBlock(const BlockRecord& r, const RoomRecordPlace& p) override {
    ++layout.objects;
    const CellRect rect = Place({r.BASE_POS_X, r.BASE_POS_Y, r.WIDTH, r.HEIGHT}, p);
    // Kept before the skeleton test below, so that a skeleton block can still anchor its group
    // although it is neither listed nor painted.
    if (p.role == RecordRole::ANCHOR) anchor = {r.BASE_POS_X, r.BASE_POS_Y, r.WIDTH, r.HEIGHT};
    if (r.FLG1_SKELETON) return;
    const bool still = IsFixedBlock(r.BLOCK_TYPE);
    if (still) layout.solids.push_back(rect);
    if (r.BLOCK_TYPE == BlockTypeId::LIFT) layout.lifts.push_back(rect);
    Paint(rect, still ? CellKind::SOLID : CellKind::MOVER);
  }
  void OnNeedle(const NeedleRecord& r, const RoomRecordPlace& p) override {
    ++layout.objects;
    const CellRect rect = Place({r.POS_X, r.POS_Y, r.WIDTH, r.HEIGHT}, p);
    layout.needles.push_back(rect);
    layout.needleSprites.push_back(r.SPRITE_INDEX);
    Paint(rect, CellKind::NEEDLE);
  }
  void OnTrapFlag(const TrapFlagRecord& r, const RoomRecordPlace& p) override {
    ++layout.objects;
    const CellRect rect = Place({r.POS_X, r.POS_Y, 1, 1}, p);
    // A goal flag is painted like the others but left out of the checkpoints.
    if (!r.FLG1_GOAL) layout.checkpoints.push_back(rect);
    Paint(rect, CellKind::FLAG);
  }
  void OnMonster(const MonsterRecord& r, const RoomRecordPlace& p) override {
    ++layout.objects;
    Paint(Place({r.BASE_POS_X, r.BASE_POS_Y, 1, 1}, p), CellKind::MONSTER);
  }
  void OnTrap(const TrapRecord& r, const RoomRecordPlace& p) override {
    ++layout.objects;
    Paint(Place({r.POS_X, r.POS_Y, 1, 1}, p), CellKind::STAR);
  }

 private:
  // Attached records stand relative to their group's first block.
  CellRect Place(CellRect r, const RoomRecordPlace& p) const {
    // With the anchor at (3, 4), an attached record at (1, 0) lands on (4, 4).
    if (p.role == RecordRole::ATTACHED) r.x += anchor.x, r.y += anchor.y;
    return r;
  }
  void Paint(const CellRect& r, CellKind kind) {
    // Clipped to the room, so a rectangle that hangs over the edge cannot index outside cells: x
    // 12 with width 4 paints columns 12 and 13.
    for (int y = std::max(0, r.y); y < std::min(RoomLayout::H, r.y + r.h); ++y)
      for (int x = std::max(0, r.x); x < std::min(RoomLayout::W, r.x + r.w); ++x)
        if (layout.cells[y * RoomLayout::W + x] == CellKind::EMPTY) layout.cells[y * RoomLayout::W + x] = kind;
  }
  CellRect anchor;
};

}  // namespace

// Asks the rectangles and not the cells, so a solid block counts even where another object was
// painted first. Unlike At, it does not take places outside the room as solid.
bool RoomLayout::SolidAt(int x, int y) const {
  for (const CellRect& r : solids)
    if (x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h) return true;
  return false;
}

RoomLayout ReadRoomLayout(std::string_view code) {
  LayoutReader reader;
  ForEachRoomRecord(code, reader);
  return reader.layout;
}

double Gap(const CellRect& a, const CellRect& b) {
  // Each axis gives the distance between facing edges, or 0 where the spans overlap. For a = {0,
  // 0, 2, 1} and b = {5, 5, 1, 1}, dx is 5 - 2 = 3 and dy is 5 - 1 = 4, so the gap is 5.
  const double dx = std::max({0, b.x - (a.x + a.w), a.x - (b.x + b.w)});
  const double dy = std::max({0, b.y - (a.y + a.h), a.y - (b.y + b.h)});
  return std::sqrt(dx * dx + dy * dy);
}

}  // namespace gw

/*
 * Decodes a stage's rooms once, runs the checks on them and returns the findings as warnings.
 * LintStage drives it: RoomsOf gives the rooms, the checks append to one shared vector, and only
 * when the last room is done does ApplyAllows mark what the stage's source acknowledges. Most
 * checks look at a single room, but the entry check also needs its neighbours and the copy check
 * walks through the other stages. FormatWarning turns a finding into text afterwards.
 */
#include "tools/game/stage_lint.h"

#include <algorithm>
#include <cstdio>

#include "tools/game/room_layout.h"

namespace gw {
namespace {

// Compared with a strict less-than: a gap of exactly 1.5 gives no warning.
constexpr double kNear = 1.5;
// Compared inclusively: a share of 0.9 itself counts as a near copy.
constexpr double kNearCopy = 0.9;

struct RoomAt {
  int ax, ay;
  // Points into the StageData the room was read from, so that stage must outlive the RoomAt and
  // stay unchanged meanwhile.
  const std::string* code;
  RoomLayout layout;
};

// Places with an empty code are left out, so later code may treat a missing entry as "no room
// there". Rows may differ in length.
std::vector<RoomAt> RoomsOf(const StageData& stage) {
  std::vector<RoomAt> rooms;
  for (size_t ay = 0; ay < stage.FLOOR_LIST.size(); ++ay)
    for (size_t ax = 0; ax < stage.FLOOR_LIST[ay].ROOM_CODE_LIST.size(); ++ax) {
      const std::string& code = stage.FLOOR_LIST[ay].ROOM_CODE_LIST[ax];
      if (!code.empty()) rooms.push_back({static_cast<int>(ax), static_cast<int>(ay), &code, ReadRoomLayout(code)});
    }
  return rooms;
}

std::string At(const CellRect& r) { return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ")"; }

// Rounds to one decimal, so a gap of 1.46 reads as 1.5 in a message although it lies below the
// limit.
std::string Units(double d) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%.1f", d);
  return buf;
}

// Compares the needles with spots of the same room only. Each close pair gives its own warning, so
// one needle near two checkpoints is reported twice.
void NeedlesNearStart(const StageData& stage, const RoomAt& room, std::vector<LintWarning>& out) {
  std::vector<std::pair<CellRect, std::string>> spots;
  // layout.start matters only in the stage's start area; checkpoints count in any room.
  if (room.ax == stage.START_AREA_X && room.ay == stage.START_AREA_Y) spots.push_back({room.layout.start, "the start"});
  for (const CellRect& c : room.layout.checkpoints) spots.push_back({c, "the checkpoint at " + At(c)});
  for (const auto& [spot, what] : spots)
    for (const CellRect& n : room.layout.needles)
      if (Gap(spot, n) < kNear)
        out.push_back({"needle-near-start", room.ax, room.ay,
                       "a needle at " + At(n) + " is " + Units(Gap(spot, n)) + " units from " + what, {}});
}

// The cells of one edge that are open on both sides of it, towards a neighbouring room.
std::vector<CellRect> EntryCells(const RoomAt& room, const RoomAt& next, int dx, int dy) {
  std::vector<CellRect> cells;
  // The edge runs along y for a left or right neighbour and along x for one above or below.
  const int n = dx != 0 ? RoomLayout::H : RoomLayout::W;
  for (int i = 0; i < n; ++i) {
    // A direction of 0 lets the coordinate follow i; otherwise it is pinned to the edge. For dx =
    // 1 and i = 4 this is cell (W - 1, 4), and the facing cell of the next room, worked out below,
    // is (0, 4).
    const int x = dx < 0 ? 0 : dx > 0 ? RoomLayout::W - 1 : i, y = dy < 0 ? 0 : dy > 0 ? RoomLayout::H - 1 : i;
    const int nx = dx < 0 ? RoomLayout::W - 1 : dx > 0 ? 0 : x, ny = dy < 0 ? RoomLayout::H - 1 : dy > 0 ? 0 : y;
    if (!room.layout.SolidAt(x, y) && !next.layout.SolidAt(nx, ny)) cells.push_back({x, y, 1, 1});
  }
  return cells;
}

// Reports a needle at most once per side, with its distance to the nearest open cell of that edge.
// A needle in a corner can be reported for two sides.
void NeedlesAtEntries(const std::vector<RoomAt>& rooms, const RoomAt& room, std::vector<LintWarning>& out) {
  static constexpr struct {
    int dx, dy;
    const char* side;
  } kSides[] = {{-1, 0, "left"}, {1, 0, "right"}, {0, -1, "bottom"}, {0, 1, "top"}};
  for (const auto& side : kSides) {
    const auto next = std::find_if(rooms.begin(), rooms.end(),
                                   [&](const RoomAt& r) { return r.ax == room.ax + side.dx && r.ay == room.ay + side.dy; });
    if (next == rooms.end()) continue;
    const std::vector<CellRect> entry = EntryCells(room, *next, side.dx, side.dy);
    for (const CellRect& n : room.layout.needles) {
      // Stays this large when the edge has no open cell, so a closed edge gives no warning.
      double nearest = 1e9;
      for (const CellRect& e : entry) nearest = std::min(nearest, Gap(e, n));
      if (nearest < kNear)
        out.push_back({"needle-at-entry", room.ax, room.ay,
                       "a needle at " + At(n) + " is " + Units(nearest) + " units from the way in at the " + side.side +
                           " edge",
                       {}});
    }
  }
}

// A side counts as flush when its column is solid at the height of the lift's top row and open
// just above. A wall that rises higher beside the lift is therefore not reported.
void FlushLifts(const RoomAt& room, std::vector<LintWarning>& out) {
  for (const CellRect& lift : room.layout.lifts) {
    // y is the lift's lowest row: with y = 3 and h = 2 the top row is 4.
    const int top = lift.y + lift.h - 1;
    for (int x : {lift.x - 1, lift.x + lift.w})
      if (room.layout.SolidAt(x, top) && !room.layout.SolidAt(x, top + 1))
        out.push_back({"lift-flush", room.ax, room.ay,
                       "the lift at " + At(lift) + " is flush with the floor beside it at x " + std::to_string(x) +
                           ": walking onto it does not start it",
                       {}});
  }
}

// needles and needleSprites run in parallel, so index i must mean the same needle in both. The
// extents are half-open: x = 3 with w = 2 covers columns 3 and 4.
bool UpNeedleAt(const RoomLayout& l, int x, int y) {
  for (size_t i = 0; i < l.needles.size(); ++i) {
    const CellRect& n = l.needles[i];
    const int s = l.needleSprites[i];
    if ((s == 0 || s == 4 || s == 9) && x >= n.x && x < n.x + n.w && y >= n.y && y < n.y + n.h) return true;
  }
  return false;
}

void HazardGaps(const RoomAt& room, std::vector<LintWarning>& out) {
  const RoomLayout& l = room.layout;
  // Row 0 has no row below it to serve as floor, and the first and last columns lack a neighbour
  // on one side, so the loops leave them out.
  for (int y = 1; y < RoomLayout::H; ++y)
    for (int x = 1; x + 1 < RoomLayout::W; ++x) {
      // The middle cell must be empty itself. With up needles at x 4 and 6 on the same row, cell 5
      // is reported if the cell below it is solid.
      const bool floor = l.SolidAt(x, y - 1) && l.At(x, y) == CellKind::EMPTY;
      if (floor && UpNeedleAt(l, x - 1, y) && UpNeedleAt(l, x + 1, y))
        out.push_back({"hazard-gap", room.ax, room.ay,
                       "one free cell at (" + std::to_string(x) + ", " + std::to_string(y) +
                           ") between two needles: the slime must stop in it",
                       {}});
    }
}

}  // namespace

// Cells empty in both rooms are skipped, or two sparse rooms would look alike through their empty
// space. With 40 cells filled alike, 5 filled differently and 5 filled in one room only, the
// result is 40 / 50 = 0.8.
double RoomSimilarity(const std::string& codeA, const std::string& codeB) {
  const RoomLayout a = ReadRoomLayout(codeA), b = ReadRoomLayout(codeB);
  int both = 0, either = 0;
  for (size_t i = 0; i < a.cells.size(); ++i) {
    if (a.cells[i] == CellKind::EMPTY && b.cells[i] == CellKind::EMPTY) continue;
    ++either;
    both += a.cells[i] == b.cells[i] ? 1 : 0;
  }
  // Two rooms without a filled cell count as equal, which also avoids dividing by zero.
  return either > 0 ? static_cast<double>(both) / either : 1.0;
}

namespace {

// Decodes the other stages' rooms again for each room checked, so the cost grows with the product
// of both room counts.
void CopiesInTheGame(const StageLintInput& self, const RoomAt& room, const std::vector<StageLintInput>& game,
                     std::vector<LintWarning>& out) {
  if (room.layout.objects == 0) return;
  for (const StageLintInput& other : game) {
    if (!other.stage) continue;
    for (const RoomAt& o : RoomsOf(*other.stage)) {
      // A room is recognised as itself by label and area, not by pointer, so labels must be unique
      // within the game. Other rooms of the same stage are still compared.
      if (other.label == self.label && o.ax == room.ax && o.ay == room.ay) continue;
      if (o.layout.objects == 0) continue;
      const std::string where = other.label + " room " + std::to_string(o.ax) + " " + std::to_string(o.ay);
      // Identical code is reported as same-room only; the similarity is worked out just for codes
      // that differ.
      if (*o.code == *room.code) {
        out.push_back({"same-room", room.ax, room.ay, "the same code as " + where, {}});
      } else if (const double s = RoomSimilarity(*room.code, *o.code); s >= kNearCopy) {
        // The percentage is cut, not rounded: 0.958 shows as 95.
        out.push_back({"near-copy", room.ax, room.ay,
                       "looks like " + where + " (" + std::to_string(static_cast<int>(s * 100)) + " % of cells alike)", {}});
      }
    }
  }
}

// Marks the warnings an "allow" line acknowledges; an allow that names no check is a warning.
void ApplyAllows(const std::vector<StageSourceAllow>& allows, std::vector<LintWarning>& out) {
  // Allows are applied in source order, and a later match replaces an earlier reason. An
  // "unknown-allow" line can acknowledge only warnings already in the list, so it must come after
  // the faulty line it excuses.
  const std::vector<std::string>& names = LintCheckNames();
  for (const StageSourceAllow& a : allows) {
    if (std::find(names.begin(), names.end(), a.check) == names.end()) {
      out.push_back({"unknown-allow", a.areaX, a.areaY, "line " + std::to_string(a.line) + ": no check is called '" + a.check + "'", {}});
      continue;
    }
    // A negative areaX makes the allow cover the whole stage.
    for (LintWarning& w : out)
      if (w.check == a.check && (a.areaX < 0 || (a.areaX == w.areaX && a.areaY == w.areaY))) w.allowedBecause = a.reason;
  }
}

}  // namespace

// Must hold the exact check strings the functions above emit; an allow for a name missing here
// becomes an unknown-allow warning.
const std::vector<std::string>& LintCheckNames() {
  static const std::vector<std::string> names = {"needle-near-start", "needle-at-entry", "lift-flush",   "hazard-gap",
                                                 "same-room",         "near-copy",       "unknown-allow"};
  return names;
}

std::vector<LintWarning> LintStage(const StageLintInput& s, const std::vector<StageLintInput>& game) {
  std::vector<LintWarning> out;
  if (!s.stage) return out;
  const std::vector<RoomAt> rooms = RoomsOf(*s.stage);
  for (const RoomAt& room : rooms) {
    NeedlesNearStart(*s.stage, room, out);
    NeedlesAtEntries(rooms, room, out);
    FlushLifts(room, out);
    HazardGaps(room, out);
    CopiesInTheGame(s, room, game, out);
  }
  // Must follow the loop, because an allow marks only warnings that already exist.
  ApplyAllows(s.allows, out);
  return out;
}

std::string FormatWarning(const std::string& label, const LintWarning& w) {
  std::string where = label;
  // Whole-stage warnings carry area -1 and get no room part, as in "Short 3: unknown-allow: ...".
  if (w.areaX >= 0) where += " room " + std::to_string(w.areaX) + " " + std::to_string(w.areaY);
  std::string text = where + ": " + w.check + ": " + w.message;
  if (w.Acknowledged()) text += " (allowed: " + w.allowedBecause + ")";
  return text;
}

}  // namespace gw

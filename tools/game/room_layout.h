#pragma once
// What a room code holds, in room cells (x 0..13 from the left, y 0..14 from the bottom), for
// the static checks of stage_lint.h: solid blocks that stay put, needles, lifts, checkpoints,
// the slime's start, and a picture of every cell by what it holds.
#include <array>
#include <string_view>
#include <vector>

namespace gw {

struct CellRect {
  int x = 0, y = 0, w = 1, h = 1;
};

enum class CellKind : uint8_t { EMPTY, SOLID, MOVER, NEEDLE, MONSTER, FLAG, STAR };

struct RoomLayout {
  static constexpr int W = 14, H = 15;
  CellRect start{1, 1, 1, 1};
  std::vector<CellRect> solids;       // plain, belt and special blocks (not skeletons)
  std::vector<CellRect> lifts;
  std::vector<CellRect> needles;      // where they stand when the room is built
  std::vector<int> needleSprites;
  std::vector<CellRect> checkpoints;
  std::array<CellKind, W * H> cells{};  // what each cell shows, the first object on it winning
  int objects = 0;                    // records besides the slime start
  bool SolidAt(int x, int y) const;
  CellKind At(int x, int y) const { return x >= 0 && y >= 0 && x < W && y < H ? cells[y * W + x] : CellKind::SOLID; }
};

RoomLayout ReadRoomLayout(std::string_view code);

// The gap between two rectangles (0 when they touch or overlap), in units.
double Gap(const CellRect& a, const CellRect& b);

}  // namespace gw

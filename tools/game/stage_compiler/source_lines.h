#pragma once
// The first pass of the stage compiler: the source's lines read into the header (title, notes,
// the stage's size and start area, the stage legend) and its rooms (legend, grid rows and placed
// objects), each fault reported with its line.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "tools/game/stage_compiler/legend.h"

namespace gw::stage_compiler {

inline constexpr int kRoomW = 14;
inline constexpr int kRoomH = 15;
inline constexpr int kPosMin = -49, kPosMax = 50;  // what a signed position field holds

struct Row {
  std::string_view text;  // empty when the row was faulty (it is still counted)
  int line;
};

// "place KEY X Y [W H]": an object put at a position rather than drawn in the grid.
struct Place {
  char key;
  int x, y, w, h;
  bool sized;
  int line;
};

struct RoomBuild {
  int areaX = 0, areaY = 0, line = 0;  // areaX -1: a faulty "room" line
  std::vector<std::string> notes;
  std::map<char, Entry> legend;
  std::vector<Row> rows;  // the top row first
  std::vector<Place> places;
};

struct SourceLines {
  std::string title;
  std::vector<std::string> notes;
  std::vector<StageSourceAllow> allows;
  int titleLine = 0;
  int roomsW = 0, roomsH = 0, roomsLine = 0;
  int startX = 0, startY = 0, startLine = 0;
  // A header line that was there but faulty (or missing where a room needed it) is reported
  // once, not again as missing.
  bool titleSeen = false, roomsSeen = false, startSeen = false;
  std::map<char, Entry> legend;
  std::vector<RoomBuild> rooms;
};

// Reads every line; the text views in the result point into `text`.
SourceLines ReadSourceLines(std::string_view text, Diagnostics& diag);

}  // namespace gw::stage_compiler

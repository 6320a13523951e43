#pragma once
// The second pass of the stage compiler, one room at a time: the grid's cells looked up in the
// legends, cells of one kind merged into rectangles, needles attached to the blocks they stand
// on, the room checked, and its objects written as records into the room code.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/category_id.h"
#include "tools/game/stage_compiler/source_lines.h"

namespace gw::stage_compiler {

// What the course rules look at, gathered over all rooms.
struct Seen {
  Kind kind;
  int line;
  int areaX, areaY;
  int id;  // TRAP_ID for traps, the goal bit for flags
};

// The room's code; nothing (and the faults reported) when it does not compile. What the course
// rules look at is added to `seen`.
std::optional<std::string> CompileRoom(const RoomBuild& room, const std::map<char, Entry>& stageLegend,
                                       Diagnostics& diag, std::vector<Seen>& seen);

// The rules of a course (see StageSourceOptions::course) over what the rooms hold.
void CheckCourseRules(CategoryId::ID course, int roomsLine, const std::vector<Seen>& seen, Diagnostics& diag);

}  // namespace gw::stage_compiler

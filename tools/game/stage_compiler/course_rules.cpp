/*
 * Checks the rules that span a whole stage, using the objects NoteSeen gathered from each compiled
 * room. Course ZERO takes a path of its own that reports each noted object. The other courses need
 * one goal flag and an exact number of star traps. Faults go to the diagnostics; the list is left
 * as it is.
 */
#include <string>

#include "tools/game/stage_compiler/room.h"

namespace gw::stage_compiler {
namespace {

void CheckTitleStage(const std::vector<Seen>& seen, Diagnostics& diag) {
  for (const Seen& s : seen) {
    // The last branch takes whatever is left, which is right while NoteSeen adds only needles,
    // flags, monsters and traps.
    const char* what = s.kind == Kind::NEEDLE    ? "a needle"
                       : s.kind == Kind::MONSTER ? "a monster"
                       : s.kind == Kind::FLAG    ? "a flag"
                                                 : "a star trap";
    diag.Error(s.line, std::string("the title stage plays behind the menus with nobody steering; it may not hold ") + what);
  }
}

// At most one star per room: the game remembers a taken star by its room.
void CheckOneStarPerRoom(const std::vector<const Seen*>& stars, Diagnostics& diag) {
  for (std::size_t i = 0; i < stars.size(); ++i) {
    // Stopping at the first match gives one message per surplus star: three in a room give two,
    // both naming the first.
    for (std::size_t j = 0; j < i; ++j)
      if (stars[j]->areaX == stars[i]->areaX && stars[j]->areaY == stars[i]->areaY) {
        diag.Error(stars[i]->line, "a second star in room " + std::to_string(stars[i]->areaX) + " " +
                                       std::to_string(stars[i]->areaY) +
                                       " (the game remembers a taken star by its room); the first is on line " +
                                       std::to_string(stars[j]->line));
        break;
      }
  }
}

}  // namespace

void CheckCourseRules(CategoryId::ID course, int roomsLine, const std::vector<Seen>& seen, Diagnostics& diag) {
  if (course == CategoryId::ZERO) return CheckTitleStage(seen, diag);
  const std::string name = CategoryId::GetFileName(course);
  // A star number of 3 asks for 2 star traps.
  const int wantStars = CategoryId::GetStageStarNum(course) - 1;
  std::vector<const Seen*> goals, stars;
  for (const Seen& s : seen) {
    // NoteSeen gives a goal flag 1 and a checkpoint 0.
    if (s.kind == Kind::FLAG && s.id == 1) goals.push_back(&s);
    if (s.kind == Kind::TRAP && s.id == 1) stars.push_back(&s);
  }
  if (goals.empty()) diag.Error(roomsLine, "the stage has no goal flag");
  for (std::size_t i = 1; i < goals.size(); ++i)
    diag.Error(goals[i]->line, "a second goal flag; the first is on line " + std::to_string(goals[0]->line));
  CheckOneStarPerRoom(stars, diag);
  // With 2 allowed and 4 found, stars[2], the third, is reported.
  if (static_cast<int>(stars.size()) > wantStars)
    diag.Error(stars[wantStars]->line, "a " + name + " stage holds " + std::to_string(wantStars) + " star trap" +
                                           (wantStars == 1 ? "" : "s") + "; this is one more");
  if (static_cast<int>(stars.size()) < wantStars)
    diag.Error(roomsLine, "a " + name + " stage holds " + std::to_string(wantStars) + " star traps; this one has " +
                              std::to_string(stars.size()));
}

}  // namespace gw::stage_compiler

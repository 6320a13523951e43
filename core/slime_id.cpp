/*
 * Looks up a slime's name and status numbers in one constant table, and builds its sprite path
 * from the name. Renaming a row therefore also changes the sheet that is asked for.
 */
#include "core/slime_id.h"

namespace gw {
namespace {
struct SlimeRow {
  std::string name;
  int life, move, jump;
};

// Rows follow the enum order. The range check matters because an ID can hold any int, such as -1
// or 99.
const SlimeRow& Row(SlimeId::ID id) {
  static const SlimeRow rows[] = {
      {"Standard", 5, 4, 4}, {"Hop", 4, 3, 5},    {"Rapid", 4, 5, 3},
      {"Box", 6, 3, 3},      {"Cream", 2, 5, 5},  {"Bug", 3, 5, 4},
      {"Rabbit", 3, 4, 5},   {"Frog", 3, 3, 6},   {"Cat", 3, 6, 3},
  };
  static const SlimeRow none{"", 1, 1, 1};
  if (id < SlimeId::STANDARD || id >= SlimeId::NUM) return none;
  return rows[id];
}
}  // namespace

const std::string& SlimeId::GetName(ID id) { return Row(id).name; }

std::string SlimeId::GetFilePath(ID id) {
  const std::string& name = GetName(id);
  // FROG gives "Sprites/Slime/Frog"; the empty name is replaced so the path never ends at the
  // slash.
  return "Sprites/Slime/" + (name.empty() ? std::string("Zero") : name);
}

int SlimeId::GetStatusLife(ID id) { return Row(id).life; }
int SlimeId::GetStatusMove(ID id) { return Row(id).move; }
int SlimeId::GetStatusJump(ID id) { return Row(id).jump; }

}  // namespace gw

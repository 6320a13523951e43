#include "tools/game/showcase_room.h"

#include "world/room_code.h"

namespace gw {
namespace {
std::string B(int type, int sprite, int x, int y, int w, int h, int roop = 0, int start = 0, int o1 = 0, int o2 = 0,
              int o3 = 0) {
  BlockRecord r;
  r.BLOCK_TYPE = type;
  r.SPRITE_INDEX = sprite;
  r.BASE_POS_X = x;
  r.BASE_POS_Y = y;
  r.WIDTH = w;
  r.HEIGHT = h;
  r.ROOP_TIME = roop;
  r.START_RATIO = start;
  r.OPTION_1 = o1;
  r.OPTION_2 = o2;
  r.OPTION_3 = o3;
  return WriteBlockRecord(r);
}
std::string M(int id, int x, int y, int l, int r, int t, int b, bool left, int o1, int o2, int o3) {
  MonsterRecord m;
  m.MONSTER_ID = id;
  m.BASE_POS_X = x;
  m.BASE_POS_Y = y;
  m.MOVE_RANGE_LEFT = l;
  m.MOVE_RANGE_RIGHT = r;
  m.MOVE_RANGE_TOP = t;
  m.MOVE_RANGE_BOTTOM = b;
  m.FLG1_LEFT_START = left;
  m.OPTION_1 = o1;
  m.OPTION_2 = o2;
  m.OPTION_3 = o3;
  return WriteMonsterRecord(m);
}
std::string N(int sprite, int x, int y, int w, int h) {
  NeedleRecord n;
  n.SPRITE_INDEX = sprite;
  n.POS_X = x;
  n.POS_Y = y;
  n.WIDTH = w;
  n.HEIGHT = h;
  return WriteNeedleRecord(n);
}
}  // namespace

std::string ShowcaseRoomCode() {
  std::string code = "191";
  code += " " + B(1, 0, 0, 0, 14, 1) + "," + N(0, 6, 1, 2, 1);       // floor with spikes on it
  code += " " + B(1, 0, 0, 1, 1, 13) + " " + B(1, 0, 13, 1, 1, 13);  // side walls
  code += " " + B(2, 0, 2, 5, 2, 1, 40, 0, 3, 0, 20);                // moving back and forth
  code += " " + B(3, 0, 9, 9, 2, 1, 40, 0, 15);                      // turning on a circle
  code += " " + B(5, 0, 10, 1, 2, 1, 20, 3, 0, 5, 10);               // a lift
  code += " " + B(6, 0, 2, 1, 3, 1, 0, 0, 60);                       // a belt
  code += " " + B(4, 0, 5, 11, 2, 1, 30, 0, 60);                     // blinking
  code += " " + B(8, 0, 1, 13, 3, 1, 20, 0, 50);                     // switching on and off
  code += " " + M(1, 6, 8, 3, 3, 1, 1, false, 0, 0, 0);              // a bat
  code += " " + M(2, 3, 2, 0, 1, 0, 0, true, 1, 60, 80);             // a cannon on the belt
  code += " " + M(3, 12, 13, 0, 0, 1, 0, false, 20, 0, 50);          // a drill under the ceiling
  code += " 61b60000 3041 31c1";                                      // a star, a checkpoint, the goal
  return code;
}

}  // namespace gw

#pragma once
// Room codes for play tests, written with the game's own record writers.
#include <string>

#include "world/room_code.h"

namespace gwtest {

inline std::string Block(int type, int x, int y, int w, int h, int roop = 0, int start = 0, int o1 = 0, int o2 = 0,
                         int o3 = 0, int sprite = 0) {
  gw::BlockRecord r;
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
  return gw::WriteBlockRecord(r);
}
inline std::string Monster(int id, int x, int y, int left, int right, int top, int bottom, bool leftStart = false,
                           int o1 = 0, int o2 = 0, int o3 = 0) {
  gw::MonsterRecord r;
  r.MONSTER_ID = id;
  r.BASE_POS_X = x;
  r.BASE_POS_Y = y;
  r.MOVE_RANGE_LEFT = left;
  r.MOVE_RANGE_RIGHT = right;
  r.MOVE_RANGE_TOP = top;
  r.MOVE_RANGE_BOTTOM = bottom;
  r.FLG1_LEFT_START = leftStart;
  r.OPTION_1 = o1;
  r.OPTION_2 = o2;
  r.OPTION_3 = o3;
  return gw::WriteMonsterRecord(r);
}
inline std::string Needle(int x, int y, int w = 1, int h = 1, int sprite = 0) {
  gw::NeedleRecord r;
  r.SPRITE_INDEX = sprite;
  r.POS_X = x;
  r.POS_Y = y;
  r.WIDTH = w;
  r.HEIGHT = h;
  return gw::WriteNeedleRecord(r);
}
inline std::string Star(int x, int y) {
  gw::TrapRecord r;
  r.TRAP_ID = 1;
  r.POS_X = x;
  r.POS_Y = y;
  return gw::WriteTrapRecord(r);
}
inline std::string Flag(int x, int y, bool goal) {
  gw::TrapFlagRecord r;
  r.FLG1_GOAL = goal;
  r.POS_X = x;
  r.POS_Y = y;
  return gw::WriteTrapFlagRecord(r);
}
inline std::string Start(int x, int y) {
  gw::SlimeStartRecord r;
  r.RESPAWN_POS_X = x;
  r.RESPAWN_POS_Y = y;
  return gw::WriteSlimeStartRecord(r);
}
// The floor across the bottom of a room.
inline std::string Floor() { return Block(1, 0, 0, 14, 1); }

// A busy room: floor, a block moving back and forth, one turning on a circle, a lift, a belt,
// a blinking block, an on/off block, a bat and a cannon.
inline std::string BusyRoom() {
  return Start(1, 1) + " " + Floor() + " " + Block(2, 1, 5, 2, 1, 40, 0, 4, 0, 20) + " " + Block(3, 9, 9, 2, 1, 40, 0, 20) +
         " " + Block(5, 11, 1, 2, 1, 20, 3, 0, 6, 10) + " " + Block(6, 4, 1, 4, 1, 0, 0, 100) + " " +
         Block(4, 2, 11, 2, 1, 30, 0, 60) + " " + Block(8, 6, 12, 2, 1, 20, 0, 50) + " " + Monster(1, 6, 7, 3, 3, 1, 1) +
         " " + Monster(2, 3, 1, 1, 2, 0, 0, false, 1, 60, 100);
}

}  // namespace gwtest

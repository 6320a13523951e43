/*
 * Each helper fills a default-made record from its arguments and returns the text that the
 * matching writer of stage/room_code.h makes of it. Fields without an argument keep the record's
 * own defaults, and values are passed on without a range check.
 */
#pragma once
// Object records written from plain arguments, for code that builds rooms by hand (tools,
// tests, benchmarks).
#include <string>

#include "stage/room_code.h"

namespace gw::records {

// There is no argument for the skeleton flag, which stays at the record's default. The sprite
// comes last, after the three options, so setting it means spelling those out.
inline std::string Block(int type, int x, int y, int w, int h, int roop = 0, int start = 0, int o1 = 0, int o2 = 0,
                         int o3 = 0, int sprite = 0) {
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

inline std::string Monster(int id, int x, int y, int left, int right, int top, int bottom, bool leftStart = false,
                           int o1 = 0, int o2 = 0, int o3 = 0) {
  MonsterRecord r;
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
  return WriteMonsterRecord(r);
}

inline std::string Needle(int x, int y, int w = 1, int h = 1, int sprite = 0) {
  NeedleRecord r;
  r.SPRITE_INDEX = sprite;
  r.POS_X = x;
  r.POS_Y = y;
  r.WIDTH = w;
  r.HEIGHT = h;
  return WriteNeedleRecord(r);
}

// Trap id 1 is the one CountStarTraps counts, so each star placed here adds to what a run must
// hold to be cleared.
inline std::string Star(int x, int y) {
  TrapRecord r;
  r.TRAP_ID = 1;
  r.POS_X = x;
  r.POS_Y = y;
  return WriteTrapRecord(r);
}

// With goal false the flag is one that ReadRoomLayout lists as a checkpoint.
inline std::string Flag(int x, int y, bool goal) {
  TrapFlagRecord r;
  r.FLG1_GOAL = goal;
  r.POS_X = x;
  r.POS_Y = y;
  return WriteTrapFlagRecord(r);
}

inline std::string Start(int x, int y) {
  SlimeStartRecord r;
  r.RESPAWN_POS_X = x;
  r.RESPAWN_POS_Y = y;
  return WriteSlimeStartRecord(r);
}

// The floor across the bottom of a room.
inline std::string Floor() { return Block(1, 0, 0, 14, 1); }

}  // namespace gw::records

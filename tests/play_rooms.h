#pragma once
// Room codes for play tests, written with the game's own record writers.
#include <string>

#include "tools/game/room_records.h"

namespace gwtest {

using gw::records::Block;
using gw::records::Flag;
using gw::records::Floor;
using gw::records::Monster;
using gw::records::Needle;
using gw::records::Star;
using gw::records::Start;

// A busy room: floor, a block moving back and forth, one turning on a circle, a lift, a belt,
// a blinking block, an on/off block, a bat and a cannon.
inline std::string BusyRoom() {
  return Start(1, 1) + " " + Floor() + " " + Block(2, 1, 5, 2, 1, 40, 0, 4, 0, 20) + " " + Block(3, 9, 9, 2, 1, 40, 0, 20) +
         " " + Block(5, 11, 1, 2, 1, 20, 3, 0, 6, 10) + " " + Block(6, 4, 1, 4, 1, 0, 0, 99) + " " +
         Block(4, 2, 11, 2, 1, 30, 0, 60) + " " + Block(8, 6, 12, 2, 1, 20, 0, 50) + " " + Monster(1, 6, 7, 3, 3, 1, 1) +
         " " + Monster(2, 3, 1, 1, 2, 0, 0, false, 1, 60, 99);
}

}  // namespace gwtest

#pragma once
// A busy room that shows most of what a room can hold, for pictures and benchmarks.
#include <string>

namespace gw {

std::string ShowcaseRoomCode();

}  // namespace gw

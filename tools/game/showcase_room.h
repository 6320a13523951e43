#pragma once
// A busy room that shows most of what a room can hold, for pictures and benchmarks.
#include <string>

namespace engine {
class UiText;
}

namespace gw {

class WorldManager;

std::string ShowcaseRoomCode();

// A scene named "Showcase" with the play of the game scene but no menus: a background camera,
// the play layout and a label at the top. The showcase room is stage SHORT 1 while it runs.
struct Showcase {
  WorldManager* world = nullptr;
  engine::UiText* label = nullptr;
};
Showcase& RegisterShowcaseScene();

}  // namespace gw

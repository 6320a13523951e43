// Input scripts come from the command line: parsing any text must fail cleanly or give
// commands that the player can run.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/engine_setup.h"
#include "engine/input.h"
#include "engine/script.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  gw::ConfigureEngine();  // points are checked against the game's canvas
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<engine::ScriptCommand> commands;
  engine::ScriptError error;
  if (!engine::ParseScript(text, commands, error)) return 0;
  engine::ScriptPlayer player(std::move(commands));
  engine::InputState state;
  engine::FingerTracker fingers;
  std::string shot;
  bool quit = false;
  // Bounded: waits are skipped over by stepping a fixed number of frames.
  for (int frame = 0; frame < 200 && !quit && !player.Finished(); ++frame) {
    player.Step(state, fingers, 180, 270, shot, quit);
    fingers.Build(state.touches);
  }
  return 0;
}

#pragma once
// The facts about the game that the engine asks for (engine/engine_config.h): its data folder,
// its splash, the phone's 2:3 portrait screen and the 180 x 270 interface canvas. Every program
// that runs the game (the game, the tools, the tests, the benchmarks) calls this first.
namespace gw {

void ConfigureEngine();

}  // namespace gw

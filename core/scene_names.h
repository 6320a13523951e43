#pragma once

namespace gw {

inline constexpr const char* kPreTitleScene = "PreTitleScene";
inline constexpr const char* kGameScene = "GameScene";
inline constexpr const char* kEndingScene = "EndingScene";

// Makes the game's scenes loadable by name.
void RegisterGameScenes();

}  // namespace gw

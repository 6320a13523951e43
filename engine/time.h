#pragma once

namespace engine {

// Frame time and real time, updated by the frame driver.
struct Time {
  static inline float deltaTime = 0;
  static inline double realtimeSinceStartup = 0;
  static inline long frameCount = 0;
};

}  // namespace engine

/*
 * Opens a clip only to prove it is readable, then numbers it from zero.
 */
#include "engine/headless/null_audio.h"

#include <cstdio>

namespace engine {

int NullAudio::LoadClip(const std::string& file) {
  FILE* f = std::fopen(file.c_str(), "rb");
  if (!f) return -1;
  std::fclose(f);
  return mNext++;
}

}  // namespace engine

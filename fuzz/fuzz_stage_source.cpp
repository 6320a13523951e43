// Stage sources are edited by hand: the compiler must report faults, never crash, on any text.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "tools/game/stage_source.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 64 * 1024) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  (void)gw::CompileStageSource(text);
  return 0;
}

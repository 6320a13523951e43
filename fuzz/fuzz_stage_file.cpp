// Stage files are outside input: any bytes must either be refused or read into a stage that
// writes back into a file that reads the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "stage/stage_data.h"

namespace {
void Check(bool ok) {
  if (!ok) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  auto stage = gw::ReadStageText(text, &error);
  if (!stage) {
    Check(!error.empty());
    return 0;
  }
  Check(stage->FLOOR_LIST.size() <= 5);
  for (int y = -1; y <= 6; ++y) {
    for (int x = -1; x <= 6; ++x) {
      const std::string& code = stage->GetRoomCode(x, y);
      if (x < 0 || y < 0 || x > 4 || y > 4) Check(code.empty());
    }
  }
  auto written = gw::WriteStageText(*stage);
  Check(written.has_value());
  auto again = gw::ReadStageText(*written, &error);
  Check(again.has_value() && *again == *stage);
  Check(gw::WriteStageText(*again) == written);
  return 0;
}

// Feeds arbitrary bytes to the run code reader, as a code and as the bytes under it. Any input
// must either be refused or give a run that writes back to a code which reads as the same run.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "progress/run_code.h"

namespace {
void CheckRun(const gw::RunRecord& run) {
  const std::string code = gw::EncodeRunCode(run);
  if (code.empty()) std::abort();  // everything the reader accepts can be written
  gw::RunRecord again;
  std::string error;
  if (!gw::DecodeRunCode(code, again, error) || !(again == run)) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  gw::RunRecord run;
  std::string error;
  if (gw::DecodeRunCode(text, run, error)) CheckRun(run);
  if (gw::DecodeRunBytes(text, run, error)) CheckRun(run);
  return 0;
}

// Feeds arbitrary bytes to the save record readers, the settings record's and the best runs'. Any input must
// either be refused or give a record that writes back to a stream which reads as the same record.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "progress/save_files.h"

namespace {
template <class Record>
void Check(std::span<const uint8_t> bytes) {
  Record record;
  std::string error;
  if (!gw::DecodeSaveRecord(bytes, record, error)) return;
  const auto written = gw::EncodeSaveRecord(record);
  if (!written) std::abort();  // everything the reader accepts can be written
  Record again;
  if (!gw::DecodeSaveRecord(*written, again, error) || !(again == record)) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> bytes(data, size);
  Check<gw::SystemSaveData>(bytes);
  Check<gw::PlaySaveData>(bytes);
  Check<gw::ScoreSaveData>(bytes);
  Check<gw::SettingsData>(bytes);
  Check<gw::BestRunsData>(bytes);
  return 0;
}

// Room codes come from stage files and the room editor: any bytes must walk without harm, and
// every record that reads must survive being written and read again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "stage/ex_number_master.h"
#include "stage/room_code.h"

namespace {

// Calls abort instead of using assert, so a failed check also stops a build with NDEBUG, and the
// fuzzer sees it as a crash.
void Check(bool ok) {
  if (!ok) std::abort();
}

// Writes the record, reads it back and expects an equal record, then the same text from a second
// write. The written text is not compared with `original`, so an input spelled differently from
// the writer's form still passes.
template <class Record>
void RoundTrip(const Record& r, std::string (*write)(const Record&),
               std::optional<Record> (*read)(std::string_view), std::string_view original) {
  std::string text = write(r);
  auto again = read(text);
  Check(again.has_value() && *again == r);
  Check(write(*again) == text);
  // The reader on its own agrees with what the walk reported.
  auto direct = read(original);
  Check(direct.has_value() && *direct == r);
}

// Receives the records of one walk, readable or skipped, and counts each through Place so that the
// total can be matched with the walk's own result.
struct Walker : gw::RoomRecordVisitor {
  std::string_view code;
  int records = 0;

  void Place(const gw::RoomRecordPlace& p) {
    ++records;
    // Views stay inside the walked code and never hold a separator.
    if (!code.empty()) Check(p.text.data() >= code.data() && p.text.data() + p.text.size() <= code.data() + code.size());
    Check(!p.text.empty() && p.text.find(' ') == std::string_view::npos && p.text.find(',') == std::string_view::npos);
  }
  void OnSlimeStart(const gw::SlimeStartRecord& r, const gw::RoomRecordPlace& p) override {
    Place(p);
    // Only this kind has its role checked: a slime start must report NONE.
    Check(p.role == gw::RecordRole::NONE);
    RoundTrip(r, gw::WriteSlimeStartRecord, gw::ReadSlimeStartRecord, p.text);
  }
  void OnBlock(const gw::BlockRecord& r, const gw::RoomRecordPlace& p) override {
    Place(p);
    // Type 0 has no written form: the writer must return an empty string, which leaves nothing to
    // read back.
    if (r.BLOCK_TYPE == 0) Check(gw::WriteBlockRecord(r).empty());
    else RoundTrip(r, gw::WriteBlockRecord, gw::ReadBlockRecord, p.text);
  }
  void OnTrapFlag(const gw::TrapFlagRecord& r, const gw::RoomRecordPlace& p) override {
    Place(p);
    RoundTrip(r, gw::WriteTrapFlagRecord, gw::ReadTrapFlagRecord, p.text);
  }
  void OnNeedle(const gw::NeedleRecord& r, const gw::RoomRecordPlace& p) override {
    Place(p);
    RoundTrip(r, gw::WriteNeedleRecord, gw::ReadNeedleRecord, p.text);
  }
  void OnMonster(const gw::MonsterRecord& r, const gw::RoomRecordPlace& p) override {
    Place(p);
    RoundTrip(r, gw::WriteMonsterRecord, gw::ReadMonsterRecord, p.text);
  }
  void OnTrap(const gw::TrapRecord& r, const gw::RoomRecordPlace& p) override {
    Place(p);
    RoundTrip(r, gw::WriteTrapRecord, gw::ReadTrapRecord, p.text);
  }
  void OnSkipped(gw::RecordFault f, const gw::RoomRecordPlace& p) override {
    Place(p);
    // A skipped record must name a real fault, and CheckRecord must find the same one from the
    // text alone. EMPTY cannot occur because Place has already required some text.
    Check(f != gw::RecordFault::NONE && f != gw::RecordFault::EMPTY && gw::CheckRecord(p.text) == f);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view code(reinterpret_cast<const char*>(data), size);
  Walker w;
  // Set before the walk, because Place measures each record's text against it.
  w.code = code;
  gw::RoomWalkResult result = gw::ForEachRoomRecord(code, w);
  // With 3 records read and 2 skipped, the visitor must have been called 5 times.
  Check(result.read + result.skipped == w.records);

  // The single-character helpers on the same bytes.
  std::size_t pos = 0;
  while (pos < code.size()) {
    std::size_t before = pos;
    int n = gw::ExNumberMaster::ReadChar(code, pos);
    // The position must advance even when the result is -1, or this loop would never end.
    Check(pos > before && pos <= code.size() && n >= -1 && n < gw::ExNumberMaster::NUM);
    // The bytes just consumed, taken alone, must convert to the same number.
    if (n >= 0) Check(gw::ExNumberMaster::Str2Int(code.substr(before, pos - before)) == n);
  }
  return 0;
}

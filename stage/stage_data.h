#pragma once
// One stage: the area it starts in and its rows of room codes, and the text file a stage is
// stored in (see docs/stage-format.md).
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gw {

// One row of rooms; index = area x, 0 is the leftmost room.
struct FloorData {
  std::vector<std::string> ROOM_CODE_LIST;
  bool operator==(const FloorData&) const = default;
};

struct StageData {
  int START_AREA_X = 0;
  int START_AREA_Y = 0;
  // Index = area y, 0 is the bottom row. Rows may differ in length.
  std::vector<FloorData> FLOOR_LIST;

  // FLOOR_LIST[areaY].ROOM_CODE_LIST[areaX] when both lie in 0..5 and inside the stored rows;
  // a static empty string otherwise.
  const std::string& GetRoomCode(int areaX, int areaY) const;
  // Replaces a code under the same bounds; other coordinates are ignored (the grid never grows).
  void SetRoomCode(int areaX, int areaY, std::string code);

  bool operator==(const StageData&) const = default;
};

// The stage file: a text format made for diffs, one room per line.
struct StageFile {
  static constexpr std::string_view FORMAT_NAME = "goopwell-stage";
  static constexpr int FORMAT_VERSION = 1;
  static constexpr std::string_view EXTENSION = ".stage";
  static constexpr std::size_t MAX_FILE_BYTES = 1 << 20;
  static constexpr std::size_t MAX_CODE_BYTES = 16 * 1024;  // a room code once unescaped
};

// Parses a stage file. Strict: anything out of place rejects the whole file, and `error` (when
// given) receives "line N: what". Nothing comes back for a rejected file.
std::optional<StageData> ReadStageText(std::string_view text, std::string* error = nullptr);

// Writes a stage file; nothing when the stage cannot be stored (more than 5 rows or 5 rooms in
// a row, a start area outside 0..4, a code longer than MAX_CODE_BYTES). What comes back reads
// back into an equal StageData.
std::optional<std::string> WriteStageText(const StageData& stage);

}  // namespace gw

/*
 * Compiles the text of a stage source into stage data, and maps between stage names and file
 * paths. CompileStageSource reads all lines first, then checks the header, compiles the rooms and
 * finally applies the course rules, with one Diagnostics collecting the errors of these steps. The
 * caller gets either a source or a sorted list of errors. The path functions share one strict
 * spelling, so the written paths and the accepted ones agree.
 */
#include "tools/game/stage_source.h"

#include <algorithm>
#include <utility>

#include "tools/game/stage_compiler/room.h"
#include "tools/game/stage_compiler/source_lines.h"
#include "tools/game/stage_compiler/text.h"

namespace gw {

using namespace stage_compiler;

namespace {

// The header's faults that only show once every line is read.
void CheckHeader(const SourceLines& src, Diagnostics& diag) {
  if (!src.titleSeen) diag.Error(1, "no 'title TEXT' line");
  if (!src.roomsSeen) diag.Error(1, "no 'rooms W H' line");
  if (!src.startSeen) diag.Error(1, "no 'start X Y' line");
  // Without both lines there is no valid pair of size and start to compare.
  if (!src.roomsLine || !src.startLine) return;
  if (src.startX < 0 || src.startX >= src.roomsW || src.startY < 0 || src.startY >= src.roomsH) {
    diag.Error(src.startLine, "start area lies outside the " + std::to_string(src.roomsW) + " x " +
                                  std::to_string(src.roomsH) + " rooms");
  } else if (std::none_of(src.rooms.begin(), src.rooms.end(),
                          [&](const RoomBuild& r) { return r.areaX == src.startX && r.areaY == src.startY; })) {
    diag.Error(src.startLine, "the start area " + std::to_string(src.startX) + " " + std::to_string(src.startY) +
                                  " has no room");
  }
}

// The errors in line order, cut at MAX_ERRORS with a line that says so.
std::vector<StageSourceError> SortedErrors(std::vector<StageSourceError> errors) {
  // Stable, so errors on the same line keep the order in which they were found.
  std::stable_sort(errors.begin(), errors.end(),
                   [](const StageSourceError& a, const StageSourceError& b) { return a.line < b.line; });
  if (errors.size() > StageSourceResult::MAX_ERRORS) {
    errors.resize(StageSourceResult::MAX_ERRORS);
    // Takes the line of the last error kept, so the list stays sorted. It can thus hold MAX_ERRORS
    // + 1 entries.
    errors.push_back({errors.back().line, "too many errors; the rest are not shown"});
  }
  return errors;
}

}  // namespace

StageSourceResult CompileStageSource(std::string_view text, const StageSourceOptions& options) {
  StageSourceResult result;
  if (text.size() > MAX_STAGE_SOURCE_BYTES) {
    result.errors.push_back({1, "the source is larger than 1 MiB"});
    return result;
  }
  Diagnostics diag;
  const SourceLines src = ReadSourceLines(text, diag);
  // Once the limit is passed, further errors would be cut anyway, so this check and the remaining
  // rooms are skipped.
  if (diag.Count() <= StageSourceResult::MAX_ERRORS) CheckHeader(src, diag);

  StageSource source;
  source.title = src.title;
  source.notes = src.notes;
  source.allows = src.allows;
  source.stage.START_AREA_X = src.startX;
  source.stage.START_AREA_Y = src.startY;
  // The full grid must exist before the loop stores codes by index. Places without a room keep an
  // empty code.
  source.stage.FLOOR_LIST.assign(src.roomsH, FloorData{std::vector<std::string>(src.roomsW)});
  std::vector<Seen> seen;
  for (const RoomBuild& room : src.rooms) {
    // A negative areaX marks a room with no place in the grid.
    if (room.areaX < 0 || diag.Count() > StageSourceResult::MAX_ERRORS) continue;
    auto code = CompileRoom(room, src.legend, diag, seen);
    if (!code) continue;
    source.stage.FLOOR_LIST[room.areaY].ROOM_CODE_LIST[room.areaX] = std::move(*code);
    source.rooms.push_back({room.areaX, room.areaY, room.line, room.notes});
  }
  // Runs only when nothing failed so far, because after an error seen may lack rooms.
  if (diag.Count() == 0 && options.course) CheckCourseRules(*options.course, src.roomsLine, seen, diag);

  result.errors = SortedErrors(std::move(diag.Errors()));
  if (result.errors.empty()) result.source = std::move(source);
  return result;
}

namespace {

// Pads to three digits and never cuts: 7 becomes "007", 1234 stays as it is.
std::string Digits(int n) {
  std::string d = std::to_string(n);
  if (d.size() < 3) d.insert(0, 3 - d.size(), '0');
  return d;
}

// Reads "<Course>/<prefix><Course>_NNN<ending>".
std::optional<StageName> ParseName(std::string_view relPath, std::string_view prefix, std::string_view ending) {
  // Accepts a path only if folder and file name the same course. For a course called Short with no
  // prefix and ending ".txt", "Short/Short_007.txt" gives stage 7, while "Short/Short_7.txt" gives
  // nothing.
  std::size_t slash = relPath.find('/');
  if (slash == std::string_view::npos) return std::nullopt;
  std::string_view folder = relPath.substr(0, slash);
  std::string_view file = relPath.substr(slash + 1);
  for (int c = CategoryId::ZERO; c < CategoryId::NUM; ++c) {
    const auto course = static_cast<CategoryId::ID>(c);
    const std::string& f = CategoryId::GetFileName(course);
    if (folder != f) continue;
    std::string head = std::string(prefix) + f + "_";
    // The size test demands at least one digit and keeps head and ending from overlapping, so the
    // length taken below cannot wrap around.
    if (!file.starts_with(head) || !file.ends_with(ending) || file.size() <= head.size() + ending.size()) return std::nullopt;
    std::string_view digits = file.substr(head.size(), file.size() - head.size() - ending.size());
    // Refuses signs and spaces, and also a further slash, before the number is parsed.
    if (!std::all_of(digits.begin(), digits.end(), [](char ch) { return ch >= '0' && ch <= '9'; })) return std::nullopt;
    auto n = ParseInt(digits);
    // Formatting the number again catches wrong padding: "0007" parses to 7, but Digits gives
    // "007".
    if (!n || Digits(*n) != digits) return std::nullopt;  // one spelling per stage
    if (*n < 1 || *n > CategoryId::GetStageNum(course)) return std::nullopt;
    return StageName{course, *n};
  }
  return std::nullopt;
}

}  // namespace

std::optional<StageName> ParseStageSourceName(std::string_view relPath) { return ParseName(relPath, "", ".txt"); }

std::optional<StageName> ParseStageAssetName(std::string_view relPath) {
  return ParseName(relPath, "Stage", StageFile::EXTENSION);
}

std::string StageSourceRelPath(const StageName& name) {
  const std::string& f = CategoryId::GetFileName(name.course);
  return f + "/" + f + "_" + Digits(name.stageNo) + ".txt";
}

std::string StageAssetRelPath(const StageName& name) {
  const std::string& f = CategoryId::GetFileName(name.course);
  return f + "/Stage" + f + "_" + Digits(name.stageNo) + std::string(StageFile::EXTENSION);
}

std::optional<std::string> StageAssetText(const StageData& stage, const StageName& name) {
  auto text = WriteStageText(stage);
  if (!text) return std::nullopt;
  // The note goes in as the second line, so the first line of the text stays first. Without a line
  // break, npos + 1 wraps to 0 and the note lands at the front.
  std::size_t firstLine = text->find('\n') + 1;
  text->insert(firstLine, "# compiled from stages/" + StageSourceRelPath(name) +
                              " by 'goopwell stages compile'; edit the source, not this file\n");
  return text;
}

}  // namespace gw

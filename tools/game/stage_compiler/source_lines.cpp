/*
 * Splits stage source text into lines and collects their contents in one SourceLines, reporting
 * faults as it goes. ReadSourceLines cuts the text and hands each line to a LineReader, whose
 * ReadLine picks a handler by the line's first word. The handlers share that one result, and the
 * state is simply whether a room exists yet: before the first room lines go to the header,
 * afterwards to the last room. A fault does not stop the pass, so placeholders and "seen" flags
 * keep one mistake from causing further reports.
 */
#include "tools/game/stage_compiler/source_lines.h"

#include <array>
#include <span>
#include <utility>

#include "core/game_const.h"
#include "tools/game/stage_compiler/text.h"

namespace gw::stage_compiler {
namespace {

// Holds the result while it grows. It has no mode flag: InRoom turns true at the first "room"
// line, even a faulty one, and stays true because rooms are never removed. Handlers that use
// rooms.back() rely on ReadLine having checked InRoom first.
class LineReader {
 public:
  explicit LineReader(Diagnostics& diag) : mDiag(diag) {}

  void ReadLine(std::string_view raw, int line);
  SourceLines& Result() { return mOut; }

 private:
  void Error(int line, std::string message) { mDiag.Error(line, std::move(message)); }
  bool InRoom() const { return !mOut.rooms.empty(); }
  bool ReadTextLine(std::string_view keyword, std::string_view trimmed, int line);
  void ReadRoomsLine(const std::vector<std::string_view>& words, int line);
  void ReadStartLine(const std::vector<std::string_view>& words, int line);
  void ReadRoomLine(const std::vector<std::string_view>& words, int line);
  void ReadLegend(const std::vector<std::string_view>& words, int line, std::map<char, Entry>& into);
  void ReadPlace(const std::vector<std::string_view>& words, int line);
  void ReadRow(std::string_view trimmed, int line);
  bool ReadArea(const std::vector<std::string_view>& words, int line, int& x, int& y, std::string_view what);

  Diagnostics& mDiag;
  SourceLines mOut;
};

// The caller chooses the map, the stage's or the current room's, so a duplicate is only found
// within one map and a room may bind a key the stage also binds. The size check also keeps
// subspan(2) in bounds.
void LineReader::ReadLegend(const std::vector<std::string_view>& words, int line, std::map<char, Entry>& into) {
  if (words.size() < 2) {
    Error(line, "legend needs a cell character and a kind: legend KEY KIND [FIELD=VALUE ...]");
    return;
  }
  std::string_view key = words[1];
  if (key.size() != 1 || !IsKeyChar(key[0])) {
    Error(line, "legend key " + Quote(key) + " must be one printable ASCII character other than '.' and '/'");
    return;
  }
  auto entry = ReadEntry(std::span(words).subspan(2), line, mDiag);
  if (!entry) return;
  // emplace leaves an existing entry alone, so the first binding wins and its line is the one
  // named in the message.
  auto [it, fresh] = into.emplace(key[0], std::move(*entry));
  if (!fresh) Error(line, "legend " + Quote(key) + " is already bound on line " + std::to_string(it->second.line));
}

// Reads exactly two whole numbers for "rooms", "start" and "room". x and y are written only when
// both parse, so a failure leaves the caller's values as they were; the range is the caller's
// concern.
bool LineReader::ReadArea(const std::vector<std::string_view>& words, int line, int& x, int& y,
                          std::string_view what) {
  if (words.size() != 3) {
    Error(line, std::string(what) + " needs two numbers: " + std::string(words[0]) + " X Y");
    return false;
  }
  auto px = ParseInt(words[1]);
  auto py = ParseInt(words[2]);
  if (!px || !py) {
    Error(line, std::string(what) + " needs two whole numbers, not " + Quote(words[1]) + " " + Quote(words[2]));
    return false;
  }
  x = *px;
  y = *py;
  return true;
}

void LineReader::ReadPlace(const std::vector<std::string_view>& words, int line) {
  if (words.size() != 4 && words.size() != 6) {
    Error(line, "place needs a key and a position, and for blocks and needles a size: place KEY X Y [W H]");
    return;
  }
  std::string_view key = words[1];
  if (key.size() != 1 || !IsKeyChar(key[0])) {
    Error(line, "place needs a legend key, not " + Quote(key));
    return;
  }
  // Defaults for the optional size: with four words only X and Y are overwritten and the object is
  // 1 by 1. "place b -3 20 4 2" gives {-3, 20, 4, 2}, word i landing in slot i - 2.
  std::array<int, 4> n = {0, 0, 1, 1};
  for (std::size_t i = 2; i < words.size(); ++i) {
    auto v = ParseInt(words[i]);
    if (!v) {
      Error(line, "place needs whole numbers, not " + Quote(words[i]));
      return;
    }
    n[i - 2] = *v;
  }
  if (n[0] < kPosMin || n[0] > kPosMax || n[1] < kPosMin || n[1] > kPosMax) {
    Error(line, "place position (" + std::to_string(n[0]) + ", " + std::to_string(n[1]) + ") must lie in " +
                    std::to_string(kPosMin) + " to " + std::to_string(kPosMax));
    return;
  }
  if (n[2] < 1 || n[2] > 99 || n[3] < 1 || n[3] > 99) {
    Error(line, "place size must be 1 to 99 each");
    return;
  }
  // The flag keeps a written "1 1" apart from a size left out, which the numbers alone could not
  // show.
  mOut.rooms.back().places.push_back({key[0], n[0], n[1], n[2], n[3], words.size() == 6, line});
}

// "title", "note" and "allow" keep the rest of the line as written, comments included.
bool LineReader::ReadTextLine(std::string_view keyword, std::string_view trimmed, int line) {
  // Returns true when the keyword was one of its own, even if the line was faulty, so ReadLine
  // does not go on to read the line as something else.
  const std::string rest(Trim(trimmed.substr(keyword.size())));
  if (keyword == "title") {
    if (InRoom()) {
      Error(line, "title belongs before the first room");
    } else if (mOut.titleLine) {
      Error(line, "title is already given on line " + std::to_string(mOut.titleLine));
    } else {
      // An empty title still counts as seen and keeps its line, so a second title line is reported
      // as a repeat.
      mOut.titleSeen = true;
      mOut.title = rest;
      mOut.titleLine = line;
      if (mOut.title.empty()) Error(line, "title needs a text");
    }
    return true;
  }
  if (keyword == "note") {
    (InRoom() ? mOut.rooms.back().notes : mOut.notes).push_back(rest);
    return true;
  }
  if (keyword == "allow") {
    // The first word names the check and the remainder is the reason. Since rest is already
    // trimmed, finding a gap means that the reason is not empty.
    const std::size_t gap = rest.find_first_of(" \t");
    if (gap == std::string::npos) {
      Error(line, "allow needs a check and the reason it does not apply");
    } else {
      // An allow in the header carries (-1, -1) instead of a room's area.
      const int ax = InRoom() ? mOut.rooms.back().areaX : -1, ay = InRoom() ? mOut.rooms.back().areaY : -1;
      mOut.allows.push_back({rest.substr(0, gap), std::string(Trim(rest.substr(gap))), line, ax, ay});
    }
    return true;
  }
  return false;
}

void LineReader::ReadRoomsLine(const std::vector<std::string_view>& words, int line) {
  if (InRoom()) return Error(line, "rooms belongs before the first room");
  if (mOut.roomsSeen) return Error(line, "rooms is given twice");
  // Set before the numbers are read, so a faulty line counts as given. roomsLine is set only at
  // the end and therefore tells whether a valid size is known.
  mOut.roomsSeen = true;
  int w = 0, h = 0;
  if (!ReadArea(words, line, w, h, "rooms")) return;
  if (w < 1 || w > GameConst::MAX_AREA_X || h < 1 || h > GameConst::MAX_AREA_Y)
    return Error(line, "rooms " + std::to_string(w) + " " + std::to_string(h) +
                           ": a stage is 1 to 5 rooms across and 1 to 5 high");
  mOut.roomsW = w;
  mOut.roomsH = h;
  mOut.roomsLine = line;
}

void LineReader::ReadStartLine(const std::vector<std::string_view>& words, int line) {
  if (InRoom()) return Error(line, "start belongs before the first room (the slime's place in a room is the cell 'S')");
  if (mOut.startSeen) return Error(line, "start is given twice");
  mOut.startSeen = true;
  if (!ReadArea(words, line, mOut.startX, mOut.startY, "start")) return;
  mOut.startLine = line;
}

void LineReader::ReadRoomLine(const std::vector<std::string_view>& words, int line) {
  int x = 0, y = 0;
  if (!ReadArea(words, line, x, y, "room")) {
    // This placeholder takes the legend, rows and places that follow; without it they would land
    // in the previous room or be reported as outside any room.
    mOut.rooms.push_back({});  // the lines that follow still belong to a room
    mOut.rooms.back().areaX = -1;
    return;
  }
  RoomBuild room;
  room.areaX = x;
  room.areaY = y;
  room.line = line;
  // With no valid size the position can't be checked, so the room is marked faulty. The error
  // appears only if no "rooms" line was seen at all, and setting roomsSeen limits it to the first
  // room.
  if (!mOut.roomsLine) {
    if (!mOut.roomsSeen) Error(line, "'rooms W H' must come before the first room");
    mOut.roomsSeen = true;
    room.areaX = -1;
  } else if (x < 0 || x >= mOut.roomsW || y < 0 || y >= mOut.roomsH) {
    Error(line, "room " + std::to_string(x) + " " + std::to_string(y) + " lies outside the " +
                    std::to_string(mOut.roomsW) + " x " + std::to_string(mOut.roomsH) + " rooms of the stage");
    room.areaX = -1;
  } else {
    // Faulty rooms hold areaX -1 and x is at least 0 here, so they never match. A third room at
    // the same place is thus reported against the first one, not the second.
    for (const RoomBuild& other : mOut.rooms)
      if (other.areaX == x && other.areaY == y) {
        Error(line, "room " + std::to_string(x) + " " + std::to_string(y) + " is already given on line " +
                        std::to_string(other.line));
        room.areaX = -1;
        break;
      }
  }
  mOut.rooms.push_back(std::move(room));
}

// A grid row: 14 cells, a comment after white space allowed.
void LineReader::ReadRow(std::string_view trimmed, int line) {
  std::string_view row = Trim(CutComment(trimmed));
  RoomBuild& room = mOut.rooms.back();
  // Checked before the contents, so a surplus line gets this one message and is not stored. Faulty
  // rows count towards the 15 as well.
  if (room.rows.size() >= static_cast<std::size_t>(kRoomH)) {
    return Error(line, "a room has 15 rows; this is a 16th (or an unknown line)");
  }
  for (std::size_t i = 0; i < row.size(); ++i) {
    const char c = row[i];
    const bool space = IsSpace(c);
    // The cast matters where char is signed: bytes from 0x80 up would be negative and pass the
    // comparison. Whether a character is bound in a legend is not checked here.
    if (!space && static_cast<unsigned char>(c) < 0x80) continue;
    room.rows.push_back({{}, line});  // counted, so the room's row count is not reported too
    return Error(line, space ? "row has a space at column " + std::to_string(i + 1) + "; write '.' for an empty cell"
                             : "row holds a character outside ASCII at column " + std::to_string(i + 1));
  }
  if (row.size() != static_cast<std::size_t>(kRoomW)) {
    room.rows.push_back({{}, line});
    return Error(line, "row has " + std::to_string(row.size()) + " cells, a room is 14 wide");
  }
  room.rows.push_back({row, line});
}

// Order matters here: text keywords are tried before comments are cut, and whatever matches no
// keyword inside a room is taken as a grid row. A valid row can't be mistaken for a keyword, as it
// has 14 characters and the longest keyword has six.
void LineReader::ReadLine(std::string_view raw, int line) {
  for (char c : raw) {
    if ((static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7F) {
      Error(line, "control character " + CharName(c) + " in the line");
      return;
    }
  }
  std::string_view trimmed = Trim(raw);
  if (trimmed.empty() || trimmed.starts_with("//")) return;
  // The trimmed line is not empty at this point, so there is a first word to index.
  const std::string_view keyword = Words(trimmed)[0];
  if (ReadTextLine(keyword, trimmed, line)) return;

  const std::vector<std::string_view> words = Words(CutComment(trimmed));
  if (words.empty()) return;
  if (keyword == "rooms") return ReadRoomsLine(words, line);
  if (keyword == "start") return ReadStartLine(words, line);
  if (keyword == "legend") return ReadLegend(words, line, InRoom() ? mOut.rooms.back().legend : mOut.legend);
  if (keyword == "room") return ReadRoomLine(words, line);
  if (keyword == "place") {
    if (!InRoom()) return Error(line, "place belongs inside a room");
    return ReadPlace(words, line);
  }
  if (!InRoom()) {
    return Error(line, "unknown line " + Quote(words[0]) +
                           " (the header has title, note, rooms, start and legend; rooms start with 'room X Y')");
  }
  ReadRow(trimmed, line);
}

}  // namespace

SourceLines ReadSourceLines(std::string_view text, Diagnostics& diag) {
  LineReader reader(diag);
  // Skips a UTF-8 byte order mark, which would otherwise become part of the first line's keyword.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  int line = 0;
  std::size_t pos = 0;
  // Each round takes the text up to the next newline or the end. pos then moves one past it, so
  // after the last line it is size + 1 and the loop ends.
  while (pos <= text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view raw = text.substr(pos, end - pos);
    // Accepts CRLF line ends; a carriage return left in place would be refused as a control
    // character.
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    ++line;
    // Text ending in a newline leaves an empty piece after it, which is not a line of the source.
    if (!(end == text.size() && raw.empty())) reader.ReadLine(raw, line);
    // Stops only once the count exceeds the limit, so the list can hold more than MAX_ERRORS
    // faults and a cut-off list can be told from one that just reaches it.
    if (diag.Count() > StageSourceResult::MAX_ERRORS) break;
    pos = end + 1;
  }
  // Result returns a reference, so without the move the whole structure would be copied.
  return std::move(reader.Result());
}

}  // namespace gw::stage_compiler

/*
 * Looks up and replaces the room codes of a stage, and converts a whole stage to and from its text
 * file. ReadStageText takes the text line by line, cuts words with NextWord, checks numbers with
 * ReadDigit and passes codes through UnescapeCode; the first bad line ends it through Reader::Fail
 * with no stage returned. WriteStageText emits header, start, floors and rooms in an order the
 * reader accepts, with codes passed through EscapeCode. Both sides apply the same size limits, so
 * a change to one needs the other.
 */
#include "stage/stage_data.h"

#include "core/game_const.h"

namespace gw {

namespace {
bool InLookupBounds(const StageData& s, int areaX, int areaY) {
  if (areaY < 0 || areaY > GameConst::MAX_AREA_Y || areaX < 0 || areaX > GameConst::MAX_AREA_X) return false;
  // Rows can differ in length, so x is tested against its own row, and only after y is known to
  // index a floor.
  if (static_cast<std::size_t>(areaY) >= s.FLOOR_LIST.size()) return false;
  return static_cast<std::size_t>(areaX) < s.FLOOR_LIST[areaY].ROOM_CODE_LIST.size();
}
}  // namespace

const std::string& StageData::GetRoomCode(int areaX, int areaY) const {
  // A place outside the stage reads like an empty room. The static string gives the returned
  // reference something that outlives the call.
  static const std::string empty;
  if (!InLookupBounds(*this, areaX, areaY)) return empty;
  return FLOOR_LIST[areaY].ROOM_CODE_LIST[areaX];
}

void StageData::SetRoomCode(int areaX, int areaY, std::string code) {
  if (!InLookupBounds(*this, areaX, areaY)) return;
  FLOOR_LIST[areaY].ROOM_CODE_LIST[areaX] = std::move(code);
}

// ---------------------------------------------------------------------------------------------
// The stage file. Lines:
//   goopwell-stage 1
//   start X Y
//   floors N
//   room X Y CODE      (or "room X Y" for an empty code)
// Blank lines and lines starting with '#' are skipped after the first line. Rooms come row by
// row from the bottom, left to right, without gaps. CODE is the room code with "\\" for a
// backslash and "\xHH" for any byte that is a control character, not well-formed UTF-8, or a
// space at the very start or end of the code.

namespace {

// ReadDigit takes one digit, so these limits must stay below 10, and the error texts in
// ReadStageText spell their values out.
constexpr int kMaxRows = GameConst::MAX_AREA_Y;
constexpr int kMaxRooms = GameConst::MAX_AREA_X;

// Length of the well-formed UTF-8 character at s[pos], or 0.
std::size_t Utf8CharLength(std::string_view s, std::size_t pos) {
  auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  unsigned char b0 = b(pos);
  std::size_t len;
  char32_t min;
  if (b0 < 0x80) return 1;
  if (b0 >= 0xC2 && b0 <= 0xDF) len = 2, min = 0x80;
  else if (b0 >= 0xE0 && b0 <= 0xEF) len = 3, min = 0x800;
  else if (b0 >= 0xF0 && b0 <= 0xF4) len = 4, min = 0x10000;
  else return 0;
  if (pos + len > s.size()) return 0;
  // The shift leaves the lead byte's payload bits: 0x1F, 0x0F or 0x07 for 2, 3 or 4 bytes. E3 81
  // 82 gives 3, then 0xC1, then 0x3042.
  char32_t cp = b0 & (0x7F >> len);
  for (std::size_t i = 1; i < len; ++i) {
    if ((b(pos + i) & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (b(pos + i) & 0x3F);
  }
  // Refuses overlong forms (E0 80 80 gives 0, below 0x800), values past the Unicode range and
  // surrogates.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return len;
}

bool IsControl(unsigned char c) { return c < 0x20 || c == 0x7F; }

// Writes two digits even for small values, because UnescapeCode takes exactly two: 0x0A becomes
// \x0A.
void AppendHexEscape(std::string& out, unsigned char c) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  out += "\\x";
  out += kHex[c >> 4];
  out += kHex[c & 0xF];
}

std::string EscapeCode(std::string_view code) {
  std::string out;
  out.reserve(code.size());
  std::size_t pos = 0;
  while (pos < code.size()) {
    unsigned char c = static_cast<unsigned char>(code[pos]);
    // Spaces inside a code stay readable as group separators; those at the ends are escaped
    // because UnescapeCode refuses them raw.
    bool edge = pos == 0 || pos + 1 == code.size();
    if (c == '\\') {
      out += "\\\\";
      ++pos;
    } else if (IsControl(c) || (c == ' ' && edge)) {
      AppendHexEscape(out, c);
      ++pos;
    } else if (std::size_t len = Utf8CharLength(code, pos); len > 0) {
      out += code.substr(pos, len);
      pos += len;
    } else {
      AppendHexEscape(out, c);
      ++pos;
    }
  }
  return out;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Undoes EscapeCode. Refuses what the writer never produces: a raw control byte, malformed
// UTF-8, a raw space at either end, an unknown escape. (Lower-case hex digits are let through.)
bool UnescapeCode(std::string_view text, std::string& out, const char*& why) {
  out.clear();
  if (!text.empty() && (text.front() == ' ' || text.back() == ' ')) {
    why = "a space at either end of a room code must be written \\x20";
    return false;
  }
  std::size_t pos = 0;
  while (pos < text.size()) {
    unsigned char c = static_cast<unsigned char>(text[pos]);
    if (c == '\\') {
      if (pos + 1 < text.size() && text[pos + 1] == '\\') {
        out += '\\';
        pos += 2;
      } else if (pos + 3 < text.size() && text[pos + 1] == 'x' && HexValue(text[pos + 2]) >= 0 &&
                 HexValue(text[pos + 3]) >= 0) {
        // The decoded byte skips the control and UTF-8 tests, which is how bytes that EscapeCode
        // had to escape come back unchanged. For \x2C it is 2 * 16 + 12 = 44, a comma.
        out += static_cast<char>(HexValue(text[pos + 2]) * 16 + HexValue(text[pos + 3]));
        pos += 4;
      } else {
        why = "unknown escape in a room code";
        return false;
      }
    } else if (IsControl(c)) {
      why = "control character in a room code";
      return false;
    } else if (std::size_t len = Utf8CharLength(text, pos); len > 0) {
      out += text.substr(pos, len);
      pos += len;
    } else {
      why = "room code is not UTF-8";
      return false;
    }
    // The limit is on decoded bytes, like the one in WriteStageText, and testing it at each step
    // keeps out from growing far past it.
    if (out.size() > StageFile::MAX_CODE_BYTES) {
      why = "room code too long";
      return false;
    }
  }
  return true;
}

// Splits off the next space-separated word of `rest`.
std::string_view NextWord(std::string_view& rest) {
  std::size_t end = rest.find(' ');
  std::string_view word = rest.substr(0, end);
  // Two spaces in a row give an empty word, which ReadDigit refuses. A single space at the end
  // leaves rest empty, the same as no space.
  rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
  return word;
}

// A single decimal digit 0..max.
bool ReadDigit(std::string_view word, int max, int& out) {
  if (word.size() != 1 || word[0] < '0' || word[0] > '9') return false;
  out = word[0] - '0';
  return out <= max;
}

struct Reader {
  std::string* error;
  int line = 0;

  std::nullopt_t Fail(const char* why) {
    if (error) *error = line > 0 ? "line " + std::to_string(line) + ": " + why : std::string(why);
    return std::nullopt;
  }
};

}  // namespace

std::optional<StageData> ReadStageText(std::string_view text, std::string* error) {
  Reader r{error};
  if (text.size() > StageFile::MAX_FILE_BYTES) {
    return r.Fail("file too large");
  }
  StageData stage;
  bool haveHeader = false, haveStart = false, haveFloors = false;
  int floors = 0;
  int lastRow = -1;  // the row that rooms are being added to
  std::string code;
  std::size_t lineStart = 0;
  while (lineStart < text.size()) {
    ++r.line;
    std::size_t lineEnd = text.find('\n', lineStart);
    if (lineEnd == std::string_view::npos) lineEnd = text.size();
    std::string_view line = text.substr(lineStart, lineEnd - lineStart);
    lineStart = lineEnd + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

    if (!haveHeader) {
      std::string_view rest = line;
      std::string_view name = NextWord(rest);
      if (name != StageFile::FORMAT_NAME) return r.Fail("not a stage file");
      if (rest != std::to_string(StageFile::FORMAT_VERSION)) return r.Fail("unknown format version");
      haveHeader = true;
      continue;
    }
    if (line.empty() || line.front() == '#') continue;

    std::string_view rest = line;
    std::string_view keyword = NextWord(rest);
    if (keyword == "start") {
      if (haveStart) return r.Fail("second start line");
      int x = 0, y = 0;
      // The tests run left to right, so the first NextWord yields x and the second y; what is left
      // must be empty.
      if (!ReadDigit(NextWord(rest), kMaxRooms - 1, x) || !ReadDigit(NextWord(rest), kMaxRows - 1, y) ||
          !rest.empty()) {
        return r.Fail("start wants two areas 0 to 4");
      }
      stage.START_AREA_X = x;
      stage.START_AREA_Y = y;
      haveStart = true;
    } else if (keyword == "floors") {
      if (haveFloors) return r.Fail("second floors line");
      if (!ReadDigit(NextWord(rest), kMaxRows, floors) || !rest.empty()) {
        return r.Fail("floors wants a count 0 to 5");
      }
      // The rows exist from here on, so a floor without room lines stays as an empty row.
      stage.FLOOR_LIST.resize(floors);
      haveFloors = true;
    } else if (keyword == "room") {
      if (!haveStart || !haveFloors) return r.Fail("room before start and floors");
      int x = 0, y = 0;
      if (!ReadDigit(NextWord(rest), kMaxRooms - 1, x)) return r.Fail("room x must be 0 to 4");
      // The y word ends at the first space; the code (if any) is everything after it.
      std::size_t space = rest.find(' ');
      // Not cut with NextWord, because that would hide the difference between no code and a space
      // with nothing after it, which is refused below.
      std::string_view yWord = rest.substr(0, space);
      std::string_view codeText = space == std::string_view::npos ? std::string_view{} : rest.substr(space + 1);
      // With floors 0 the limit is -1, so no room line is accepted.
      if (!ReadDigit(yWord, floors - 1, y)) return r.Fail("room y outside the floors");
      if (y < lastRow) return r.Fail("rooms must come row by row from the bottom");
      auto& row = stage.FLOOR_LIST[y].ROOM_CODE_LIST;
      // The push_back below puts the room at index row.size(), so x must equal it. With two rooms
      // in the row only x = 2 passes, which also refuses repeats.
      if (static_cast<std::size_t>(x) != row.size()) {
        return r.Fail("rooms of a row must come left to right without gaps");
      }
      if (space != std::string_view::npos && codeText.empty()) {
        return r.Fail("an empty room code is written as \"room X Y\"");
      }
      const char* why = "";
      if (!UnescapeCode(codeText, code, why)) return r.Fail(why);
      row.push_back(code);
      lastRow = y;
    } else {
      return r.Fail("unknown line");
    }
  }
  // The first line either sets the header or fails, so the header is missing here only when the
  // text is empty.
  if (!haveHeader) return r.Fail("empty file");
  if (!haveStart) return r.Fail("no start line");
  if (!haveFloors) return r.Fail("no floors line");
  return stage;
}

std::optional<std::string> WriteStageText(const StageData& stage) {
  if (stage.START_AREA_X < 0 || stage.START_AREA_X >= kMaxRooms || stage.START_AREA_Y < 0 ||
      stage.START_AREA_Y >= kMaxRows || stage.FLOOR_LIST.size() > static_cast<std::size_t>(kMaxRows)) {
    return std::nullopt;
  }
  std::string out;
  out += StageFile::FORMAT_NAME;
  out += ' ';
  out += std::to_string(StageFile::FORMAT_VERSION);
  out += "\nstart " + std::to_string(stage.START_AREA_X) + ' ' + std::to_string(stage.START_AREA_Y);
  out += "\nfloors " + std::to_string(stage.FLOOR_LIST.size()) + '\n';
  for (std::size_t y = 0; y < stage.FLOOR_LIST.size(); ++y) {
    const auto& row = stage.FLOOR_LIST[y].ROOM_CODE_LIST;
    if (row.size() > static_cast<std::size_t>(kMaxRooms)) return std::nullopt;
    for (std::size_t x = 0; x < row.size(); ++x) {
      if (row[x].size() > StageFile::MAX_CODE_BYTES) return std::nullopt;
      out += "room " + std::to_string(x) + ' ' + std::to_string(y);
      // The space is left out with an empty code, since the reader refuses a room line that ends
      // in a lone space after y.
      if (!row[x].empty()) {
        out += ' ';
        out += EscapeCode(row[x]);
      }
      out += '\n';
    }
  }
  // Tested on the finished text because escaping can turn one byte into four.
  if (out.size() > StageFile::MAX_FILE_BYTES) return std::nullopt;
  return out;
}

}  // namespace gw

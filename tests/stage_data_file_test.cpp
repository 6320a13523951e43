// The stage file: writing, reading back, and refusing files that are not quite right.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "stage/stage_data.h"

using namespace gw;

namespace {

// Row 0 is the lowest floor, and rows[y][x] becomes the room at (x, y). `rows` is taken by value
// so that its strings can be moved into the stage.
StageData Stage(int startX, int startY, std::vector<std::vector<std::string>> rows) {
  StageData s;
  s.START_AREA_X = startX;
  s.START_AREA_Y = startY;
  for (auto& row : rows) s.FLOOR_LIST.push_back(FloorData{std::move(row)});
  return s;
}

// Covers a room with a code, a room with an empty code (no space after its coordinates) and a code
// with characters outside ASCII. The first line is 17 bytes with its newline, a length that a
// later test relies on.
const char kSmallFile[] =
    "goopwell-stage 1\n"
    "start 1 0\n"
    "floors 2\n"
    "room 0 0 111 21000e1000000,402121\n"
    "room 1 0\n"
    "room 0 1 1dﾘ 61PO1ﾘﾘﾘ\n";

}  // namespace

TEST(StageDataFile, WritesTheDocumentedLayout) {
  // The empty second string of row 0 is what must come out as the bare line "room 1 0".
  StageData s = Stage(1, 0, {{"111 21000e1000000,402121", ""}, {"1dﾘ 61PO1ﾘﾘﾘ"}});
  EXPECT_EQ(WriteStageText(s).value(), kSmallFile);
  EXPECT_EQ(ReadStageText(kSmallFile).value(), s);
}

TEST(StageDataFile, TheExampleInTheFormatNotesReads) {
  std::ifstream in(std::string(GW_SOURCE_DIR) + "/docs/stage-format.md");
  std::stringstream doc;
  doc << in.rdbuf();
  std::string text = doc.str();
  // The search takes in the opening fence, and the 4 added below skips its three backticks and
  // newline. The assert has to come between them: npos + 4 would wrap round to 3 and cut out some
  // unrelated text.
  std::size_t start = text.find("```\ngoopwell-stage");
  ASSERT_NE(start, std::string::npos);
  start += 4;
  std::string example = text.substr(start, text.find("```", start) - start);
  std::string error;
  auto stage = ReadStageText(example, &error);
  ASSERT_TRUE(stage.has_value()) << error;
  EXPECT_EQ(stage->GetRoomCode(1, 0), "111 21000e1000000 31c1");
  EXPECT_EQ(stage->GetRoomCode(0, 1), "");
  // Compares byte for byte, so the example in the notes has to be laid out just as the writer
  // would do it, with its last newline and no comments.
  EXPECT_EQ(WriteStageText(*stage).value(), example);
}

TEST(StageDataFile, AnyStoredStageReadsBackEqual) {
  // The third stage mixes backslashes, control characters, outer spaces and bytes that are not
  // valid UTF-8: a cut-off sequence, an overlong one, a surrogate and a value past U+10FFFF. The
  // NUL string gives its length, 8, since it would otherwise end after "nul". The last stage is a
  // code of the greatest length in which each byte needs escaping, so the limit has to apply to
  // the code itself and not to its longer escaped form.
  const StageData stages[] = {
      Stage(0, 0, {}),
      Stage(4, 4, {{}, {}, {"111"}, {}, {}}),  // empty rows, including the top one
      Stage(2, 1,
            {{"", "111", " 111 ", "a\\b\\\\c", "x\ny\r\tz\x7F"},
             {"\xEF\xBD", "\xC0\x80 \xED\xA0\x80 \xF4\x90\x80\x80", "ｱ é 😀", "  ", ","},
             {std::string("nul\0byte", 8)}}),
      Stage(0, 0, {{std::string(StageFile::MAX_CODE_BYTES, '\\')}}),
  };
  for (const StageData& s : stages) {
    auto text = WriteStageText(s);
    ASSERT_TRUE(text.has_value());
    std::string error;
    auto back = ReadStageText(*text, &error);
    ASSERT_TRUE(back.has_value()) << error << "\n" << *text;
    EXPECT_EQ(*back, s) << *text;
    // Only printable text goes into the file, one line per room.
    for (char c : *text) EXPECT_TRUE(c == '\n' || static_cast<unsigned char>(c) >= 0x20) << *text;
  }
}

TEST(StageDataFile, ToleratesCommentsBlankLinesAndCrlf) {
  std::string crlf;
  for (char c : std::string(kSmallFile)) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  // The comment is inserted at byte 17, right after the first line, because nothing may stand
  // before that line. In the last variant, sizeof counts the terminating NUL as well, so taking
  // off 2 drops the NUL and the final newline.
  const std::string variants[] = {
      crlf,
      std::string(kSmallFile).insert(17, "# written by hand\n\n"),
      std::string(kSmallFile, sizeof kSmallFile - 2),  // no newline at the end
  };
  StageData want = ReadStageText(kSmallFile).value();
  for (const auto& text : variants) {
    std::string error;
    auto got = ReadStageText(text, &error);
    ASSERT_TRUE(got.has_value()) << error;
    EXPECT_EQ(*got, want);
  }
}

TEST(StageDataFile, RefusesMalformedFiles) {
  const std::string head = "goopwell-stage 1\nstart 0 0\nfloors 2\n";
  const struct { std::string text; int line; } cases[] = {
      {"", 0},
      {"goopwell-stage 2\nstart 0 0\nfloors 0\n", 1},
      {"# comment\ngoopwell-stage 1\nstart 0 0\nfloors 0\n", 1},
      {"\xEF\xBB\xBFgoopwell-stage 1\nstart 0 0\nfloors 0\n", 1},
      {"goopwell-stage 1 \nstart 0 0\nfloors 0\n", 1},
      {"goopwell-stage 1\nfloors 0\n", 2},
      {"goopwell-stage 1\nstart 0 0\n", 2},
      {"goopwell-stage 1\nstart 0 0\nstart 0 0\nfloors 0\n", 3},
      {"goopwell-stage 1\nstart 5 0\nfloors 0\n", 2},
      {"goopwell-stage 1\nstart 0\nfloors 0\n", 2},
      {"goopwell-stage 1\nstart 0 0 0\nfloors 0\n", 2},
      {"goopwell-stage 1\nstart -0 0\nfloors 0\n", 2},
      {"goopwell-stage 1\nstart 0 0\nfloors 6\n", 3},
      {"goopwell-stage 1\nstart 0 0\nfloors 1\nfloors 1\n", 4},
      {"goopwell-stage 1\nstart 0 0\nroom 0 0 111\nfloors 1\n", 3},
      {head + "room 0 2 111\n", 4},                       // above the floors
      {head + "room 1 0 111\n", 4},                       // gap in the row
      {head + "room 0 0\nroom 0 0\n", 5},                 // twice
      {head + "room 0 1\nroom 0 0\n", 5},                 // back down a row
      {"goopwell-stage 1\nstart 0 0\nfloors 1\nroom 0 0\nroom 1 0\nroom 2 0\nroom 3 0\nroom 4 0\nroom 5 0\n", 9},
      {head + "room 0 0 \n", 4},                          // empty code after a space
      {head + "room 0 0 111 \n", 4},                      // raw space at the end
      {head + "room 0 0  111\n", 4},                      // raw space at the start
      {head + "room 0 0 1\\q1\n", 4},                     // unknown escape
      {head + "room 0 0 1\\x4\n", 4},                     // cut-off escape
      {head + "room 0 0 11\\\n", 4},                      // lone backslash
      {head + "room 0 0 1\t11\n", 4},                     // raw control character
      {head + "room 0 0 1\xBD" "1\n", 4},                 // not UTF-8
      {head + "room 0 0 111\rx\n", 4},                    // a CR inside the line
      {head + "room 00 0 111\n", 4},
      {head + "rooms 0 0 111\n", 4},
      {head + "room 0 0 " + std::string(StageFile::MAX_CODE_BYTES + 1, '1') + "\n", 4},
      {head + std::string(StageFile::MAX_FILE_BYTES, '#'), 0},
  };
  for (const auto& c : cases) {
    std::string error;
    // The text is cut to 120 bytes because one case is longer than a whole file may be.
    EXPECT_FALSE(ReadStageText(c.text, &error).has_value()) << c.text.substr(0, 120);
    if (c.line > 0) {
      EXPECT_EQ(error.rfind("line " + std::to_string(c.line) + ":", 0), 0u) << error;
    }
    EXPECT_FALSE(error.empty());
  }
}

// Holds the writer to the reader's limits: a start outside the grid, six floors, six rooms in a
// row, and a code one byte too long. It must return no value, not text that cannot be read back.
TEST(StageDataFile, WriterRefusesWhatTheReaderWouldRefuse) {
  const StageData cases[] = {
      Stage(5, 0, {{"111"}}),
      Stage(0, -1, {{"111"}}),
      Stage(0, 0, {{}, {}, {}, {}, {}, {}}),
      Stage(0, 0, {{"1", "2", "3", "4", "5", "6"}}),
      Stage(0, 0, {{std::string(StageFile::MAX_CODE_BYTES + 1, '1')}}),
  };
  for (const StageData& s : cases) EXPECT_FALSE(WriteStageText(s).has_value());
}

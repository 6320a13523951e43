// Stage sources: the text grid with its legend, compiled into room codes, and the stage tool
// that keeps the committed assets in step with their sources.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tools/game/stage_tool.h"
#include "stage/room_code.h"
#include "tools/game/stage_source.h"

using namespace gw;
namespace fs = std::filesystem;

namespace {

// A room of 15 rows: the given rows are the bottom ones (the last given is y = 0), padded with
// '.' to 14 cells; empty rows fill the top.
std::string Grid(std::vector<std::string> rows) {
  // Missing rows are written first because the text runs from the top row down: one given row
  // comes out as 14 empty lines and then the line for y = 0. With 15 or more rows the loop adds
  // nothing, and surplus rows are not cut off.
  std::string text;
  for (std::size_t i = rows.size(); i < 15; ++i) text += "..............\n";
  for (std::string& r : rows) {
    // Padding counts bytes and can only lengthen a row. A row of 14 bytes or more stays as it is,
    // which lets a test hand in a row with indentation or a trailing comment. The rows are changed
    // in place, which is why they are taken by value.
    if (r.size() < 14) r += std::string(14 - r.size(), '.');
    text += r + "\n";
  }
  return text;
}

const char kHeader[] = "title T\nrooms 1 1\nstart 0 0\n";

// A one-room stage: header, then "room 0 0", the room's own lines, and the grid.
std::string OneRoom(const std::string& roomLines, const std::vector<std::string>& rows,
                    const std::string& stageLines = "") {
  return kHeader + stageLines + "room 0 0\n" + roomLines + Grid(rows);
}

// Joins the errors as "line: text", one per line, so that a failed expectation shows what the
// compiler reported and not just that the numbers differ.
std::string Messages(const StageSourceResult& r) {
  std::string all;
  for (const auto& e : r.errors) all += std::to_string(e.line) + ": " + e.message + "\n";
  return all;
}

// Compiles without a course, so the rules on goals and stars that a course brings do not apply. A
// source that fails to compile is recorded as a test failure together with its messages. The empty
// string is then returned so that the caller can go on without touching an absent stage.
std::string CodeOf(const std::string& source, int x = 0, int y = 0) {
  StageSourceResult r = CompileStageSource(source);
  EXPECT_TRUE(r.source.has_value()) << Messages(r);
  if (!r.source) return "";
  return r.source->stage.GetRoomCode(x, y);
}

// The records of a room code, in order, each with its role.
struct Records : RoomRecordVisitor {
  std::vector<SlimeStartRecord> starts;
  std::vector<std::pair<BlockRecord, RecordRole>> blocks;
  std::vector<std::pair<NeedleRecord, RecordRole>> needles;
  std::vector<TrapFlagRecord> flags;
  std::vector<MonsterRecord> monsters;
  std::vector<TrapRecord> traps;
  // Counts records the reader passes over as faulty. Read() expects zero, so a test that looks at
  // the collected lists also notices a compiled code that the game's own reader would not fully
  // accept.
  int skipped = 0;
  void OnSlimeStart(const SlimeStartRecord& r, const RoomRecordPlace&) override { starts.push_back(r); }
  void OnBlock(const BlockRecord& r, const RoomRecordPlace& p) override { blocks.push_back({r, p.role}); }
  void OnNeedle(const NeedleRecord& r, const RoomRecordPlace& p) override { needles.push_back({r, p.role}); }
  void OnTrapFlag(const TrapFlagRecord& r, const RoomRecordPlace&) override { flags.push_back(r); }
  void OnMonster(const MonsterRecord& r, const RoomRecordPlace&) override { monsters.push_back(r); }
  void OnTrap(const TrapRecord& r, const RoomRecordPlace&) override { traps.push_back(r); }
  void OnSkipped(RecordFault, const RoomRecordPlace&) override { ++skipped; }
};

// Runs the code through the room reader and hands back what it visited. The lists keep the order
// of the code, which the tests on merging and placing depend on when they index into them.
Records Read(const std::string& code) {
  Records r;
  ForEachRoomRecord(code, r);
  EXPECT_EQ(r.skipped, 0) << code;
  return r;
}

// Binary mode keeps line ends as they are on disk, so comparisons are byte for byte. A file that
// cannot be opened gives an empty string and no error of its own.
std::string ReadText(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Creates the parent folders first, since opening an output stream does not create them. An
// existing file is replaced. The stream is a temporary, so the file is flushed and closed at the
// end of the statement and the next tool run sees the full text.
void WriteText(const fs::path& p, const std::string& text) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << text;
}

// A scratch folder per test, removed afterwards.
class ScratchDir {
 public:
  // The folder is named after the running test's suite and name, so tests with different names do
  // not share one. The constructor needs a running test, because the test info is null outside of
  // one. Clearing the path first removes what an aborted run left behind. A second instance in the
  // same test would wipe the folder of the first.
  ScratchDir() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    mPath = fs::path(GW_BINARY_DIR) / "stage_source_test" / (std::string(info->test_suite_name()) + "." + info->name());
    fs::remove_all(mPath);
    fs::create_directories(mPath);
  }
  ~ScratchDir() {
    // The overload with an error code reports trouble there instead of throwing, since an
    // exception leaving a destructor would end the whole test program.
    std::error_code ec;
    fs::remove_all(mPath, ec);
  }
  const fs::path& path() const { return mPath; }

 private:
  fs::path mPath;
};

// What a run of the tool leaves behind: its exit status and the text of its two output streams,
// kept apart so that a test can tell reports from errors.
struct ToolRun {
  int status;
  std::string out, err;
};

// Calls the tool in this process with string streams in place of the console. The arguments start
// with the command word; there is no program name in front.
ToolRun Tool(std::vector<std::string> args) {
  std::ostringstream out, err;
  int status = RunStageTool(args, out, err);
  return {status, out.str(), err.str()};
}

// A small playable Short stage: one room, a goal and one star.
std::string ShortStage(const std::string& extraRow = "") {
  // The floor is y = 0, slime start, star and goal stand at y = 1 in columns 0, 5 and 10, and
  // extraRow is y = 2. An empty extraRow is padded to an empty row, so passing "#" changes the
  // room code without touching the goal or the star count.
  return OneRoom("", {extraRow, "S....*....G", "##############"});
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Malformed sources: each fault is reported on its own line and no stage comes out.

TEST(StageSourceFaults, EachFaultNamesItsLine) {
  // Each case holds the whole source text, the line the first error must name and a part of its
  // message. Matching a part leaves the rest of the wording free to change.
  struct Case {
    const char* what;
    std::string text;
    int line;
    const char* message;
  };
  const std::string room = "room 0 0\n";
  const Case cases[] = {
      {"no title", "rooms 1 1\nstart 0 0\n" + room + Grid({}), 1, "no 'title TEXT' line"},
      {"no rooms line", "title T\nstart 0 0\n", 1, "no 'rooms W H' line"},
      {"no start line", "title T\nrooms 1 1\n" + room + Grid({}), 1, "no 'start X Y' line"},
      {"title given twice", "title T\ntitle U\nrooms 1 1\nstart 0 0\n" + room + Grid({}), 2, "already given on line 1"},
      {"too many rooms across", "title T\nrooms 6 1\nstart 0 0\n", 2, "1 to 5 rooms across"},
      {"rooms not numbers", "title T\nrooms one 1\nstart 0 0\n", 2, "two whole numbers"},
      {"start outside the grid", "title T\nrooms 1 1\nstart 1 0\n" + room + Grid({}), 3, "outside"},
      {"start room not given", "title T\nrooms 2 1\nstart 1 0\n" + room + Grid({}), 3, "has no room"},
      {"room outside the grid", std::string(kHeader) + room + Grid({}) + "room 0 1\n" + Grid({}), 20, "lies outside"},
      {"room given twice", std::string(kHeader) + room + Grid({}) + room + Grid({}), 20, "already given on line 4"},
      {"room before rooms line", "title T\nstart 0 0\n" + room + Grid({}), 3, "must come before the first room"},
      {"header line inside a room", std::string(kHeader) + room + "title X\n" + Grid({}), 5, "before the first room"},
      {"unknown header line", "title T\nstage 1\nrooms 1 1\nstart 0 0\n" + room + Grid({}), 2, "unknown line 'stage'"},
      {"place outside a room", std::string(kHeader) + "place S 1 1\n" + room + Grid({}), 4, "inside a room"},
      {"row too short", OneRoom("", {"#############!"}).replace(OneRoom("", {"#############!"}).find("#############!"), 14, "#############"), 19, "13 cells"},
      {"row with a space", OneRoom("", {"##### ########"}), 19, "space at column 6"},
      {"row outside ASCII", OneRoom("", {"#####ﾘ"}), 19, "outside ASCII"},
      {"too few rows", std::string(kHeader) + room + "##############\n", 4, "has 1 rows"},
      {"a 16th row", OneRoom("", {}) + "..............\n", 20, "16th"},
      {"cell not in any legend", OneRoom("", {"....x"}), 19, "cell 'x' at column 5"},
      {"unknown kind", OneRoom("legend 1 platform\n", {"1"}), 5, "unknown kind 'platform'"},
      {"unknown field", OneRoom("legend 1 move speed=3\n", {"1"}), 5, "move has no field 'speed'"},
      {"field out of range", OneRoom("legend 1 move OPTION_1=100\n", {"1"}), 5, "must be 0 to 99"},
      {"range out of range", OneRoom("legend b bat left=10\n", {"b"}), 5, "must be 0 to 9"},
      {"value not a number", OneRoom("legend 1 move time=slow\n", {"1"}), 5, "needs a number"},
      {"unknown chip name", OneRoom("legend 1 block sprite=marble\n", {"1"}), 5, "one of plain"},
      {"flag with a bad value", OneRoom("legend 1 block skeleton=2\n", {"1"}), 5, "is a flag"},
      {"value missing", OneRoom("legend 1 move dx\n", {"1"}), 5, "needs a value"},
      {"fields that clash", OneRoom("legend 1 move dx=-2 reverse-x\n", {"1"}), 5, "FLG2_REVERSE_X, which is already given"},
      {"field given twice", OneRoom("legend 1 move time=4 time=5\n", {"1"}), 5, "already given"},
      {"choice not known", OneRoom("legend d drill mount=roof\n", {"d"}), 5, "one of floor, ceiling"},
      {"merge not known", OneRoom("legend 1 block merge=all\n", {"1"}), 5, "'merge' is one of"},
      {"attach on a block", OneRoom("legend 1 block attach=no\n", {"1"}), 5, "block has no field 'attach'"},
      {"key bound twice", OneRoom("legend 1 block\nlegend 1 move\n", {"1"}), 6, "already bound on line 5"},
      {"key '.'", OneRoom("legend . block\n", {}), 5, "other than '.' and '/'"},
      {"key of two characters", OneRoom("legend ab block\n", {}), 5, "one printable ASCII character"},
      {"legend without kind", OneRoom("legend 1\n", {}), 5, "needs a kind"},
      {"second slime start", OneRoom("", {"S....S"}), 19, "second slime start (5, 0)"},
      {"second slime start placed", OneRoom("place S 3 3\n", {"S"}), 5, "second slime start"},
      {"place of an unknown key", OneRoom("place x 1 1\n", {}), 5, "not in the legend"},
      {"place with a size for a star", OneRoom("place * 1 1 2 1\n", {}), 5, "star has no size"},
      {"place beyond a position field", OneRoom("place # 51 0\n", {}), 5, "must lie in -49 to 50"},
      {"place of size 0", OneRoom("place # 1 1 0 1\n", {}), 5, "size must be 1 to 99"},
      {"belt dir against its shape", OneRoom("legend b belt dir=up\n", {"bbb"}), 20, "runs sideways"},
      {"slime start placed outside the room", OneRoom("place S 14 0\n", {}), 5, "must lie in the room"},
      {"a value the record cannot hold", OneRoom("legend b belt slowness=100\n", {"b"}), 5, "must be 0 to 99"},
      {"control character", OneRoom("note a\x01b\n", {}), 5, "control character"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StageSourceResult r = CompileStageSource(c.text);
    EXPECT_FALSE(r.source.has_value());
    // This has to be a fatal check, because the next lines read errors[0]. It also ends the whole
    // test, so the cases after a failing one are not run. Errors after the first are not looked
    // at, so a fault may cause further ones.
    ASSERT_FALSE(r.errors.empty());
    EXPECT_EQ(r.errors[0].line, c.line) << Messages(r);
    EXPECT_NE(r.errors[0].message.find(c.message), std::string::npos) << Messages(r);
  }
}

TEST(StageSourceFaults, EveryFaultIsReportedInLineOrder) {
  // Faults found while reading (line 5) and while building the room (line 20) come together.
  StageSourceResult r = CompileStageSource(OneRoom("legend 1 move speed=3\n", {"x"}));
  ASSERT_EQ(r.errors.size(), 2u) << Messages(r);
  EXPECT_EQ(r.errors[0].line, 5);
  EXPECT_EQ(r.errors[1].line, 20);
}

TEST(StageSourceFaults, ErrorFloodIsCut) {
  std::string text = kHeader;
  // The flood must be longer than MAX_ERRORS, otherwise the list would not be cut and its last
  // entry would be an ordinary error. The limit counts real errors; the closing "too many errors"
  // entry comes on top, hence the + 1 below.
  for (int i = 0; i < 500; ++i) text += "bogus line\n";
  StageSourceResult r = CompileStageSource(text);
  EXPECT_FALSE(r.source);
  EXPECT_EQ(r.errors.size(), StageSourceResult::MAX_ERRORS + 1);
  EXPECT_NE(r.errors.back().message.find("too many errors"), std::string::npos);
}

TEST(StageSourceFaults, OddInputsNeverCrash) {
  // The text with a NUL byte is built with an explicit length of 9, because a plain string literal
  // would end at the NUL. The other inputs cover an empty text, a lone byte order mark, one very
  // long line, a grid of empty lines, an overlong row, a rebound built-in key and bytes that are
  // not valid text.
  const std::string inputs[] = {
      "",
      "\xEF\xBB\xBF",
      std::string("title \0x\n", 9),
      std::string(200000, '#'),
      "room 0 0\n" + std::string(40, '\n'),
      std::string(kHeader) + "room 0 0\n" + std::string(30, '#') + "\n",
      std::string(kHeader) + "legend = needle sprite=99 merge=none\nroom 0 0\n" + Grid({"=============="}),
      "\xFF\xFE\xFD\n//\n// x\n  \t \n",
  };
  for (const std::string& in : inputs) {
    StageSourceResult r = CompileStageSource(in);
    // Whether an input compiles is left open here. What must hold is that the result is one or the
    // other: a stage with no errors, or no stage and at least one error.
    EXPECT_EQ(r.source.has_value(), r.errors.empty());
  }
  // One byte above the size limit is refused. The text is built from '.' alone, so the check is on
  // the refusal and not on which message is given.
  EXPECT_FALSE(CompileStageSource(std::string(MAX_STAGE_SOURCE_BYTES + 1, '.')).source);
}

TEST(StageSourceFaults, LineEndsAndCommentsDoNotChangeTheStage) {
  std::string lf = OneRoom("legend 1 move dx=4\n", {"..11", "S###"});
  std::string crlf;
  // Turns every line feed into a carriage return and line feed and copies the other characters, so
  // the two texts differ in nothing but their line ends.
  for (char c : lf) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  std::string commented = "// a comment first\n\xEF\xBB\xBF" + lf;  // a BOM only counts at the start...
  EXPECT_FALSE(CompileStageSource(commented).source);                 // ...elsewhere it is not a line
  commented = "\xEF\xBB\xBF// a comment first\n" + lf;
  const std::string code = CodeOf(lf);
  EXPECT_EQ(CodeOf(crlf), code);
  EXPECT_EQ(CodeOf(commented), code);
  // Blanks around a row and a comment behind it are dropped before the cells are counted. The dots
  // are written out here because Grid leaves a row this long alone. A blank between cells remains
  // an error, as the "row with a space" case shows.
  EXPECT_EQ(CodeOf(OneRoom("legend 1 move dx=4   // four to the right\n", {"  ..11..........  // indented", "S###"})), code);
}

// ---------------------------------------------------------------------------------------------
// Merging cells into blocks

struct Rect {
  int x, y, w, h;
  bool operator==(const Rect&) const = default;
};

// Makes a failed comparison print readable rectangles instead of raw bytes. It has to stay in the
// namespace of Rect, because gtest finds it through the type of its argument.
std::ostream& operator<<(std::ostream& os, const Rect& r) {
  return os << "(" << r.x << "," << r.y << " " << r.w << "x" << r.h << ")";
}

std::vector<Rect> BlockRects(const std::string& code) {
  std::vector<Rect> out;
  // Looping over a member of the returned temporary is fine here: the loop's hidden reference
  // binds to that member and so keeps the whole Records object alive until the loop ends.
  for (auto& [b, role] : Read(code).blocks) out.push_back({b.BASE_POS_X, b.BASE_POS_Y, b.WIDTH, b.HEIGHT});
  return out;
}

// A block starts at the first free cell, going row by row from the bottom and left to right. It
// runs right over free cells of the same key, then grows up while the row above covers its full
// width. For "###" over ".#." the bottom cell (1, 0) comes first and is one wide, so it takes (1,
// 1) as well; the cells left and right of that become blocks of their own, giving three blocks and
// not two.
TEST(StageSourceMerging, CellsBecomeRectanglesByTheDocumentedRule) {
  struct Case {
    const char* what;
    std::string legend;
    std::vector<std::string> rows;  // bottom rows of the room
    std::vector<Rect> blocks;       // in record order
  };
  const Case cases[] = {
      {"a filled rectangle is one block", "", {"###", "###"}, {{0, 0, 3, 2}}},
      {"runs go right first, then grow up", "", {"..#", "###", "####"}, {{0, 0, 4, 1}, {0, 1, 3, 1}, {2, 2, 1, 1}}},
      {"a wider top stops the growth", "", {"###", ".#."}, {{1, 0, 1, 2}, {0, 1, 1, 1}, {2, 1, 1, 1}}},
      {"a column grows over its whole height", "", {"#", "#", "#"}, {{0, 0, 1, 3}}},
      {"floor and walls as in the title room", "", {"#............#", "#............#", "##############"},
       {{0, 0, 14, 1}, {0, 1, 1, 2}, {13, 1, 1, 2}}},
      {"different keys never merge", "legend a block\n", {"##aa##"}, {{0, 0, 2, 1}, {2, 0, 2, 1}, {4, 0, 2, 1}}},
      {"same kind under two keys stays apart", "legend a block\nlegend b block\n", {"ab", "ab"}, {{0, 0, 1, 2}, {1, 0, 1, 2}}},
      {"merge=row keeps rows apart", "legend a block merge=row\n", {"aa", "aa"}, {{0, 0, 2, 1}, {0, 1, 2, 1}}},
      {"merge=column keeps columns apart", "legend a block merge=column\n", {"aa", "aa"}, {{0, 0, 1, 2}, {1, 0, 1, 2}}},
      {"merge=none makes single cells", "legend a block merge=none\n", {"aa", "aa"},
       {{0, 0, 1, 1}, {1, 0, 1, 1}, {0, 1, 1, 1}, {1, 1, 1, 1}}},
      {"whole room", "", std::vector<std::string>(15, "##############"), {{0, 0, 14, 15}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Compares the whole list including its order, so a change that yields the same rectangles in
    // another order fails too. An empty legend means the built-in '#' is used.
    EXPECT_EQ(BlockRects(CodeOf(OneRoom(c.legend, c.rows))), c.blocks);
  }
}

// ---------------------------------------------------------------------------------------------
// Needles: merged like blocks, attached to the block they stand on

struct NeedleAt {
  int sprite, x, y, w, h;
  int group;  // index of the block they hang under, -1 on their own
  bool operator==(const NeedleAt&) const = default;
};

// Lets gtest print the expected and actual needles; like the one for Rect it must share the
// namespace of its type.
std::ostream& operator<<(std::ostream& os, const NeedleAt& n) {
  return os << "needle " << n.sprite << " (" << n.x << "," << n.y << " " << n.w << "x" << n.h << ") group " << n.group;
}

// The needles of a room code with the block each hangs under (attached positions are relative).
std::vector<NeedleAt> Needles(const std::string& code) {
  struct V : RoomRecordVisitor {
    std::vector<NeedleAt> out;
    // block counts the blocks seen so far, and so serves as the index of the latest one.
    // blockGroup remembers that block's group as the reader numbers it, a value used for nothing
    // but comparison. Both start at -1, before the first block.
    int block = -1, blockGroup = -1;
    void OnBlock(const BlockRecord&, const RoomRecordPlace& p) override {
      ++block;
      blockGroup = p.group;
    }
    void OnNeedle(const NeedleRecord& r, const RoomRecordPlace& p) override {
      // A needle belongs to the latest block only if the reader calls it attached and puts it in
      // the same group. Everything else counts as standing alone.
      int g = p.role == RecordRole::ATTACHED && p.group == blockGroup ? block : -1;
      out.push_back({r.SPRITE_INDEX, r.POS_X, r.POS_Y, r.WIDTH, r.HEIGHT, g});
    }
  } v;
  ForEachRoomRecord(code, v);
  return v.out;
}

// In the row over two blocks, the needles fill columns 1 to 4 above a block on columns 0 and 1 and
// a move on 2 and 3. Column 1 goes to the first block at offset 1, columns 2 and 3 to the second
// at offset 0 with width 2, and column 4 stands alone at its room position. A placed needle is not
// split like this: if a part of it has no block beneath, the whole needle stands alone. On the
// placed lift at (-1, 5), a needle at (0, 6) gets the offset (1, 1).
TEST(StageSourceNeedles, NeedlesJoinTheBlockTheyStandOn) {
  struct Case {
    const char* what;
    std::string roomLines;
    std::vector<std::string> rows;
    std::vector<NeedleAt> needles;
  };
  const Case cases[] = {
      {"spikes on a floor hang under it", "", {"^^^", "###"}, {{0, 0, 1, 3, 1, 0}}},
      {"a row over two blocks splits at the edge", "legend 1 move dx=2\n", {".^^^^", "##11"},
       {{0, 1, 1, 1, 1, 0}, {0, 0, 1, 2, 1, 1}, {0, 4, 1, 1, 1, -1}}},
      {"spikes in the air stand alone", "", {"^^", "..", "##"}, {{0, 0, 2, 2, 1, -1}}},
      {"a down needle hangs from the ceiling", "", {"####", ".vv."}, {{1, 1, -1, 2, 1, 0}}},
      {"a left needle sits on the wall to its right", "", {"<#", "<#"}, {{2, -1, 0, 1, 2, 0}}},
      {"a right needle sits on the wall to its left", "", {"#>"}, {{3, 1, 0, 1, 1, 0}}},
      {"stacked spikes: only the bottom one stands on the block", "", {"^", "^", "#"},
       {{0, 0, 1, 1, 1, 0}, {0, 0, 2, 1, 1, -1}}},
      {"attach=no stands alone and merges freely", "legend a needle attach=no\n", {"aaa", "##."}, {{0, 0, 1, 3, 1, -1}}},
      {"a spike ball stands on nothing", "legend o needle sprite=ball\n", {"o", "#"}, {{8, 0, 1, 1, 1, -1}}},
      {"a placed needle on a placed lift", "legend L lift dy=3\nlegend n needle\nplace L -1 5 3 1\nplace n 0 6 2 1\n", {},
       {{0, 1, 1, 2, 1, 0}}},
      {"a placed needle half off its block stands alone", "legend n needle\nplace n 1 1 3 1\n", {"##"},
       {{0, 1, 1, 3, 1, -1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Needles(CodeOf(OneRoom(c.roomLines, c.rows))), c.needles);
  }
}

// The needle in column 8 stands on the block that starts in column 5, so it is written behind that
// block after a comma, with x given as 3. The needle in column 4 has a gap beneath it and becomes
// a record of its own with its room position. Comparing the complete string also pins the
// separators and the order of the kinds.
TEST(StageSourceNeedles, AttachedNeedlesFollowTheirBlockInTheCode) {
  // Block groups first with their needles, then needles alone, then flags, monsters, stars.
  EXPECT_EQ(CodeOf(OneRoom("", {"*B.C^...^", "S###.####"})),
            "100 2101031000000 2105041000000,403111 404111 3031 5111m00000 61010000");
}

// ---------------------------------------------------------------------------------------------
// Every kind of object with its fields

TEST(StageSourceKinds, EveryBlockKindFillsItsRecord) {
  struct Case {
    std::string legend;
    BlockRecord want;  // position (2, 3), size 2 x 1 from the grid
  };
  // Fills the position and size shared by all cases, leaving the table to state type, picture,
  // flags and numbers. The flags are an array, so a short list such as {false, true, false} leaves
  // the rest false.
  auto B = [](int type, int sprite, std::array<bool, 6> flags, int roop, int start, int o1, int o2, int o3) {
    BlockRecord r;
    r.BLOCK_TYPE = type;
    r.SPRITE_INDEX = sprite;
    r.BASE_POS_X = 2;
    r.BASE_POS_Y = 3;
    r.WIDTH = 2;
    r.HEIGHT = 1;
    r.FLG1_SKELETON = flags[0];
    r.FLG2_REVERSE_X = flags[1];
    r.FLG3_REVERSE_Y = flags[2];
    r.FLG4_YOYAKU = flags[3];
    r.FLG5_YOYAKU = flags[4];
    r.FLG6_YOYAKU = flags[5];
    r.ROOP_TIME = roop;
    r.START_RATIO = start;
    r.OPTION_1 = o1;
    r.OPTION_2 = o2;
    r.OPTION_3 = o3;
    return r;
  };
  const std::array<bool, 6> none{};
  // Signed distances are split into a size and a flag: "move dx=-3 dy=2" gives OPTION_1 = 3 with
  // FLG2_REVERSE_X set and OPTION_2 = 2 with no flag. Which number a named field fills depends on
  // the kind: delay on a lift goes to START_RATIO, as phase does on a move, while radius, solid,
  // on and slowness all go to OPTION_1. The cases with a bare kind name pin the defaults, for
  // instance a time of 40 for a move and 13 for a belt.
  const Case cases[] = {
      {"block", B(1, 0, none, 0, 0, 0, 0, 0)},
      {"block sprite=ground-top skeleton reverse-x=1 reverse-y FLG4_YOYAKU FLG5_YOYAKU=1 FLG6_YOYAKU",
       B(1, 2, {true, true, true, true, true, true}, 0, 0, 0, 0, 0)},
      {"block sprite=57", B(1, 57, none, 0, 0, 0, 0, 0)},
      {"move", B(2, 0, none, 40, 0, 0, 0, 0)},
      {"move dx=-3 dy=2 time=50 phase=25 rest=10", B(2, 0, {false, true, false}, 50, 25, 3, 2, 10)},
      {"move dy=-4", B(2, 0, {false, false, true}, 40, 0, 0, 4, 0)},
      {"move ROOP_TIME=7 START_RATIO=8 OPTION_1=9 OPTION_2=10 OPTION_3=11", B(2, 0, none, 7, 8, 9, 10, 11)},
      {"rotate", B(3, 0, none, 40, 0, 10, 0, 0)},
      {"rotate radius=20 limit-x=plus limit-y=zero time=60 phase=50", B(3, 0, none, 60, 50, 20, 1, 3)},
      {"rotate limit-x=minus limit-y=free", B(3, 0, none, 40, 0, 10, 2, 0)},
      {"blink", B(4, 0, none, 30, 0, 50, 0, 0)},
      {"blink solid=70 time=20 phase=50 sprite=dashed", B(4, 27, none, 20, 50, 70, 0, 0)},
      {"lift", B(5, 0, none, 20, 0, 0, 0, 0)},
      {"lift dy=-5 dx=1 delay=5 linger=10 time=30 sprite=lift", B(5, 30, {false, false, true}, 30, 5, 1, 5, 10)},
      {"belt", B(6, 0, none, 13, 0, 99, 0, 0)},
      {"belt dir=left slowness=50 phase=25", B(6, 0, {false, true, false}, 13, 25, 50, 0, 0)},
      {"belt dir=right", B(6, 0, none, 13, 0, 99, 0, 0)},
      {"special picture=tree", B(7, 0, none, 0, 0, 1, 0, 0)},
      {"special picture=7", B(7, 0, none, 0, 0, 7, 0, 0)},
      {"onoff", B(8, 0, none, 30, 0, 50, 0, 0)},
      {"onoff on=30 time=40 phase=10 sprite=switch", B(8, 28, none, 40, 10, 30, 0, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.legend);
    // The three empty rows below lift the two cells to y = 3, and the two leading dots put them at
    // x = 2, which are the values the lambda B writes into the wanted record.
    Records r = Read(CodeOf(OneRoom("legend a " + c.legend + "\n", {"..aa", "", "", ""})));
    ASSERT_EQ(r.blocks.size(), 1u);
    EXPECT_EQ(r.blocks[0].first, c.want);
  }
}

// Both belts merge into columns one cell wide and three high, a shape for which up and down are
// allowed. Down sets FLG3_REVERSE_Y and up leaves it clear, while the sideways flag stays clear
// for the downward belt.
TEST(StageSourceKinds, VerticalBeltsTakeUpAndDown) {
  Records r = Read(CodeOf(OneRoom("legend b belt dir=down\nlegend u belt dir=up\n", {"bu", "bu", "bu"})));
  ASSERT_EQ(r.blocks.size(), 2u);
  EXPECT_TRUE(r.blocks[0].first.FLG3_REVERSE_Y);
  EXPECT_FALSE(r.blocks[0].first.FLG2_REVERSE_X);
  EXPECT_FALSE(r.blocks[1].first.FLG3_REVERSE_Y);
  EXPECT_EQ(r.blocks[1].first.HEIGHT, 3);
}

TEST(StageSourceKinds, NeedlesFlagsAndStarsFillTheirRecords) {
  struct NeedleCase {
    std::string legend;
    int sprite;
  };
  const NeedleCase needles[] = {{"needle", 0},           {"needle sprite=down", 1},    {"needle sprite=short-right", 7},
                                {"needle sprite=ball", 8}, {"needle sprite=big-up", 9}, {"needle SPRITE_INDEX=12", 12}};
  for (const NeedleCase& c : needles) {
    SCOPED_TRACE(c.legend);
    Records r = Read(CodeOf(OneRoom("legend n " + c.legend + "\n", {".nn", "", ""})));
    ASSERT_EQ(r.needles.size(), 1u);
    // The record is wrapped in parentheses because the preprocessor would otherwise take the
    // commas inside the braces as separators of macro arguments. The needles lie at (1, 2) with
    // nothing beneath them, so the position is that in the room.
    EXPECT_EQ(r.needles[0].first, (NeedleRecord{c.sprite, 1, 2, 2, 1}));
  }

  struct FlagCase {
    std::string legend;
    TrapFlagRecord want;
  };
  // The last two numbers are the position (4, 1). Goal and checkpoint are the same record and
  // differ in the first flag, which only the goal sets.
  const FlagCase flags[] = {
      {"checkpoint", {false, false, false, false, false, false, 4, 1}},
      {"goal", {true, false, false, false, false, false, 4, 1}},
      {"goal FLG2_YOYAKU FLG3_YOYAKU FLG4_YOYAKU FLG5_YOYAKU FLG6_YOYAKU", {true, true, true, true, true, true, 4, 1}},
      {"checkpoint FLG3_YOYAKU=1", {false, false, true, false, false, false, 4, 1}},
  };
  for (const FlagCase& c : flags) {
    SCOPED_TRACE(c.legend);
    Records r = Read(CodeOf(OneRoom("legend f " + c.legend + "\n", {"....f", ""})));
    ASSERT_EQ(r.flags.size(), 1u);
    EXPECT_EQ(r.flags[0], c.want);
  }

  struct TrapCase {
    std::string legend;
    TrapRecord want;
  };
  // The fixed 6 and 8 are the cell the grid below puts the trap on: column 6, with eight empty
  // rows beneath. Passing {} for the flags leaves all six false.
  auto T = [](int id, std::array<bool, 6> f, int o1, int o2, int o3) {
    return TrapRecord{id, 6, 8, f[0], f[1], f[2], f[3], f[4], f[5], o1, o2, o3};
  };
  // A star is the trap with id 1, so "star" and a bare "trap" must give equal records. Facing left
  // is stored in the first flag, and facing right leaves it clear.
  const TrapCase traps[] = {
      {"star", T(1, {}, 0, 0, 0)},
      {"star facing=left OPTION_1=5 OPTION_2=6 OPTION_3=99", T(1, {true}, 5, 6, 99)},
      {"star facing=right FLG2_YOYAKU FLG6_YOYAKU", T(1, {false, true, false, false, false, true}, 0, 0, 0)},
      {"trap", T(1, {}, 0, 0, 0)},
      {"trap id=7 FLG1_LEFT_START", T(7, {true}, 0, 0, 0)},
  };
  for (const TrapCase& c : traps) {
    SCOPED_TRACE(c.legend);
    Records r = Read(CodeOf(OneRoom("legend t " + c.legend + "\n", {"......t", "", "", "", "", "", "", "", ""})));
    ASSERT_EQ(r.traps.size(), 1u);
    EXPECT_EQ(r.traps[0], c.want);
  }
}

TEST(StageSourceKinds, EveryMonsterKindFillsItsRecord) {
  struct Case {
    std::string legend;
    MonsterRecord want;  // at (3, 5)
  };
  // The ranges are passed in the order left, right, top, bottom, followed by the left-facing flag
  // and the three options. The position is fixed to the cell used in the grid below.
  auto M = [](int id, int l, int r, int t, int b, bool left, int o1, int o2, int o3) {
    MonsterRecord m;
    m.MONSTER_ID = id;
    m.BASE_POS_X = 3;
    m.BASE_POS_Y = 5;
    m.MOVE_RANGE_LEFT = l;
    m.MOVE_RANGE_RIGHT = r;
    m.MOVE_RANGE_TOP = t;
    m.MOVE_RANGE_BOTTOM = b;
    m.FLG1_LEFT_START = left;
    m.OPTION_1 = o1;
    m.OPTION_2 = o2;
    m.OPTION_3 = o3;
    return m;
  };
  // A drill has no movement range in its usual sense: its mount is stored by setting one of the
  // four ranges to 1, which is bottom for the floor, top for the ceiling, and left or right for
  // the walls. The same option slot serves different fields by kind, for example OPTION_1 holds a
  // drill's cycle, a wisp's rest and a missile's first.
  const Case cases[] = {
      {"bat", M(1, 2, 2, 0, 0, false, 0, 0, 0)},
      {"bat left=3 right=4 top=1 bottom=2 facing=left", M(1, 3, 4, 1, 2, true, 0, 0, 0)},
      {"cannon", M(2, 2, 2, 0, 0, false, 0, 0, 60)},
      {"cannon barrel=slant blow=50 power=80 left=0", M(2, 0, 2, 0, 0, false, 1, 50, 80)},
      {"drill", M(3, 0, 0, 0, 1, false, 20, 0, 50)},
      {"drill mount=ceiling cycle=30 phase=20 out=99", M(3, 0, 0, 1, 0, false, 30, 20, 99)},
      {"drill mount=left-wall", M(3, 1, 0, 0, 0, false, 20, 0, 50)},
      {"drill mount=right-wall", M(3, 0, 1, 0, 0, false, 20, 0, 50)},
      {"wisp", M(4, 0, 3, 0, 0, false, 10, 0, 0)},
      {"wisp rest=5 phase=50 left=2 right=0 top=3", M(4, 2, 0, 3, 0, false, 5, 50, 0)},
      {"missile", M(5, 0, 6, 0, 0, false, 0, 10, 20)},
      {"missile first=10 wait=20 speed=40 facing=left left=5 right=0", M(5, 5, 0, 0, 0, true, 10, 20, 40)},
      {"monster id=9 OPTION_2=3 MOVE_RANGE_TOP=4", M(9, 0, 0, 4, 0, false, 0, 3, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.legend);
    Records r = Read(CodeOf(OneRoom("legend m " + c.legend + "\n", {"...m", "", "", "", "", ""})));
    ASSERT_EQ(r.monsters.size(), 1u);
    EXPECT_EQ(r.monsters[0], c.want);
  }
  // The reserved flags of a monster.
  Records r = Read(CodeOf(OneRoom("legend m bat FLG2_YOYAKU FLG3_YOYAKU FLG4_YOYAKU FLG5_YOYAKU FLG6_YOYAKU\n", {"m"})));
  ASSERT_EQ(r.monsters.size(), 1u);
  EXPECT_TRUE(r.monsters[0].FLG2_YOYAKU && r.monsters[0].FLG3_YOYAKU && r.monsters[0].FLG4_YOYAKU &&
              r.monsters[0].FLG5_YOYAKU && r.monsters[0].FLG6_YOYAKU);
}

// A room without a slime start still gets one, at (1, 1), so an empty room compiles to that single
// record. The placed start uses (13, 14), the top right cell and thus the largest position that
// still lies in the room.
TEST(StageSourceKinds, SlimeStartFromTheGridOrAPlaceOrTheDefault) {
  EXPECT_EQ(Read(CodeOf(OneRoom("", {"...S", ""}))).starts, (std::vector<SlimeStartRecord>{{3, 1}}));
  EXPECT_EQ(Read(CodeOf(OneRoom("place S 13 14\n", {}))).starts, (std::vector<SlimeStartRecord>{{13, 14}}));
  EXPECT_EQ(CodeOf(OneRoom("", {})), "111");
}

// ---------------------------------------------------------------------------------------------
// The legend's levels

TEST(StageSourceLegend, RoomBindingsWinOverStageOnesWhichWinOverBuiltIns) {
  const std::string text = std::string("title T\nrooms 2 1\nstart 0 0\n") +
                           "legend # block sprite=bricks\n"
                           "legend 1 move dx=2\n"
                           "room 0 0\n" + Grid({"#1"}) +
                           "room 1 0\n"
                           "legend 1 lift dy=3\n" + Grid({"#1="});
  StageSourceResult r = CompileStageSource(text);
  ASSERT_TRUE(r.source) << Messages(r);
  Records a = Read(r.source->stage.GetRoomCode(0, 0));
  Records b = Read(r.source->stage.GetRoomCode(1, 0));
  ASSERT_EQ(a.blocks.size(), 2u);
  ASSERT_EQ(b.blocks.size(), 3u);
  EXPECT_EQ(a.blocks[0].first.SPRITE_INDEX, 17);  // the stage's '#'
  EXPECT_EQ(b.blocks[0].first.SPRITE_INDEX, 17);
  EXPECT_EQ(a.blocks[1].first.BLOCK_TYPE, 2);  // the stage's '1'
  EXPECT_EQ(b.blocks[1].first.BLOCK_TYPE, 5);  // room 1 0 binds '1' itself
  EXPECT_EQ(b.blocks[2].first.SPRITE_INDEX, 42);  // built-in '='
}

TEST(StageSourceLegend, ARoomBindingStaysInItsRoom) {
  const std::string text = std::string("title T\nrooms 2 1\nstart 0 0\n") + "room 0 0\nlegend x block\n" + Grid({"x"}) +
                           "room 1 0\n" + Grid({"x"});
  StageSourceResult r = CompileStageSource(text);
  ASSERT_FALSE(r.errors.empty());
  EXPECT_EQ(r.errors[0].line, 36);  // the bottom row of room 1 0
  EXPECT_NE(r.errors[0].message.find("cell 'x'"), std::string::npos);
}

TEST(StageSourceLegend, BindingAtBothLevelsIsAllowedButTwiceInOneIsNot) {
  EXPECT_TRUE(CompileStageSource(OneRoom("legend 1 lift\n", {"1"}, "legend 1 move\n")).source);
  StageSourceResult r = CompileStageSource(OneRoom("", {"1"}, "legend 1 move\nlegend 1 lift\n"));
  ASSERT_FALSE(r.errors.empty());
  EXPECT_EQ(r.errors[0].line, 5);
}

// Reads the name tables out of the documentation and compiles a one-cell room for every name
// found. The documented number must be the one the compiler writes, and it must be below the
// picture count of the matching sheet. Names known to the compiler but absent from the tables are
// not noticed here.
TEST(StageSourceLegend, ThePictureNamesAreTheDocumentedOnesAndExistInTheSheets) {
  std::ifstream in(std::string(GW_SOURCE_DIR) + "/docs/stages.md");
  std::stringstream doc;
  doc << in.rdbuf();
  struct Table {
    const char* heading;
    const char* legend;  // the field the names are for, with KEY for the name
    const char* sheet;   // sheet file giving the count, or nullptr
  };
  const Table tables[] = {
      {"### Block chips", "legend a block sprite=", "/assets/Sprites/block_chip_22x22.sheet"},
      {"### Needle pictures", "legend a needle sprite=", "/assets/Sprites/needle_chip_22x22.sheet"},
      {"### Special pictures", "legend a special picture=", nullptr},
  };
  const std::string text = doc.str();
  for (const Table& t : tables) {
    SCOPED_TRACE(t.heading);
    std::size_t start = text.find(t.heading);
    ASSERT_NE(start, std::string::npos);
    // The section runs up to the next heading of any level. If none follows, the end is npos and
    // the length becomes so large that substr takes the rest of the text.
    std::size_t end = text.find("\n#", start + 1);
    std::string section = text.substr(start, end - start);
    // Stays in force for a table without a sheet and is just an upper bound that the documented
    // numbers stay under. Otherwise it is replaced by the count read from the sheet file.
    int count = 1000;
    if (t.sheet) {
      std::string sheet = ReadText(std::string(GW_SOURCE_DIR) + t.sheet);
      std::smatch m;
      ASSERT_TRUE(std::regex_search(sheet, m, std::regex("count (\\d+)")));
      count = std::stoi(m[1]);
    }
    // Matches a table row holding a name in backticks, a column bar and a number. Rows laid out in
    // another way are passed over silently, which is why the number of names is checked after the
    // loop.
    std::regex pair("`([a-z-]+)` \\| (\\d+)");
    int names = 0;
    for (auto it = std::sregex_iterator(section.begin(), section.end(), pair); it != std::sregex_iterator(); ++it) {
      const std::string name = (*it)[1];
      const int number = std::stoi((*it)[2]);
      SCOPED_TRACE(name);
      Records r = Read(CodeOf(OneRoom(std::string(t.legend) + name + "\n", {"a"})));
      // Picks the slot the name was stored in: OPTION_1 for special pictures, SPRITE_INDEX for
      // block chips and needles. The at(0) throws if there is neither a block nor a needle, so a
      // name that fails to compile ends the test with an error instead of reading past an empty
      // list.
      int got = !r.blocks.empty() ? (std::string(t.legend).find("picture") != std::string::npos ? r.blocks[0].first.OPTION_1
                                                                                               : r.blocks[0].first.SPRITE_INDEX)
                                  : r.needles.at(0).first.SPRITE_INDEX;
      EXPECT_EQ(got, number);
      EXPECT_LT(number, count);
      // A needle's accent picture, ten further on, is in the sheet too.
      if (r.blocks.empty() && t.sheet) {
        EXPECT_LT(number + 10, count);
      }
      ++names;
    }
    // Without this, a reworded heading or table layout that no longer matches the pattern would
    // let the test pass with nothing compared.
    EXPECT_GT(names, 0);
  }
}

// ---------------------------------------------------------------------------------------------
// Placing objects

TEST(StageSourcePlace, PlacedObjectsComeAfterTheGridsOfTheirKind) {
  // The lift is given before the '#', and both come after the '#' of the grid although the lift is
  // of another type, since all are blocks. The lift also reaches one cell past the room on either
  // side: it starts at -1 and is 16 wide. The stars follow the same order, the grid's at y = 1
  // first and the placed one second.
  Records r = Read(CodeOf(OneRoom("legend L lift dy=2\nplace L -1 14 16 1\nplace * 3 3\nplace # 5 0\n", {"*", "#"})));
  ASSERT_EQ(r.blocks.size(), 3u);
  EXPECT_EQ(BlockRecord(r.blocks[0].first).BASE_POS_X, 0);
  EXPECT_EQ(r.blocks[1].first.BLOCK_TYPE, 5);
  EXPECT_EQ(r.blocks[1].first.BASE_POS_X, -1);
  EXPECT_EQ(r.blocks[1].first.WIDTH, 16);
  EXPECT_EQ(r.blocks[2].first.BASE_POS_X, 5);
  ASSERT_EQ(r.traps.size(), 2u);
  EXPECT_EQ(r.traps[0].POS_Y, 1);
  EXPECT_EQ(r.traps[1].POS_X, 3);
}

// ---------------------------------------------------------------------------------------------
// The stage as a whole

TEST(StageSourceStage, GridOfRoomsStartAndNotes) {
  // The room at (1, 2) is given before the one at (0, 0). The rooms list keeps the order of the
  // source, while the stage is addressed by position, so both views are checked. "rooms 2 3" means
  // two across and three up, hence three floors of two codes.
  const std::string text = "title Two up\nnote first\nnote second\nrooms 2 3\nstart 1 2\n"
                           "room 1 2\nnote top right\n" + Grid({"S"}) + "room 0 0\n" + Grid({"#"});
  StageSourceResult r = CompileStageSource(text);
  ASSERT_TRUE(r.source) << Messages(r);
  const StageSource& s = *r.source;
  EXPECT_EQ(s.title, "Two up");
  EXPECT_EQ(s.notes, (std::vector<std::string>{"first", "second"}));
  ASSERT_EQ(s.rooms.size(), 2u);
  EXPECT_EQ(s.rooms[0].areaX, 1);
  EXPECT_EQ(s.rooms[0].areaY, 2);
  EXPECT_EQ(s.rooms[0].notes, (std::vector<std::string>{"top right"}));
  EXPECT_EQ(s.stage.START_AREA_X, 1);
  EXPECT_EQ(s.stage.START_AREA_Y, 2);
  ASSERT_EQ(s.stage.FLOOR_LIST.size(), 3u);
  for (const FloorData& row : s.stage.FLOOR_LIST) EXPECT_EQ(row.ROOM_CODE_LIST.size(), 2u);
  EXPECT_EQ(s.stage.GetRoomCode(1, 2), "100");
  EXPECT_EQ(s.stage.GetRoomCode(0, 0), "111 2100011000000");
  EXPECT_EQ(s.stage.GetRoomCode(1, 0), "");  // no section: an empty area
}

TEST(StageSourceStage, CourseRules) {
  struct Case {
    const char* what;
    CategoryId::ID course;
    std::vector<std::string> rows;
    int line;  // 0: compiles
    const char* message;
  };
  // Rows are the bottom of the one room; the bottom row is line 19 and rows above count down.
  const Case cases[] = {
      {"title room with blocks only", CategoryId::ZERO, {"S", "##"}, 0, ""},
      {"title room with a needle", CategoryId::ZERO, {"^", "#"}, 18, "may not hold a needle"},
      {"title room with a bat", CategoryId::ZERO, {"B"}, 19, "may not hold a monster"},
      {"title room with a star", CategoryId::ZERO, {"*"}, 19, "may not hold a star trap"},
      {"title room with a flag", CategoryId::ZERO, {"C"}, 19, "may not hold a flag"},
      {"short stage with goal and star", CategoryId::SHORT, {"S*G"}, 0, ""},
      {"short stage without a goal", CategoryId::SHORT, {"S*C"}, 2, "no goal flag"},
      {"short stage with two goals", CategoryId::SHORT, {"G", "S*G"}, 18, "second goal flag"},
      {"short stage without a star", CategoryId::SHORT, {"S.G"}, 2, "holds 1 star traps; this one has 0"},
      {"short stage with two stars in a room", CategoryId::SHORT, {"*", "S*G"}, 18, "second star in room 0 0"},
      {"middle stage with two stars in one room", CategoryId::MIDDLE, {"S**G"}, 19, "second star in room 0 0"},
      {"hard stage with needles and monsters", CategoryId::HARD, {"S^*WG"}, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StageSourceResult r = CompileStageSource(OneRoom("", c.rows), StageSourceOptions{c.course});
    if (c.line == 0) {
      EXPECT_TRUE(r.source) << Messages(r);
      continue;
    }
    ASSERT_FALSE(r.errors.empty());
    EXPECT_EQ(r.errors[0].line, c.line) << Messages(r);
    EXPECT_NE(r.errors[0].message.find(c.message), std::string::npos) << Messages(r);
    // Without a course the same source is fine.
    EXPECT_TRUE(CompileStageSource(OneRoom("", c.rows)).source);
  }
  // Long stages want three stars, in three rooms.
  std::string longStage = "title L\nrooms 3 1\nstart 0 0\nroom 0 0\n" + Grid({"S*"}) + "room 1 0\n" + Grid({"*"}) +
                          "room 2 0\n" + Grid({"*G"});
  EXPECT_TRUE(CompileStageSource(longStage, StageSourceOptions{CategoryId::LONG}).source);
  // The same three stars are one too many for a Middle stage: the third one is named.
  StageSourceResult r = CompileStageSource(longStage, StageSourceOptions{CategoryId::MIDDLE});
  ASSERT_EQ(r.errors.size(), 1u) << Messages(r);
  EXPECT_EQ(r.errors[0].line, 51);  // the bottom row of room 2 0
  EXPECT_NE(r.errors[0].message.find("a Middle stage holds 2 star traps; this is one more"), std::string::npos);
}

// A source path must match exactly: folder and file prefix name the same course in the same case,
// the number has three digits and lies between 1 and the course's count, and the ending is .txt.
// Names that pass must survive the way back to a path, and the way through the asset name,
// unchanged.
TEST(StageSourceStage, NamesOfSourcesAndAssets) {
  struct Case {
    const char* path;
    std::optional<StageName> source;
  };
  const Case cases[] = {
      {"Short/Short_007.txt", StageName{CategoryId::SHORT, 7}},
      {"Zero/Zero_001.txt", StageName{CategoryId::ZERO, 1}},
      {"Hard/Hard_012.txt", StageName{CategoryId::HARD, 12}},
      {"Short/Short_090.txt", StageName{CategoryId::SHORT, 90}},
      {"Short/Short_091.txt", std::nullopt},  // the course has 90
      {"Hard/Hard_013.txt", std::nullopt},
      {"Zero/Zero_002.txt", std::nullopt},
      {"Short/Short_000.txt", std::nullopt},
      {"Short/Short_7.txt", std::nullopt},
      {"Short/Short_0007.txt", std::nullopt},
      {"Short/Middle_001.txt", std::nullopt},
      {"short/short_001.txt", std::nullopt},
      {"Short/Short_001.stage", std::nullopt},
      {"Short/x/Short_001.txt", std::nullopt},
      {"Short_001.txt", std::nullopt},
      {"Short/Short_-01.txt", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(ParseStageSourceName(c.path), c.source);
    if (c.source) {
      EXPECT_EQ(StageSourceRelPath(*c.source), c.path);
      EXPECT_EQ(ParseStageAssetName(StageAssetRelPath(*c.source)), c.source);
    }
  }
  EXPECT_EQ(StageAssetRelPath({CategoryId::HARD, 12}), "Hard/StageHard_012.stage");
  // Asset file names carry "Stage" in front of the course, so the plain source style with the
  // asset ending is refused.
  EXPECT_FALSE(ParseStageAssetName("Hard/Hard_012.stage"));
}

// ---------------------------------------------------------------------------------------------
// The title stage and the documentation

TEST(StageSourceRepo, TheTitleStageIsTheRoomItWas) {
  // The room as it was written by hand before it had a source.
  const std::string before =
      "111 21000e1000000 210011e000000 210d11e000000 2103431000000 2108731000000 2204a210E040a";
  std::string text = ReadText(std::string(GW_SOURCE_DIR) + "/stages/Zero/Zero_001.txt");
  StageSourceResult r = CompileStageSource(text, StageSourceOptions{CategoryId::ZERO});
  ASSERT_TRUE(r.source) << Messages(r);
  EXPECT_EQ(r.source->stage.START_AREA_X, 0);
  EXPECT_EQ(r.source->stage.START_AREA_Y, 0);
  ASSERT_EQ(r.source->stage.FLOOR_LIST.size(), 1u);
  ASSERT_EQ(r.source->stage.FLOOR_LIST[0].ROOM_CODE_LIST.size(), 1u);
  EXPECT_EQ(r.source->stage.GetRoomCode(0, 0), before);
}

// Runs the tool's check on the repository's own folders. It fails when a source was changed
// without compiling again, when an asset was edited by hand or when an asset has no source, and
// the tool's error text then says which file it is.
TEST(StageSourceRepo, EveryAssetMatchesItsSource) {
  ToolRun run = Tool({"check", std::string(GW_SOURCE_DIR) + "/stages", std::string(GW_SOURCE_DIR) + "/assets/StageDatas"});
  EXPECT_EQ(run.status, 0) << run.err;
}

TEST(StageSourceRepo, TheDocumentedExampleCompilesToWhatTheDocShows) {
  std::string doc = ReadText(std::string(GW_SOURCE_DIR) + "/docs/stages.md");
  // Cuts out the text between a fence with the given tag and the next closing fence. The offset of
  // 4 skips the three backticks and the line feed around the tag, so for "stage-source" the text
  // starts 16 characters on. A non-fatal check is used because gtest's fatal ones cannot return
  // from a function that has a result.
  auto block = [&](const std::string& fence) {
    std::size_t start = doc.find("```" + fence + "\n");
    EXPECT_NE(start, std::string::npos) << fence;
    if (start == std::string::npos) return std::string();
    start += fence.size() + 4;
    return doc.substr(start, doc.find("```", start) - start);
  };
  const std::string source = block("stage-source");
  const std::string shown = block("show-output");
  StageSourceResult r = CompileStageSource(source, StageSourceOptions{CategoryId::SHORT});
  ASSERT_TRUE(r.source) << Messages(r);

  ScratchDir dir;
  // The file must have a proper stage source name, because the tool takes the course from it and
  // then applies that course's rules. The output must equal the documented text to the last byte.
  WriteText(dir.path() / "Short" / "Short_001.txt", source);
  ToolRun run = Tool({"show", (dir.path() / "Short" / "Short_001.txt").string()});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, shown);
}

// ---------------------------------------------------------------------------------------------
// The tool

TEST(StageTool, CompileThenCheckThenCatchAStaleAsset) {
  ScratchDir dir;
  const fs::path src = dir.path() / "stages", assets = dir.path() / "assets";
  const fs::path source = src / "Short" / "Short_002.txt";
  const fs::path asset = assets / "Short" / "StageShort_002.stage";
  WriteText(source, ShortStage());

  ToolRun check = Tool({"check", src.string(), assets.string()});
  EXPECT_EQ(check.status, 1);
  EXPECT_NE(check.err.find(asset.generic_string() + ": missing"), std::string::npos) << check.err;

  ToolRun compile = Tool({"compile", src.string(), assets.string()});
  ASSERT_EQ(compile.status, 0) << compile.err;
  EXPECT_NE(compile.out.find("wrote " + asset.generic_string()), std::string::npos);
  const std::string written = ReadText(asset);
  EXPECT_EQ(written,
            "goopwell-stage 1\n"
            "# compiled from stages/Short/Short_002.txt by 'goopwell stages compile'; edit the source, not this file\n"
            "start 0 0\nfloors 1\nroom 0 0 101 21000e1000000 31a1 61510000\n");
  EXPECT_EQ(Tool({"check", src.string(), assets.string()}).status, 0);

  // Compiling again writes nothing and gives the same bytes.
  compile = Tool({"compile", src.string(), assets.string()});
  EXPECT_EQ(compile.status, 0);
  EXPECT_NE(compile.out.find("0 written, 1 unchanged"), std::string::npos) << compile.out;
  EXPECT_EQ(ReadText(asset), written);

  // The source changes: the asset is stale, and check names both and the room.
  WriteText(source, ShortStage("#"));
  check = Tool({"check", src.string(), assets.string()});
  EXPECT_EQ(check.status, 1);
  EXPECT_NE(check.err.find(asset.generic_string() + ": stale against " + source.generic_string() + ": room 0 0 differs"),
            std::string::npos)
      << check.err;
  EXPECT_EQ(ReadText(asset), written);  // check writes nothing

  // A hand edit that keeps the stage is still caught.
  ASSERT_EQ(Tool({"compile", src.string(), assets.string()}).status, 0);
  WriteText(asset, ReadText(asset) + "# touched\n");
  check = Tool({"check", src.string(), assets.string()});
  EXPECT_EQ(check.status, 1);
  EXPECT_NE(check.err.find("edited by hand"), std::string::npos) << check.err;

  // An asset without a source.
  ASSERT_EQ(Tool({"compile", src.string(), assets.string()}).status, 0);
  // The content is a valid stage copied from number 002, so the complaint can only be about the
  // missing source. The message must name the path where that source is expected.
  WriteText(assets / "Short" / "StageShort_003.stage", written);
  check = Tool({"check", src.string(), assets.string()});
  EXPECT_EQ(check.status, 1);
  EXPECT_NE(check.err.find("StageShort_003.stage: has no source (expected " + (src / "Short" / "Short_003.txt").generic_string()),
            std::string::npos)
      << check.err;
}

// One valid source stands next to three faulty ones, and the run must report all three faults and
// still not write the valid one. The README shows that files with another ending are left out of
// it.
TEST(StageTool, AFaultAnywhereWritesNothingAtAll) {
  ScratchDir dir;
  const fs::path src = dir.path() / "stages", assets = dir.path() / "assets";
  WriteText(src / "Short" / "Short_001.txt", ShortStage());
  std::string bad = ShortStage();
  bad.replace(bad.find("title T"), 7, "title T\nlegend 1 move speed=2");
  WriteText(src / "Short" / "Short_002.txt", bad);
  WriteText(src / "Middle" / "Middle_001.txt", ShortStage());  // one star short for Middle
  WriteText(src / "Short" / "notes.txt", "not a stage");
  WriteText(src / "README.md", "ignored: not a .txt file");

  ToolRun run = Tool({"compile", src.string(), assets.string()});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find((src / "Short" / "Short_002.txt").generic_string() + ":2: move has no field 'speed'"),
            std::string::npos)
      << run.err;
  EXPECT_NE(run.err.find((src / "Middle" / "Middle_001.txt").generic_string() + ":2: a Middle stage holds 2 star traps"),
            std::string::npos)
      << run.err;
  EXPECT_NE(run.err.find((src / "Short" / "notes.txt").generic_string() + ":1: not a stage source name"), std::string::npos)
      << run.err;
  EXPECT_NE(run.err.find("nothing written"), std::string::npos);
  // Not even the asset folder may have been created, which shows that the tool compiles everything
  // before it touches the disk.
  EXPECT_FALSE(fs::exists(assets));

  EXPECT_EQ(Tool({"check", src.string(), assets.string()}).status, 1);
}

TEST(StageTool, ShowAndUsage) {
  ScratchDir dir;
  const fs::path file = dir.path() / "Short" / "Short_001.txt";
  // Slime start and moving block are at y = 2, the needles at y = 1, and the floor, star and goal
  // at y = 0. The needles lie fully on the floor block, so they are listed under it with a plus
  // sign. Their position (0, 1) is relative to that block, which here equals the room position
  // because the block is at (0, 0). The goal is listed before the star, following the order of the
  // code and not of the grid.
  WriteText(file, OneRoom("legend 1 move dx=2\n", {"S..11", "^^^", "###*.G"}));
  ToolRun run = Tool({"show", file.string()});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "title T\n"
            "start 0 0\n"
            "room 0 0 102 2100031000000,400131 22032210E0200 3150 61300000\n"
            "    102            slime start at (0, 2)\n"
            "    2100031000000  block sprite 0 at (0, 0) 3x1 ROOP_TIME 0 START_RATIO 0 OPTION 0 0 0\n"
            "    + 400131       needle sprite 0 at (0, 1) on its block 3x1\n"
            "    22032210E0200  move sprite 0 at (3, 2) 2x1 ROOP_TIME 40 START_RATIO 0 OPTION 2 0 0\n"
            "    3150           goal at (5, 0)\n"
            "    61300000       star at (3, 0) facing right OPTION 0 0 0\n");

  // A file named like a stage source is held to its course's rules.
  WriteText(file, OneRoom("", {"S"}));
  run = Tool({"show", file.string()});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find(file.generic_string() + ":2: the stage has no goal flag"), std::string::npos) << run.err;

  // Status 1 stands for a well-formed command whose files are missing or faulty, and status 2 for
  // a command line that makes no sense: no command, a missing or surplus argument, or an unknown
  // command word.
  EXPECT_EQ(Tool({"show", (dir.path() / "missing.txt").string()}).status, 1);
  EXPECT_EQ(Tool({}).status, 2);
  EXPECT_EQ(Tool({"show"}).status, 2);
  EXPECT_EQ(Tool({"compile", "a", "b", "c"}).status, 2);
  EXPECT_EQ(Tool({"build"}).status, 2);
  EXPECT_EQ(Tool({"check", (dir.path() / "nowhere").string(), dir.path().string()}).status, 1);
}

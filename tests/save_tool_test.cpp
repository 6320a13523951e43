// The save tool: show prints the records with their source, write refuses bad input whole.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "progress/save_files.h"
#include "save_test_util.h"
#include "tools/game/save_tool.h"

namespace {
using nlohmann::json;

// The tests expect status 0 for success, 1 for input or a directory the tool cannot use, and 2 for
// a wrong argument list.
struct ToolRun {
  int status;
  std::string out, err;
};

ToolRun Tool(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int status = gw::RunSaveTool(args, out, err);
  return {status, out.str(), err.str()};
}

void WriteText(const std::string& path, const std::string& text) {
  gwtest::WriteBytes(path, std::vector<uint8_t>(text.begin(), text.end()));
}

TEST(SaveTool, ShowsEachRecordWithItsSource) {
  gwtest::TempDir dir;
  const gw::SaveFiles files(dir.path());
  gw::SystemSaveData system;
  // The two saves store different volumes so that the value tells which file was read: 3 is pushed
  // into the backup when 8 becomes the main file.
  system.mVolumeSe = 3;
  ASSERT_TRUE(files.Save(system));
  system.mVolumeSe = 8;
  ASSERT_TRUE(files.Save(system));
  gwtest::WriteBytes(dir.file("goopwell_system.bytes"), {0});  // main unreadable: the backup is shown
  gw::ScoreSaveData score;
  score.mLongArray = std::u16string{4, 0, 3};
  ASSERT_TRUE(files.Save(score));

  const ToolRun run = Tool({"show", dir.path()});
  ASSERT_EQ(run.status, 0) << run.err;
  const json shown = json::parse(run.out);
  EXPECT_EQ(shown["system"]["source"], "backup");
  EXPECT_EQ(shown["system"]["mVolumeSe"], 3);
  // The count includes the "source" entry, so it changes whenever a field is added to the record
  // or removed from it.
  EXPECT_EQ(shown["system"].size(), 15u);
  EXPECT_EQ(shown["play"]["source"], "defaults");
  EXPECT_EQ(shown["score"]["source"], "main");
  EXPECT_EQ(shown["score"]["mLongArray"], json({4, 0, 3}));
  // An array that was never set reads as null, which keeps it apart from an empty one.
  EXPECT_TRUE(shown["score"]["mShortArray"].is_null());
  EXPECT_NE(run.err.find("goopwell_system.bytes"), std::string::npos);  // the log line
  // The three are the system record's main and backup files and the score record's main file;
  // showing the defaults of the play record must not create a file for it.
  EXPECT_EQ(dir.Names().size(), 3u);                                    // nothing written
}

TEST(SaveTool, WritesThePresentRecordsWithTheSaveProtocol) {
  gwtest::TempDir dir;
  const gw::SaveFiles files(dir.path());
  gw::SystemSaveData system;
  system.mDeathCount = 77;
  ASSERT_TRUE(files.Save(system));

  // "source" is accepted here although it is no field of the record, so the output of show can be
  // edited and given back to write. A null array is valid input too.
  WriteText(dir.file("in.json"), R"({"system": {"source": "main", "mVolumeBgm": 0},
    "score": {"mShortArray": [2, 1, 233], "mHardArray": null}})");
  const ToolRun run = Tool({"write", dir.path(), dir.file("in.json")});
  ASSERT_EQ(run.status, 0) << run.err;

  gw::SystemSaveData loaded;
  EXPECT_EQ(files.Load(loaded), gw::SaveSource::MAIN);
  EXPECT_EQ(loaded.mVolumeBgm, 0);
  EXPECT_EQ(loaded.mDeathCount, 77);  // fields left out keep their stored values
  gw::ScoreSaveData score;
  EXPECT_EQ(files.Load(score), gw::SaveSource::MAIN);
  EXPECT_EQ(score.mShortArray, (std::u16string{2, 1, 233}));
  // Only the system record had an earlier main file, so only it gets a backup. The play record is
  // not in the input and gets no file.
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{"goopwell_score.bytes", "goopwell_system.bytes",
                                                   "goopwell_system_bk.bytes", "in.json"}));
}

TEST(SaveTool, BadInputIsNamedAndNothingIsWritten) {
  gwtest::TempDir dir;
  // Each case lists the texts the error output must contain. The second has two bad fields and
  // expects both to be named, so checking goes on after the first error. 4294967296 is 2^32, one
  // more than 32 bits can hold, and 55296 is 0xD800, a surrogate that is not valid UTF-16 on its
  // own.
  const struct {
    const char* json;
    std::vector<const char*> named;
  } cases[] = {
      {R"({"system": {"mVolumeSe": 1}, "extra": {}})", {"extra"}},
      {R"({"system": {"mVolumeSe": "loud", "mColour": 1}})", {"system.mVolumeSe", "system.mColour"}},
      {R"({"play": {"mRandomSeed": 4294967296}})", {"play.mRandomSeed"}},
      {R"({"play": {"mRandomSeed": 1.5}})", {"play.mRandomSeed"}},
      {R"({"play": []})", {"play"}},
      {R"({"score": {"mShortArray": [1, -1]}})", {"score.mShortArray[1]"}},
      {R"({"score": {"mShortArray": "abc"}})", {"score.mShortArray"}},
      {R"({"score": {"mShortArray": [55296]}})", {"score.mShortArray"}},
      {R"({"score": {"source": 3}})", {"score.source"}},
      {R"([1, 2])", {"one JSON object"}},
      {R"({"system": )", {"not valid JSON"}},
  };
  for (const auto& c : cases) {
    WriteText(dir.file("in.json"), c.json);
    const ToolRun run = Tool({"write", dir.path(), dir.file("in.json")});
    EXPECT_EQ(run.status, 1) << c.json;
    for (const char* name : c.named) EXPECT_NE(run.err.find(name), std::string::npos) << c.json << "\n" << run.err;
    // The input file alone may remain, even in the first case, where the system record is valid
    // and only its neighbour is unknown.
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"in.json"})) << c.json;
  }
  EXPECT_EQ(Tool({"show"}).status, 2);
  EXPECT_EQ(Tool({"write", dir.path()}).status, 2);
  EXPECT_EQ(Tool({"show", dir.file("missing")}).status, 1);
}

// The reader refuses files over its size limit, so the writer refuses such a record and says
// why, before any file changes (the system record of the same input is not written either).
TEST(SaveTool, RecordTheReaderWouldRefuseIsNotWritten) {
  gwtest::TempDir dir;
  std::string chars = "1";
  // Together with the first "1" the loop makes MAX_FILE_SIZE + 1 elements, so even at one byte
  // each the record would exceed the limit.
  for (size_t i = 1; i <= gw::SaveFiles::MAX_FILE_SIZE; ++i) chars += ",1";
  WriteText(dir.file("in.json"), R"({"system": {"mVolumeSe": 2}, "score": {"mMiddleArray": [)" + chars + "]}}");
  const ToolRun run = Tool({"write", dir.path(), dir.file("in.json")});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("score"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("1048576"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("nothing written"), std::string::npos) << run.err;
  // No record may be reported as saved, not even the valid system record that comes first in the
  // input.
  EXPECT_EQ(run.out.find("saved"), std::string::npos) << run.out;
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{"in.json"}));
}

}  // namespace

// The save file protocol on a directory: round trips, fallback to the backup, backup-first saves
// that survive interruptions, refusal of what the reader would refuse, deletion and logging of
// failures.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <future>
#include <map>
#include <tuple>

#include "progress/save_files.h"
#include "save_test_util.h"

namespace {
using gw::SaveFiles;
using gw::SaveKind;
using gw::SaveSource;

const char* const SYSTEM_MAIN = "goopwell_system.bytes";
const char* const SYSTEM_BK = "goopwell_system_bk.bytes";

gw::SystemSaveData SampleSystem(int32_t seed) {
  gw::SystemSaveData d;
  int32_t* fields[] = {&d.mLanguageValue, &d.mVolumeSe,     &d.mVolumeBgm,     &d.mSlimeId,      &d.mColorSet,
                       &d.mMyColorBack,   &d.mMyColorFront, &d.mMyColorAccent, &d.mMyBgmColorSet, &d.mTotalPlayTime,
                       &d.mAdClearCount,  &d.mAdStarCount,  &d.mAdInterCount,  &d.mDeathCount};
  for (int32_t* f : fields) *f = seed++;  // every field different
  d.mDeathCount = INT32_MIN;
  return d;
}

TEST(SaveFiles, FileNames) {
  const SaveFiles files("/data");
  EXPECT_EQ(files.GetPath(SaveKind::SYSTEM, false), "/data/goopwell_system.bytes");
  EXPECT_EQ(files.GetPath(SaveKind::SYSTEM, true), "/data/goopwell_system_bk.bytes");
  EXPECT_EQ(files.GetPath(SaveKind::PLAY, false), "/data/goopwell_play.bytes");
  EXPECT_EQ(files.GetPath(SaveKind::PLAY, true), "/data/goopwell_play_bk.bytes");
  EXPECT_EQ(files.GetPath(SaveKind::SCORE, false), "/data/goopwell_score.bytes");
  EXPECT_EQ(files.GetPath(SaveKind::SCORE, true), "/data/goopwell_score_bk.bytes");
}

TEST(SaveFiles, RoundTripsEachRecordAndLoadsMissingFilesAsDefaultsSilently) {
  gwtest::TempDir dir;
  gwtest::LogCapture log;
  const SaveFiles files(dir.path());

  gw::SystemSaveData system = SampleSystem(-3);
  system.mLanguageValue = 1;  // something not the default
  gw::ScoreSaveData score, empty;
  EXPECT_EQ(files.Load(system), SaveSource::DEFAULTS);
  EXPECT_EQ(system, gw::SystemSaveData());
  EXPECT_EQ(files.Load(score), SaveSource::DEFAULTS);
  EXPECT_EQ(score, empty);
  EXPECT_TRUE(log.lines.empty());
  EXPECT_TRUE(dir.Names().empty());

  const gw::SystemSaveData savedSystem = SampleSystem(1000);
  gw::PlaySaveData savedPlay;
  savedPlay.mRandomSeed = 987654321;
  gw::ScoreSaveData savedScore;
  savedScore.UpdateScore(gw::CategoryId::LONG, 3, 4);
  savedScore.mHardArray = std::u16string{1, 0xE9, 0x30FC};
  ASSERT_TRUE(files.Save(savedSystem));
  ASSERT_TRUE(files.Save(savedPlay));
  ASSERT_TRUE(files.Save(savedScore));
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{"goopwell_play.bytes", "goopwell_score.bytes", SYSTEM_MAIN}));

  gw::PlaySaveData play;
  EXPECT_EQ(files.Load(system), SaveSource::MAIN);
  EXPECT_EQ(files.Load(play), SaveSource::MAIN);
  EXPECT_EQ(files.Load(score), SaveSource::MAIN);
  EXPECT_EQ(system, savedSystem);
  EXPECT_EQ(play, savedPlay);
  EXPECT_EQ(score, savedScore);
  EXPECT_FALSE(score.mShortArray.has_value());
  EXPECT_TRUE(log.lines.empty());
}

TEST(SaveFiles, SavingTwiceKeepsThePreviousSaveAsBackup) {
  gwtest::TempDir dir;
  const SaveFiles files(dir.path());
  ASSERT_TRUE(files.Save(SampleSystem(1)));
  ASSERT_TRUE(files.Save(SampleSystem(2)));
  gw::SystemSaveData fromBackup;
  std::string error;
  ASSERT_TRUE(gw::DecodeSaveRecord(gwtest::ReadBytes(dir.file(SYSTEM_BK)), fromBackup, error)) << error;
  EXPECT_EQ(fromBackup, SampleSystem(1));
  gw::SystemSaveData loaded;
  EXPECT_EQ(files.Load(loaded), SaveSource::MAIN);
  EXPECT_EQ(loaded, SampleSystem(2));
}

TEST(SaveFiles, UnreadableMainFallsBackToTheBackupAndTheNextSaveKeepsTheProtocol) {
  gwtest::TempDir dir;
  gwtest::LogCapture log;
  const SaveFiles files(dir.path());
  ASSERT_TRUE(files.Save(SampleSystem(1)));
  ASSERT_TRUE(files.Save(SampleSystem(2)));  // backup = 1, main = 2

  const std::vector<uint8_t> good = gwtest::ReadBytes(dir.file(SYSTEM_MAIN));
  gw::PlaySaveData play;
  play.mRandomSeed = 5;
  const std::vector<std::pair<const char*, std::vector<uint8_t>>> corruptions = {
      {"empty", {}},
      {"cut short", std::vector<uint8_t>(good.begin(), good.end() - 1)},
      {"garbage", std::vector<uint8_t>(300, 0xAB)},
      {"a record of another class", *gw::EncodeSaveRecord(play)},
  };
  for (const auto& [name, bytes] : corruptions) {
    gwtest::WriteBytes(dir.file(SYSTEM_MAIN), bytes);
    log.lines.clear();
    gw::SystemSaveData loaded;
    EXPECT_EQ(files.Load(loaded), SaveSource::BACKUP) << name;
    EXPECT_EQ(loaded, SampleSystem(1)) << name;
    ASSERT_EQ(log.lines.size(), 1u) << name;
    EXPECT_NE(log.lines[0].find(SYSTEM_MAIN), std::string::npos) << log.lines[0];
  }

  // The next save replaces the corrupt main file and keeps the good backup.
  const std::vector<uint8_t> backup = gwtest::ReadBytes(dir.file(SYSTEM_BK));
  ASSERT_TRUE(files.Save(SampleSystem(3)));
  EXPECT_EQ(gwtest::ReadBytes(dir.file(SYSTEM_BK)), backup);
  gw::SystemSaveData loaded;
  EXPECT_EQ(files.Load(loaded), SaveSource::MAIN);
  EXPECT_EQ(loaded, SampleSystem(3));
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{SYSTEM_MAIN, SYSTEM_BK}));

  // Both unusable: defaults, one log line per file.
  gwtest::WriteBytes(dir.file(SYSTEM_MAIN), {1, 2, 3});
  gwtest::WriteBytes(dir.file(SYSTEM_BK), {});
  log.lines.clear();
  EXPECT_EQ(files.Load(loaded), SaveSource::DEFAULTS);
  EXPECT_EQ(loaded, gw::SystemSaveData());
  EXPECT_EQ(log.lines.size(), 2u);
}

TEST(SaveFiles, RefusesOversizedFilesAndDirectoriesInThePlaceOfFiles) {
  gwtest::TempDir dir;
  gwtest::LogCapture log;
  const SaveFiles files(dir.path());
  ASSERT_TRUE(files.Save(SampleSystem(1)));
  std::vector<uint8_t> big = gwtest::ReadBytes(dir.file(SYSTEM_MAIN));
  big.resize(SaveFiles::MAX_FILE_SIZE + 1);
  gwtest::WriteBytes(dir.file(SYSTEM_BK), big);
  std::filesystem::create_directory(dir.file("goopwell_play.bytes"));
  gw::SystemSaveData system;
  gw::PlaySaveData play;
  EXPECT_EQ(files.Load(system), SaveSource::MAIN);
  std::filesystem::remove(dir.file(SYSTEM_MAIN));
  EXPECT_EQ(files.Load(system), SaveSource::DEFAULTS);
  EXPECT_EQ(files.Load(play), SaveSource::DEFAULTS);
  EXPECT_EQ(log.lines.size(), 2u);
}

TEST(SaveFiles, SaveThatCannotMoveTheMainFileIsLoggedAndChangesNothing) {
  gwtest::TempDir dir;
  gwtest::LogCapture log;
  const SaveFiles files(dir.path());
  ASSERT_TRUE(files.Save(SampleSystem(1)));
  // A directory in the place of the backup cannot be deleted as a file.
  std::filesystem::create_directories(dir.file(SYSTEM_BK) + "/x");
  EXPECT_FALSE(files.Save(SampleSystem(2)));
  EXPECT_EQ(log.lines.size(), 1u);
  gw::SystemSaveData loaded;
  EXPECT_EQ(files.Load(loaded), SaveSource::MAIN);
  EXPECT_EQ(loaded, SampleSystem(1));
}

// Runs f with writes limited to `bytes` per file, as a nearly full disk would.
template <class F>
auto WithFileSizeLimit(rlim_t bytes, F f) {
  struct rlimit old;
  EXPECT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = old;
  small.rlim_cur = bytes;
  EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  auto result = f();
  setrlimit(RLIMIT_FSIZE, &old);
  signal(SIGXFSZ, oldHandler);
  return result;
}

TEST(SaveFiles, FailedWriteChangesNothingOnDisk) {
  gwtest::TempDir dir;
  gwtest::LogCapture log;
  const SaveFiles files(dir.path());
  ASSERT_TRUE(files.Save(SampleSystem(1)));
  ASSERT_TRUE(files.Save(SampleSystem(2)));
  const std::vector<uint8_t> main = gwtest::ReadBytes(dir.file(SYSTEM_MAIN));
  const std::vector<uint8_t> backup = gwtest::ReadBytes(dir.file(SYSTEM_BK));

  // A file size limit below the record's size makes the write fail halfway.
  EXPECT_FALSE(WithFileSizeLimit(40, [&] { return files.Save(SampleSystem(3)); }));
  EXPECT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{SYSTEM_MAIN, SYSTEM_BK}));  // no temporary file left
  EXPECT_EQ(gwtest::ReadBytes(dir.file(SYSTEM_MAIN)), main);
  EXPECT_EQ(gwtest::ReadBytes(dir.file(SYSTEM_BK)), backup);
}

// The files an interrupted save can leave behind, each followed by a second fault (a full
// disk) and then a save that goes through: the last or the previous record loads at every
// step, and the good record is never replaced by an unreadable one.
TEST(SaveFiles, TwoFaultsInARowNeverLoseTheRecord) {
  const gw::SystemSaveData previous = SampleSystem(1), last = SampleSystem(2), next = SampleSystem(3);
  const std::vector<uint8_t> prevBytes = *gw::EncodeSaveRecord(previous);
  const std::vector<uint8_t> lastBytes = *gw::EncodeSaveRecord(last);
  const std::vector<uint8_t> half(lastBytes.begin(), lastBytes.begin() + 20);
  const std::string TEMP = std::string(SYSTEM_MAIN) + ".tmp";
  using Files = std::map<std::string, std::vector<uint8_t>>;
  const struct {
    const char* name;
    Files files;
    gw::SystemSaveData loads;  // what the next start finds
  } cases[] = {
      // An older game killed between creating the main file and writing it.
      {"empty main, good backup", {{SYSTEM_MAIN, {}}, {SYSTEM_BK, prevBytes}}, previous},
      {"half main, good backup", {{SYSTEM_MAIN, half}, {SYSTEM_BK, prevBytes}}, previous},
      // Killed while the temporary file was written, or before it was renamed.
      {"half temporary file", {{SYSTEM_MAIN, prevBytes}, {TEMP, half}}, previous},
      {"whole temporary file", {{SYSTEM_MAIN, prevBytes}, {TEMP, lastBytes}}, previous},
      // Killed between the two renames: the previous record waits under the backup name.
      {"between the renames", {{SYSTEM_BK, prevBytes}, {TEMP, lastBytes}}, previous},
      {"after the renames", {{SYSTEM_MAIN, lastBytes}, {SYSTEM_BK, prevBytes}}, last},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    gwtest::TempDir dir;
    gwtest::LogCapture log;
    const SaveFiles files(dir.path());
    for (const auto& [name, bytes] : c.files) gwtest::WriteBytes(dir.file(name), bytes);
    gw::SystemSaveData loaded;
    EXPECT_NE(files.Load(loaded), SaveSource::DEFAULTS);
    EXPECT_EQ(loaded, c.loads);

    // Second fault: the disk is full for the next save.
    EXPECT_FALSE(WithFileSizeLimit(40, [&] { return files.Save(next); }));
    EXPECT_NE(files.Load(loaded), SaveSource::DEFAULTS);
    EXPECT_EQ(loaded, c.loads);

    // Then a save that completes: the new record in the main file, a readable backup.
    ASSERT_TRUE(files.Save(next));
    EXPECT_EQ(files.Load(loaded), SaveSource::MAIN);
    EXPECT_EQ(loaded, next);
    std::string error;
    ASSERT_TRUE(gw::DecodeSaveRecord(gwtest::ReadBytes(dir.file(SYSTEM_BK)), loaded, error)) << error;
    EXPECT_EQ(loaded, c.loads);
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{SYSTEM_MAIN, SYSTEM_BK}));
  }
}

// A FIFO or a device in the place of a save file is passed over at once (a FIFO
// opened for reading would wait for a writer forever).
TEST(SaveFiles, NonRegularFilesAreRefusedWithoutBlocking) {
  const struct {
    const char* name;
    std::function<void(const std::string&)> make;
  } kinds[] = {
      {"fifo", [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); }},
      {"link to a device", [](const std::string& p) { std::filesystem::create_symlink("/dev/zero", p); }},
  };
  for (const auto& k : kinds) {
    SCOPED_TRACE(k.name);
    gwtest::TempDir dir;
    gwtest::LogCapture log;
    const SaveFiles files(dir.path());
    ASSERT_TRUE(files.Save(SampleSystem(1)));
    ASSERT_TRUE(files.Save(SampleSystem(2)));
    std::filesystem::remove(dir.file(SYSTEM_MAIN));
    k.make(dir.file(SYSTEM_MAIN));
    k.make(dir.file("goopwell_play.bytes"));

    auto load = std::async(std::launch::async, [&] {
      gw::SystemSaveData system;
      gw::PlaySaveData play;
      const SaveSource s = files.Load(system);
      return std::make_tuple(s, system, files.Load(play));
    });
    if (load.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
      ADD_FAILURE() << "loading blocked";
      // Let the blocked reader go (a writer opening the FIFO releases it) so that the test ends.
      while (load.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready)
        for (const char* name : {SYSTEM_MAIN, "goopwell_play.bytes"})
          if (const int fd = ::open(dir.file(name).c_str(), O_WRONLY | O_NONBLOCK); fd >= 0) ::close(fd);
      continue;
    }
    const auto [source, system, playSource] = load.get();
    EXPECT_EQ(source, SaveSource::BACKUP);
    EXPECT_EQ(system, SampleSystem(1));
    EXPECT_EQ(playSource, SaveSource::DEFAULTS);
    EXPECT_EQ(log.lines.size(), 2u);
  }
}

TEST(SaveFiles, RecordLargerThanTheReaderTakesIsNotSaved) {
  gwtest::TempDir dir;
  gwtest::LogCapture log;
  const SaveFiles files(dir.path());
  // One ASCII char takes one byte: find the longest array that still fits the limit.
  gw::ScoreSaveData score;
  score.mShortArray = std::u16string();
  const size_t base = gw::EncodeSaveRecord(score)->size();
  score.mShortArray = std::u16string(SaveFiles::MAX_FILE_SIZE - base, u'1');
  ASSERT_EQ(gw::EncodeSaveRecord(score)->size(), SaveFiles::MAX_FILE_SIZE);
  ASSERT_TRUE(files.Save(score));
  gw::ScoreSaveData loaded;
  EXPECT_EQ(files.Load(loaded), SaveSource::MAIN);
  EXPECT_EQ(loaded.mShortArray, score.mShortArray);

  score.mShortArray->push_back(u'1');
  log.lines.clear();
  EXPECT_FALSE(files.Save(score));
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("1048576"), std::string::npos) << log.lines[0];
  EXPECT_EQ(files.Load(loaded), SaveSource::MAIN);  // the last good record stays
  EXPECT_EQ(loaded.mShortArray->size(), SaveFiles::MAX_FILE_SIZE - base);
}

TEST(SaveFiles, RecordWithAnUnwritableCharIsNotSaved) {
  gwtest::TempDir dir;
  gwtest::LogCapture log;
  const SaveFiles files(dir.path());
  ASSERT_TRUE(files.Save(gw::ScoreSaveData()));
  gw::ScoreSaveData bad;
  bad.mShortArray = std::u16string{0xD800};
  EXPECT_FALSE(files.Save(bad));
  EXPECT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{"goopwell_score.bytes"}));
}

TEST(SaveFiles, DeleteRemovesBothFilesOfOneKind) {
  gwtest::TempDir dir;
  gwtest::LogCapture log;
  const SaveFiles files(dir.path());
  gw::PlaySaveData play;
  ASSERT_TRUE(files.Save(play));
  ASSERT_TRUE(files.Save(play));
  ASSERT_TRUE(files.Save(SampleSystem(1)));
  files.Delete(SaveKind::PLAY);
  files.Delete(SaveKind::SCORE);  // nothing there: not an error
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{SYSTEM_MAIN}));
  EXPECT_TRUE(log.lines.empty());
}

}  // namespace

// The save file protocol on a directory: round trips, fallback to the backup, backup-first saves,
// deletion and logging of failures.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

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

  // The next save moves the corrupt main file over the good backup and writes a new main file.
  const std::vector<uint8_t> corrupt = gwtest::ReadBytes(dir.file(SYSTEM_MAIN));
  ASSERT_TRUE(files.Save(SampleSystem(3)));
  EXPECT_EQ(gwtest::ReadBytes(dir.file(SYSTEM_BK)), corrupt);
  gw::SystemSaveData loaded;
  EXPECT_EQ(files.Load(loaded), SaveSource::MAIN);
  EXPECT_EQ(loaded, SampleSystem(3));

  // Both unusable: defaults, one log line per file.
  gwtest::WriteBytes(dir.file(SYSTEM_MAIN), {1, 2, 3});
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

TEST(SaveFiles, FailedWriteLeavesNoHalfMainFileAndTheBackupSurvivesTheNextSave) {
  gwtest::TempDir dir;
  gwtest::LogCapture log;
  const SaveFiles files(dir.path());
  ASSERT_TRUE(files.Save(SampleSystem(1)));

  // A file size limit below the record's size makes the write fail halfway.
  struct rlimit old;
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = old;
  small.rlim_cur = 40;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const bool saved = files.Save(SampleSystem(2));
  setrlimit(RLIMIT_FSIZE, &old);
  signal(SIGXFSZ, oldHandler);
  EXPECT_FALSE(saved);
  EXPECT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{SYSTEM_BK}));

  gw::SystemSaveData loaded;
  EXPECT_EQ(files.Load(loaded), SaveSource::BACKUP);
  EXPECT_EQ(loaded, SampleSystem(1));
  ASSERT_TRUE(files.Save(SampleSystem(3)));
  EXPECT_EQ(files.Load(loaded), SaveSource::MAIN);
  EXPECT_EQ(loaded, SampleSystem(3));
  std::string error;
  ASSERT_TRUE(gw::DecodeSaveRecord(gwtest::ReadBytes(dir.file(SYSTEM_BK)), loaded, error));
  EXPECT_EQ(loaded, SampleSystem(1));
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

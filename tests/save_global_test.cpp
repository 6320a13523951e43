// Global: first start, language choice, saves through the held records, data delete.
#include <gtest/gtest.h>

#include "engine/system_info.h"
#include "progress/contrast.h"
#include "progress/global.h"
#include "progress/random_manager.h"
#include "save_test_util.h"

namespace {
using gw::Global;

// Global is one instance for the whole test binary, so SetUp and TearDown both reset it and no
// record leaks into the next test. The members are built before SetUp and destroyed after
// TearDown, so the directory and the log capture outlive the Global a test creates.
class GlobalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::SetUserDataDir(dir.path());
    engine::SetSystemLanguageJapaneseOverride(1);
    Global::ResetForTest();
  }
  void TearDown() override {
    Global::ResetForTest();
    // A hook may capture a test's locals by reference, as the first test does; they are gone by
    // now, so the hook must not stay installed.
    Global::SetAudioVolumeHook(nullptr);
    engine::SetSystemLanguageJapaneseOverride(-1);
    engine::SetUserDataDir("");
  }
  // A fresh Global over the same directory, as at the next start of the game.
  Global& Restart() {
    Global::ResetForTest();
    return Global::Instance();
  }

  gwtest::TempDir dir;
  gwtest::LogCapture log;
};

TEST_F(GlobalTest, FirstStartOnAJapaneseSystem) {
  float se = -1, bgm = -1;
  // The hook goes in before Instance, because the volumes are expected to arrive during the first
  // start itself. The -1 start values ensure that a 0.5 below came through the hook.
  Global::SetAudioVolumeHook([&](float s, float b) { se = s, bgm = b; });
  Global& g = Global::Instance();
  EXPECT_FALSE(g.IsEnglish());
  EXPECT_FLOAT_EQ(se, 0.5f);
  EXPECT_FLOAT_EQ(bgm, 0.5f);
  EXPECT_EQ(g.GetSystemSD().GetSlimeId(), gw::SlimeId::STANDARD);
  EXPECT_EQ(g.GetSystemSD().GetColorSet(), gw::ColorSetId::DEFAULT);
  EXPECT_GE(g.GetPlaySD().mRandomSeed, 100000000);
  EXPECT_TRUE(g.GetShareData().mMenuPanelColorRefleshFlg);
  EXPECT_EQ(Global::SAVE_PATH_FMT, dir.path() + "/goopwell{0}_{1}{2}.bytes");
  EXPECT_TRUE(dir.Names().empty());  // no files until the first save
  EXPECT_TRUE(log.lines.empty());

  g.SetDebugFlg(true);
  EXPECT_FALSE(g.IsDebug());
}

TEST_F(GlobalTest, SavedLanguageOverridesTheSystemLanguage) {
  // A stored 1 gives English and 2 gives Japanese, whatever the system says. With 0 the system
  // decides, and 7, which names neither language, gives English on a system that is not Japanese,
  // just as 0 does.
  const struct {
    int value;
    int systemJapanese;
    bool english;
  } cases[] = {{2, 0, false}, {1, 1, true}, {0, 1, false}, {0, 0, true}, {7, 0, true}};
  for (const auto& c : cases) {
    engine::SetSystemLanguageJapaneseOverride(c.systemJapanese);
    Global& g = Restart();
    g.GetSystemSD().mLanguageValue = c.value;
    g.SaveSystemSD();
    EXPECT_EQ(Restart().IsEnglish(), c.english) << c.value << "/" << c.systemJapanese;
  }
}

TEST_F(GlobalTest, SavesReachTheNextStart) {
  Global& g = Global::Instance();
  g.GetSystemSD().mVolumeBgm = 9;
  g.GetSystemSD().SetSlimeId(gw::SlimeId::CAT);
  g.SaveSystemSD();
  g.GetScoreSD().UpdateScore(gw::CategoryId::SHORT, 2, 2);
  g.SaveScoreSD();
  const int seed = g.GetPlaySD().mRandomSeed;
  g.SavePlaySD();

  Global& next = Restart();
  EXPECT_EQ(next.GetSystemSD().mVolumeBgm, 9);
  EXPECT_EQ(next.GetSystemSD().GetSlimeId(), gw::SlimeId::CAT);
  EXPECT_EQ(next.GetScoreSD().GetScore(gw::CategoryId::SHORT, 2), 2);
  EXPECT_EQ(next.GetPlaySD().mRandomSeed, seed);
  EXPECT_TRUE(log.lines.empty());
}

TEST_F(GlobalTest, DeleteSaveDataRemovesTheFilesAndResetsTheSameRecords) {
  Global& g = Global::Instance();
  // Pointers taken before the delete show that the records are reset in place, so code that holds
  // one keeps seeing the current record.
  gw::SystemSaveData* system = &g.GetSystemSD();
  gw::ScoreSaveData* score = &g.GetScoreSD();
  gw::PlaySaveData* play = &g.GetPlaySD();
  system->mDeathCount = 12;
  score->UpdateScore(gw::CategoryId::HARD, 1, 2);
  play->mRandomSeed = 42;
  // The first round writes three main files; the second keeps each of them as a backup beside the
  // new main, which makes six. The delete has to remove both kinds.
  for (int i = 0; i < 2; ++i) g.SaveSystemSD(), g.SaveScoreSD(), g.SavePlaySD();
  ASSERT_EQ(dir.Names().size(), 6u);

  g.DeleteSaveData();
  EXPECT_TRUE(dir.Names().empty());
  EXPECT_EQ(&g.GetSystemSD(), system);
  EXPECT_EQ(&g.GetScoreSD(), score);
  EXPECT_EQ(&g.GetPlaySD(), play);
  EXPECT_EQ(*system, gw::SystemSaveData());
  EXPECT_EQ(*score, gw::ScoreSaveData());
  EXPECT_GE(play->mRandomSeed, 100000000);  // a new seed

  // With the earlier main file gone there is nothing to back up, so one save leaves one file.
  g.SaveSystemSD();
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{"goopwell_system.bytes"}));
}

TEST_F(GlobalTest, MaterialsTakeTheColoursOfTheirRoles) {
  engine::Material objBack, objFront, objAccent, uiBack, uiFront, uiAccent;
  Global& g = Global::Instance();
  g.SetMaterialColor({1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1});  // before SetMaterial: nothing to colour
  g.SetMaterial(&objBack, &objFront, &objAccent, &uiBack, &uiFront, &uiAccent);
  // Colours that read on each other: the interface takes them as they are.
  const engine::Color back{0, 0, 0, 1}, front{1, 1, 1, 1}, accent{1, 1, 0, 1};
  g.SetMaterialColor(back, front, accent);
  EXPECT_EQ(objBack.color, back);
  EXPECT_EQ(uiBack.color, back);
  EXPECT_EQ(objFront.color, front);
  EXPECT_EQ(uiFront.color, front);
  EXPECT_EQ(objAccent.color, accent);
  EXPECT_EQ(uiAccent.color, accent);
  // A red accent on a dark blue back does not: the objects keep it, the interface reads.
  const engine::Color blue{0.1f, 0.2f, 0.3f, 1}, red{1, 0, 0, 1};
  // By the WCAG formula red on this blue has a contrast of about 3.2, under the 4.5 asked for
  // below, so the interface accent cannot stay plain red. White on the same blue has about 12.9.
  g.SetMaterialColor(blue, front, red);
  EXPECT_EQ(objBack.color, blue);
  EXPECT_EQ(objAccent.color, red);
  EXPECT_GE(gw::ContrastRatio(uiAccent.color, uiBack.color), 4.5f);
  EXPECT_GE(gw::ContrastRatio(uiFront.color, uiBack.color), 4.5f);
  EXPECT_EQ(g.GetUiBackMaterial(), &uiBack);
  EXPECT_EQ(g.GetUiFrontMaterial(), &uiFront);
  EXPECT_EQ(g.GetUiAccentMaterial(), &uiAccent);
}

}  // namespace

// The settings file of this machine (keys, reduced motion, window) beside the save records:
// written through the same backup-first path, read from the main file, else the backup, else
// the defaults; slots that name no key of their device are emptied, and the three save
// records are never touched by it.
#include <gtest/gtest.h>

#include "engine/input.h"
#include "engine/key_names.h"
#include "engine/sdl/headless_platform.h"
#include "progress/game_settings.h"
#include "progress/key_bindings.h"
#include "progress/save_files.h"
#include "save_test_util.h"
#include "world/window_keeper.h"

namespace {

using engine::Key;
using engine::KeyDevice;
using gw::GameAction;
using gw::SaveSource;
using gw::SettingsData;
using gwtest::ReadBytes;
using gwtest::TempDir;
using gwtest::WriteBytes;

SettingsData Changed(int32_t width) {
  SettingsData s;
  s.mReducedMotion = 1;
  s.mFullscreen = 1;
  s.mWindowWidth = width;
  s.mWindowHeight = width * 3 / 2;
  gw::BindKey(s, GameAction::JUMP, KeyDevice::Keyboard, 0, Key::Space);
  gw::BindKey(s, GameAction::BACK, KeyDevice::Controller, 0, Key::PadStart);
  return s;
}

TEST(SettingsFile, SavesBesideTheRecordsAndFallsBackOnDamage) {
  TempDir dir;
  gw::SaveFiles files(dir.path());
  const SettingsData older = Changed(600), newer = Changed(720);
  ASSERT_TRUE(files.Save(older));
  ASSERT_TRUE(files.Save(newer));
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{"goopwell_settings.bytes", "goopwell_settings_bk.bytes"}))
      << "no save record is written with it";

  struct Case {
    const char* name;
    bool damageMain, damageBackup;
    SaveSource source;
    SettingsData want;
  };
  const std::vector<uint8_t> mainBytes = ReadBytes(dir.file("goopwell_settings.bytes"));
  const std::vector<uint8_t> backupBytes = ReadBytes(dir.file("goopwell_settings_bk.bytes"));
  for (const Case& c : {Case{"whole", false, false, SaveSource::MAIN, newer},
                        Case{"main damaged", true, false, SaveSource::BACKUP, older},
                        Case{"both damaged", true, true, SaveSource::DEFAULTS, SettingsData{}}}) {
    SCOPED_TRACE(c.name);
    std::vector<uint8_t> m = mainBytes, b = backupBytes;
    if (c.damageMain) m.resize(m.size() / 2);
    if (c.damageBackup) b.resize(b.size() - 3);
    WriteBytes(dir.file("goopwell_settings.bytes"), m);
    WriteBytes(dir.file("goopwell_settings_bk.bytes"), b);
    SettingsData got = Changed(1);
    EXPECT_EQ(files.Load(got), c.source);
    EXPECT_TRUE(got == c.want);
  }
  // The holder of the running game reads the same way; its defaults are a new game's keys.
  gw::GameSettings::ResetForTest();
  EXPECT_EQ(gw::GameSettings::Instance().Load(dir.path()), SaveSource::DEFAULTS);
  EXPECT_EQ(gw::BoundKey(gw::GameSettings::Instance().Get(), GameAction::JUMP, KeyDevice::Keyboard, 0), Key::M);
  gw::GameSettings::ResetForTest();
}

TEST(SettingsFile, SlotsNamingNoKeyOfTheirDeviceAreEmptied) {
  TempDir dir;
  gw::SaveFiles files(dir.path());
  SettingsData s;
  s.mWindowWidth = 640;
  s.At(GameAction::LEFT, 0)[0] = 99999;                                // no key has this number
  s.At(GameAction::RIGHT, 0)[0] = engine::KeyCode(Key::PadA);          // a controller key on the keyboard side
  s.At(GameAction::JUMP, 1)[1] = engine::KeyCode(Key::PadA);           // bound twice: the first keeps it
  ASSERT_TRUE(files.Save(s));
  SettingsData got;
  ASSERT_EQ(files.Load(got), SaveSource::MAIN);
  EXPECT_EQ(got.mWindowWidth, 640);
  EXPECT_EQ(gw::BoundKey(got, GameAction::LEFT, KeyDevice::Keyboard, 0), Key::Count);
  EXPECT_EQ(gw::BoundKey(got, GameAction::RIGHT, KeyDevice::Keyboard, 0), Key::Count);
  EXPECT_EQ(gw::BoundKey(got, GameAction::JUMP, KeyDevice::Controller, 0), Key::PadA);
  EXPECT_EQ(gw::BoundKey(got, GameAction::JUMP, KeyDevice::Controller, 1), Key::Count);
  EXPECT_EQ(gw::BoundKey(got, GameAction::LEFT, KeyDevice::Keyboard, 1), Key::Left) << "the rest as saved";
}

TEST(SettingsFile, TheWindowIsKeptBetweenLaunches) {
  TempDir dir;
  gw::GameSettings::ResetForTest();
  gw::GameSettings::Instance().Load(dir.path());
  {
    engine::sdl::HeadlessPlatform first(616, 924);
    gw::ApplySavedWindowMode(first);
    EXPECT_FALSE(first.GetWindowMode().fullscreen) << "a new game starts in a window";
    first.SetWindowMode({true, 700, 1050});  // the player resized the window, then went full screen
    gw::RememberWindowMode(first);
  }
  gw::GameSettings::ResetForTest();
  gw::GameSettings::Instance().Load(dir.path());
  engine::sdl::HeadlessPlatform second(616, 924);
  gw::ApplySavedWindowMode(second);
  EXPECT_TRUE(second.GetWindowMode().fullscreen);
  EXPECT_EQ(second.GetWindowMode().width, 700);
  EXPECT_EQ(second.GetWindowMode().height, 1050);
  gw::GameSettings::ResetForTest();
}

}  // namespace

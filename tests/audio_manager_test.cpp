// The audio manager: effect volume 0 loads nothing, music is not restarted while it plays,
// temporary switches, pausing, group volumes, the persistent object and the saved volumes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/app.h"
#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/scene.h"
#include "engine/sdl/headless_platform.h"
#include "engine/system_info.h"
#include "present/audio_manager.h"
#include "progress/global.h"

namespace {

using gw::AudioManager;
using gw::SoundId;

// A scratch folder, removed with the object.
struct ScratchDir {
  // Stays empty when no folder could be made.
  std::string path;
  ScratchDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "gw_audio_XXXXXX").string();
    // mkdtemp() writes the real name over the X's in the buffer it is given, so pattern holds the
    // new folder's name afterwards.
    path = mkdtemp(pattern.data()) ? pattern : std::string();
  }
  ~ScratchDir() {
    // With an error_code a failed removal is reported instead of thrown; an exception leaving a
    // destructor would end the test program.
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
};

// A short silent WAV file.
void WriteWav(const std::string& file) {
  // Lowest byte first, as WAV files need on any host: 22050 (0x5622) goes out as 22 56 00 00.
  auto u32 = [](std::ofstream& o, uint32_t v) { for (int i = 0; i < 4; ++i) o.put(static_cast<char>(v >> (8 * i))); };
  auto u16 = [](std::ofstream& o, uint16_t v) { o.put(static_cast<char>(v)), o.put(static_cast<char>(v >> 8)); };
  std::ofstream o(file, std::ios::binary);
  const uint32_t samples = 64;
  // The first size counts what follows it: 36 bytes of headers and 2 per sample, 36 + 128 = 164,
  // in a file of 172 bytes.
  o.write("RIFF", 4), u32(o, 36 + samples * 2), o.write("WAVE", 4);
  // PCM, one channel, 22050 samples a second; the byte rate of 44100 is 22050 times the 2 bytes of
  // a 16-bit sample, so these numbers must change together.
  o.write("fmt ", 4), u32(o, 16), u16(o, 1), u16(o, 1), u32(o, 22050), u32(o, 44100), u16(o, 2), u16(o, 16);
  o.write("data", 4), u32(o, samples * 2);
  for (uint32_t i = 0; i < samples; ++i) u16(o, 0);
}

// A headless app (no sound device) whose assets hold a sound for every id, so that the
// sources have clips and report whether they play.
class AudioManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The asset root is shared by the whole process, so TearDown() puts this one back.
    mOldRoot = engine::AssetRoot();
    std::filesystem::create_directories(mAssets.path + "/Sounds");
    for (int id = SoundId::SE_BTN_OK; id < SoundId::NUM; ++id) {
      const std::string path = SoundId::GetResourcePath(static_cast<SoundId::ID>(id));
      WriteWav(mAssets.path + "/" + path + ".wav");
    }
    engine::SetAssetRoot(mAssets.path);
    // The manager is a singleton that outlives each fixture; without this a test would start with
    // the sources and current track of the one before.
    AudioManager::ResetForTest();
    mApp = std::make_unique<engine::App>(mPlatform);
  }
  void TearDown() override {
    // The manager is reset while the scene that holds its object still exists, then the app goes.
    // A test may have dropped mApp already; resetting an empty pointer does nothing.
    AudioManager::ResetForTest();
    mApp.reset();
    engine::SetAssetRoot(mOldRoot);
  }

  // Null for a sound that has no source yet, which is how the tests tell "not loaded" from "loaded
  // but silent". The pointer is good only as long as the object that carries the source.
  static engine::AudioSource* Src(SoundId::ID id) { return AudioManager::Instance().GetSource(id); }

  ScratchDir mAssets;
  std::string mOldRoot;
  // Declared before mApp, so it is destroyed after the app that was built on it.
  engine::sdl::HeadlessPlatform mPlatform{180, 270};
  std::unique_ptr<engine::App> mApp;
};

TEST_F(AudioManagerTest, EffectsAtVolumeZeroAreNeitherLoadedNorPlayed) {
  AudioManager& a = AudioManager::Instance();
  a.SetSeVolume(0);
  a.PlayOneShotSe(SoundId::SE_JUMP);
  // No source at all: the call ended before loading, it did not just play at volume 0.
  EXPECT_EQ(Src(SoundId::SE_JUMP), nullptr);

  a.SetSeVolume(0.3f);
  a.PlayOneShotSe(SoundId::SE_JUMP);
  a.PlayOneShotSe(SoundId::SE_JUMP);  // one-shots overlap, they do not cut each other
  engine::AudioSource* jump = Src(SoundId::SE_JUMP);
  ASSERT_NE(jump, nullptr);
  EXPECT_NE(jump->clip, nullptr);
  EXPECT_EQ(jump->GetOneShotCount(), 2);
  // The source was made after SetSeVolume(), so it took over the group volume when it was loaded.
  EXPECT_FLOAT_EQ(jump->GetVolume(), 0.3f);

  a.PlayOneShotSe(SoundId::SE_ZERO);
  EXPECT_EQ(Src(SoundId::SE_ZERO), nullptr) << "the empty effect is ignored";
}

TEST_F(AudioManagerTest, MusicAlreadyPlayingIsNotRestartedUntilStopped) {
  AudioManager& a = AudioManager::Instance();
  a.PlayBgm(SoundId::BGM_DEFAULT, true);
  engine::AudioSource* def = Src(SoundId::BGM_DEFAULT);
  ASSERT_NE(def, nullptr);
  EXPECT_TRUE(def->IsPlaying());
  // The play count goes up with each start, so it shows a restart that IsPlaying() alone would
  // hide.
  EXPECT_EQ(def->GetPlayCount(), 1);

  // Asks for no looping on purpose: if the call got past the check for the current track, both the
  // count and the loop flag would change.
  a.PlayBgm(SoundId::BGM_DEFAULT, false);
  EXPECT_EQ(def->GetPlayCount(), 1) << "the same track goes on";
  EXPECT_TRUE(def->loop) << "and keeps its loop setting";

  a.StopBgm();
  // NUM stands for "no track". Clearing the current track is what lets the same id start again
  // below.
  EXPECT_EQ(a.GetCurrentBgm(), SoundId::NUM);
  EXPECT_FALSE(def->IsPlaying());
  a.PlayBgm(SoundId::BGM_DEFAULT, false);
  EXPECT_EQ(def->GetPlayCount(), 2) << "after StopBgm() the same call starts it again";
  EXPECT_FALSE(def->loop);

  // Another track replaces it; PlayBgm() brings back the most recent one, looping.
  a.PlayBgm(SoundId::BGM_FIRE, false);
  EXPECT_FALSE(def->IsPlaying());
  EXPECT_EQ(a.GetPrevBgm(), SoundId::BGM_FIRE);
  // Stopping clears the current track but not the previous one, which PlayBgm() without arguments
  // relies on.
  a.StopBgm();
  a.PlayBgm();
  EXPECT_EQ(a.GetCurrentBgm(), SoundId::BGM_FIRE);
  EXPECT_TRUE(Src(SoundId::BGM_FIRE)->loop);
  // One start by id and one by PlayBgm(); the first was not looping, so the loop flag comes from
  // the second.
  EXPECT_EQ(Src(SoundId::BGM_FIRE)->GetPlayCount(), 2);
}

TEST_F(AudioManagerTest, SwitchAndBackRestartsTheFormerMusic) {
  AudioManager& a = AudioManager::Instance();
  a.PlayBgm(SoundId::BGM_DEFAULT, true);
  a.SwitchBgm(SoundId::BGM_FIRE);
  engine::AudioSource* def = Src(SoundId::BGM_DEFAULT);
  engine::AudioSource* fire = Src(SoundId::BGM_FIRE);
  ASSERT_NE(fire, nullptr);
  EXPECT_FALSE(def->IsPlaying());
  EXPECT_TRUE(fire->IsPlaying());
  EXPECT_TRUE(fire->loop);
  // The replaced track is remembered here until the switch back.
  EXPECT_EQ(a.GetSwitchBgm(), SoundId::BGM_DEFAULT);

  // NUM as the argument asks for the remembered track; the memory is then emptied, so a second
  // call has nothing to return to.
  a.SwitchBgm(SoundId::NUM);
  EXPECT_EQ(a.GetCurrentBgm(), SoundId::BGM_DEFAULT);
  EXPECT_TRUE(def->IsPlaying());
  EXPECT_EQ(def->GetPlayCount(), 2) << "from its beginning";
  EXPECT_FALSE(fire->IsPlaying());
  EXPECT_EQ(a.GetSwitchBgm(), SoundId::NUM);

  a.SwitchBgm(SoundId::NUM);  // nothing remembered: the music goes on
  EXPECT_EQ(a.GetCurrentBgm(), SoundId::BGM_DEFAULT);
  EXPECT_TRUE(def->IsPlaying());
}

TEST_F(AudioManagerTest, PauseStopsAndResumesFromTheBeginningLooping) {
  AudioManager& a = AudioManager::Instance();
  // Started without looping, so that the loop flag seen after the pause can only come from
  // resuming.
  a.PlayBgm(SoundId::BGM_ICE, false);
  engine::AudioSource* ice = Src(SoundId::BGM_ICE);
  a.PauseBgm(true);
  EXPECT_FALSE(ice->IsPlaying());
  EXPECT_EQ(a.GetCurrentBgm(), SoundId::BGM_ICE) << "paused music is still the current one";
  a.PauseBgm(false);
  EXPECT_TRUE(ice->IsPlaying());
  EXPECT_TRUE(ice->loop);
  // Resuming is a new start and not a continuation, hence the second play.
  EXPECT_EQ(ice->GetPlayCount(), 2);

  a.StopBgm();
  a.PauseBgm(false);  // no music: nothing to resume
  EXPECT_FALSE(ice->IsPlaying());
}

TEST_F(AudioManagerTest, GroupVolumeReachesLoadedAndLaterSources) {
  AudioManager& a = AudioManager::Instance();
  a.AddSe(SoundId::SE_STAR);
  a.AddBgm(SoundId::BGM_WOOD);
  // No volume has been set yet, so this is the starting value for effects.
  EXPECT_FLOAT_EQ(Src(SoundId::SE_STAR)->GetVolume(), 0.5f);
  // The two groups get different values, so a volume sent to the wrong group would show.
  a.SetSeVolume(0.2f);
  a.SetBgmVolume(0.7f);
  EXPECT_FLOAT_EQ(Src(SoundId::SE_STAR)->GetVolume(), 0.2f);
  EXPECT_FLOAT_EQ(Src(SoundId::BGM_WOOD)->GetVolume(), 0.7f);

  a.AddSe(SoundId::SE_FLAG);
  a.PlayBgm(SoundId::BGM_AQUA, true);
  EXPECT_FLOAT_EQ(Src(SoundId::SE_FLAG)->GetVolume(), 0.2f);
  EXPECT_FLOAT_EQ(Src(SoundId::BGM_AQUA)->GetVolume(), 0.7f);

  a.AddSe(SoundId::SE_STAR);  // loading again changes nothing
  // SE_STAR, BGM_WOOD, SE_FLAG and BGM_AQUA have one source each; a second source for SE_STAR
  // would make six components.
  EXPECT_EQ(a.GetObject()->GetComponents().size(), 5u) << "the anchor and four sources";
}

TEST_F(AudioManagerTest, ObjectSurvivesSceneLoadsAndIsRemadeWithANewScene) {
  // The next scene builds nothing, so an AudioManager object found in it must have come over from
  // the scene before.
  engine::Scene::Register("AudioTestNext", [](engine::Scene&) {});
  AudioManager& a = AudioManager::Instance();
  a.PlayBgm(SoundId::BGM_CASTLE, true);
  engine::Object* obj = a.GetObject();
  ASSERT_NE(obj, nullptr);
  EXPECT_EQ(obj->GetName(), "AudioManager");
  EXPECT_TRUE(obj->IsPersistent());

  mApp->GetScene().LoadSceneNow("AudioTestNext");
  EXPECT_EQ(mApp->GetScene().Find("AudioManager"), obj);
  EXPECT_TRUE(Src(SoundId::BGM_CASTLE)->IsPlaying());

  // The app and its scene end (as between tests); the manager lives on and starts over
  // in the next app's scene.
  mApp.reset();
  // From here on obj points to a destroyed object and must not be used; the manager has to notice
  // the loss itself and answer null.
  EXPECT_EQ(a.GetObject(), nullptr);
  EXPECT_EQ(Src(SoundId::BGM_CASTLE), nullptr);
  EXPECT_EQ(a.GetCurrentBgm(), SoundId::NUM);
  mApp = std::make_unique<engine::App>(mPlatform);
  a.PlayBgm(SoundId::BGM_CASTLE, true);
  ASSERT_NE(a.GetObject(), nullptr);
  // Scenes are compared, not object addresses, because a new object may get the address of the old
  // one.
  EXPECT_EQ(&a.GetObject()->GetScene(), &mApp->GetScene());
  EXPECT_TRUE(Src(SoundId::BGM_CASTLE)->IsPlaying());
}

TEST_F(AudioManagerTest, TakesAnObjectNamedAudioManagerFromTheScene) {
  // Placed before the manager is first used in this test, so the manager must find it by name and
  // make it persistent instead of creating another.
  engine::Object* placed = mApp->GetScene().CreateObject("AudioManager");
  AudioManager& a = AudioManager::Instance();
  EXPECT_EQ(a.GetObject(), placed);
  EXPECT_TRUE(placed->IsPersistent());
  a.AddSe(SoundId::SE_GATE);
  EXPECT_EQ(&Src(SoundId::SE_GATE)->GetObject(), placed);
}

TEST_F(AudioManagerTest, WorksWithoutAnApp) {
  // Sources are still made and counted when there is no app whose scene could hold them.
  mApp.reset();
  AudioManager& a = AudioManager::Instance();
  a.PlayOneShotSe(SoundId::SE_CLEAR);
  a.PlayBgm(SoundId::BGM_DEATH, true);
  ASSERT_NE(Src(SoundId::BGM_DEATH), nullptr);
  EXPECT_EQ(Src(SoundId::SE_CLEAR)->GetOneShotCount(), 1);
  EXPECT_EQ(a.GetCurrentBgm(), SoundId::BGM_DEATH);
}

TEST_F(AudioManagerTest, SavedVolumesArriveWhenGlobalIsMade) {
  ScratchDir data;
  // The folder is chosen before Global is reset, so the next Instance() reads and writes there.
  engine::SetUserDataDir(data.path);
  gw::Global::ResetForTest();
  // Saved volumes are whole tenths: 3 arrives as 0.3 and 0 as 0.0. Neither is the starting 0.5 of
  // the effects, so a missed hook would show there.
  gw::Global::Instance().GetSystemSD().mVolumeSe = 3;
  gw::Global::Instance().GetSystemSD().mVolumeBgm = 0;
  gw::Global::Instance().SaveSystemSD();
  // Drops the values in memory; the next Instance() can get them only from the file.
  gw::Global::ResetForTest();

  // Must come before Global is made, since the volumes are handed over at that moment.
  AudioManager::InstallVolumeHook();
  gw::Global::Instance();
  AudioManager& a = AudioManager::Instance();
  EXPECT_FLOAT_EQ(a.GetSeVolume(), 0.3f);
  EXPECT_FLOAT_EQ(a.GetBgmVolume(), 0.0f);

  // The hook is process-wide; left in place, it would pass volumes to the manager whenever a later
  // test makes Global.
  gw::Global::SetAudioVolumeHook(nullptr);
  gw::Global::ResetForTest();
  engine::SetUserDataDir("");
}

}  // namespace

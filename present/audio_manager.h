#pragma once
// Sound effects and music. One instance for the whole run; its object survives scene loads
// and carries one audio source per sound used. Effects may overlap; one music plays at a time.
#include <map>
#include <memory>

#include "core/sound_id.h"

namespace engine {
class Object;
class AudioSource;
class Scene;
}  // namespace engine

namespace gw {

class AudioManagerAnchor;

class AudioManager {
 public:
  static AudioManager& Instance();
  ~AudioManager();
  AudioManager(const AudioManager&) = delete;
  AudioManager& operator=(const AudioManager&) = delete;

  // Lets Global hand the saved volumes to the manager when Global is made. Call once at
  // start-up, before anything uses Global.
  static void InstallVolumeHook();

  void AddSe(SoundId::ID id);
  void AddBgm(SoundId::ID id);
  void PlayOneShotSe(SoundId::ID id);
  void PlayBgm(SoundId::ID id, bool loopFlg);
  void PlayBgm();
  void StopBgm(SoundId::ID id);
  void StopBgm();
  void StopSe(SoundId::ID id);
  void PauseBgm(bool stop);
  void SwitchBgm(SoundId::ID id);
  void SetSeVolume(float volume);
  void SetBgmVolume(float volume);

  SoundId::ID GetCurrentBgm() const { return mCurrentBGM; }
  SoundId::ID GetPrevBgm() const { return mPrevBGM; }
  SoundId::ID GetSwitchBgm() const { return mSwitchBgm; }
  float GetSeVolume() const { return mSeVolume; }
  float GetBgmVolume() const { return mBgmVolume; }
  // The source of a loaded sound, or nullptr (tests look at what plays).
  engine::AudioSource* GetSource(SoundId::ID id) const;
  // The object that carries the sources, or nullptr before the first use in this scene.
  engine::Object* GetObject() const { return mAudioManager; }

  // Drops the instance (tests; a new scene object is made on the next use).
  static void ResetForTest();
  // The scene that carries the manager's object. By default that is the running app's scene
  // (or a private one when no app runs); tests may give their own, nullptr goes back.
  static void UseSceneForTest(engine::Scene* scene);

 private:
  friend class AudioManagerAnchor;
  using SourceMap = std::map<SoundId::ID, engine::AudioSource*>;

  AudioManager();
  engine::Scene& TargetScene();
  // The persistent object in the current scene, found or made on demand.
  engine::Object* PersistentObject();
  // Lets go of an object that belongs to another scene than the current one.
  void CheckScene();
  engine::AudioSource* Load(SourceMap& map, SoundId::ID id, float volume);
  engine::AudioSource* FindSource(const SourceMap& map, SoundId::ID id) const;
  // The object went away with its scene: its sources are gone and nothing plays.
  void ForgetObject();

  static std::unique_ptr<AudioManager> mInstance;

  engine::Object* mAudioManager = nullptr;
  SourceMap mSeDictionary;
  SourceMap mBgmDictionary;
  float mSeVolume = 0.5f;
  float mBgmVolume = 0.5f;
  SoundId::ID mCurrentBGM = SoundId::NUM;
  SoundId::ID mPrevBGM = SoundId::NUM;
  SoundId::ID mSwitchBgm = SoundId::NUM;
  // Carries the object while no app runs (tools, tests without an app).
  std::unique_ptr<engine::Scene> mOwnScene;
};

}  // namespace gw

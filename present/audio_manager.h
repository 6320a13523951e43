#pragma once
// Sound effects and music. One instance for the whole run; its object survives scene loads
// and carries one audio source per sound used. Effects may overlap; one music plays at a time.
#include <map>

#include "present/sound_id.h"

namespace engine {
class Object;
class AudioSource;
}  // namespace engine

namespace gw {

class AudioManager {
 public:
  static AudioManager& Instance();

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
  float GetSeVolume() const { return mSeVolume; }
  float GetBgmVolume() const { return mBgmVolume; }
  // The source of a loaded sound, or nullptr (tests look at what plays).
  engine::AudioSource* GetSource(SoundId::ID id) const;

  // Drops the instance (tests; a new scene object is made on the next use).
  static void ResetForTest();

 private:
  AudioManager();
  engine::Object* PersistentObject();

  engine::Object* mAudioManager = nullptr;
  std::map<SoundId::ID, engine::AudioSource*> mSeDictionary;
  std::map<SoundId::ID, engine::AudioSource*> mBgmDictionary;
  float mSeVolume = 0.5f;
  float mBgmVolume = 0.5f;
  SoundId::ID mCurrentBGM = SoundId::NUM;
  SoundId::ID mPrevBGM = SoundId::NUM;
  SoundId::ID mSwitchBgm = SoundId::NUM;
};

}  // namespace gw

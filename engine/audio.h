#pragma once
// Sound: clips loaded by path ("Sounds/se_jump" -> assets/Sounds/se_jump.ogg) and audio
// sources that play them, once or looping, at their volume. Without a sound device the
// sources keep their state and simply make no sound.
#include <string>
#include <string_view>

#include "engine/component.h"

namespace engine {

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // A handle for a sound file, or -1 when it cannot be loaded.
  virtual int LoadClip(const std::string& file) = 0;
  virtual void PlayOneShot(int source, int clip, float volume) = 0;
  virtual void Play(int source, int clip, float volume, bool loop) = 0;
  virtual void Stop(int source) = 0;
  virtual void SetVolume(int source, float volume) = 0;
  virtual bool IsPlaying(int source) = 0;
};

void SetAudioBackend(AudioBackend* backend);
AudioBackend* GetAudioBackend();

struct AudioClip {
  std::string path;
  int handle = -1;
};

// The clip at a game path, loaded once; nullptr when there is no such sound.
const AudioClip* LoadAudioClip(std::string_view path);

class AudioSource : public ComponentOf<AudioSource> {
 public:
  AudioSource();
  AudioSource(const AudioSource& o);
  // Everything but the source's identity with the sound device.
  AudioSource& operator=(const AudioSource& o);
  ~AudioSource() override;

  const AudioClip* clip = nullptr;
  bool loop = false;

  float GetVolume() const { return mVolume; }
  void SetVolume(float v);
  // Starts the clip from its beginning.
  void Play();
  // Plays a clip once on top of whatever this source plays.
  void PlayOneShot(const AudioClip* c);
  void Stop();
  bool IsPlaying() const;

  // How often Play and PlayOneShot were called (tests read these).
  int GetPlayCount() const { return mPlayCount; }
  int GetOneShotCount() const { return mOneShotCount; }

 private:
  int mId;
  float mVolume = 1.0f;
  bool mPlaying = false;
  int mPlayCount = 0;
  int mOneShotCount = 0;
};

}  // namespace engine

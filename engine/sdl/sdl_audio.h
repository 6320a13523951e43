#pragma once
// Sound through SDL_mixer: every audio source gets a mixer channel of its own when it
// plays; one-shots take any free channel.
#include <map>
#include <vector>

#include "engine/audio.h"

struct Mix_Chunk;

namespace engine::sdl {

class MixerAudio : public AudioBackend {
 public:
  // Opens the sound device; Ok() is false when there is none (the game then stays silent).
  MixerAudio();
  ~MixerAudio() override;
  bool Ok() const { return mOk; }

  int LoadClip(const std::string& file) override;
  void PlayOneShot(int source, int clip, float volume) override;
  void Play(int source, int clip, float volume, bool loop) override;
  void Stop(int source) override;
  void SetVolume(int source, float volume) override;
  bool IsPlaying(int source) override;

 private:
  bool mOk = false;
  std::vector<Mix_Chunk*> mChunks;
  std::map<int, int> mChannelOf;  // source -> channel
  std::map<int, float> mVolumeOf;
};

}  // namespace engine::sdl

#pragma once
// Sound without a device: clips are "loaded" when their file exists, and sources remember
// whether they play. Used headless and when no sound device can be opened.
#include <map>

#include "engine/audio.h"

namespace engine {

class NullAudio : public AudioBackend {
 public:
  int LoadClip(const std::string& file) override;
  void PlayOneShot(int, int, float) override {}
  void Play(int source, int clip, float, bool) override { mPlaying[source] = clip >= 0; }
  void Stop(int source) override { mPlaying[source] = false; }
  void SetVolume(int, float) override {}
  bool IsPlaying(int source) override { return mPlaying[source]; }

 private:
  std::map<int, bool> mPlaying;
  int mNext = 0;
};

}  // namespace engine

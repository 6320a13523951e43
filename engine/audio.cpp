/*
 * Caches clips by game path and passes the sources' requests on to the current backend. Each
 * source is known to the backend by a number of its own, and each clip by the handle it got when
 * it was loaded. The backend therefore has to be set before the first clip is loaded. Sources keep
 * their playing state themselves, so game code sees it even without a device.
 */
#include "engine/audio.h"

#include <map>
#include <memory>

#include "engine/assets.h"

namespace engine {
namespace {
AudioBackend* gBackend = nullptr;
int gNextSourceId = 1;

// The transparent comparison lets find take a string_view without building a string.
std::map<std::string, std::unique_ptr<AudioClip>, std::less<>>& Clips() {
  static std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> clips;
  return clips;
}
}  // namespace

void SetAudioBackend(AudioBackend* backend) { gBackend = backend; }
AudioBackend* GetAudioBackend() { return gBackend; }

const AudioClip* LoadAudioClip(std::string_view path) {
  auto& clips = Clips();
  auto it = clips.find(path);
  // This may be null: a sound that was not found is remembered as well and not searched for again.
  if (it != clips.end()) return it->second.get();
  std::unique_ptr<AudioClip> clip;
  for (const char* ending : {".ogg", ".wav"}) {
    auto file = ResolveAssetPath(path, ending);
    // A refused path would be refused with the other ending too.
    if (!file) break;
    if (FILE* f = std::fopen(file->c_str(), "rb")) {
      std::fclose(f);
      clip = std::make_unique<AudioClip>();
      clip->path = *file;
      clip->handle = gBackend ? gBackend->LoadClip(*file) : -1;
      break;
    }
  }
  AudioClip* raw = clip.get();
  clips.emplace(std::string(path), std::move(clip));
  return raw;
}

AudioSource::AudioSource() : mId(gNextSourceId++) {}
// A copy gets its own number and starts silent, with both counts at zero.
AudioSource::AudioSource(const AudioSource& o)
    : ComponentOf<AudioSource>(o), clip(o.clip), loop(o.loop), mId(gNextSourceId++), mVolume(o.mVolume) {}
AudioSource& AudioSource::operator=(const AudioSource& o) {
  clip = o.clip;
  loop = o.loop;
  mVolume = o.mVolume;
  mPlaying = o.mPlaying;
  mPlayCount = o.mPlayCount;
  mOneShotCount = o.mOneShotCount;
  return *this;
}

AudioSource::~AudioSource() {
  // Otherwise a loop would go on under a number that no source holds any more.
  if (mPlaying && gBackend) gBackend->Stop(mId);
}

void AudioSource::SetVolume(float v) {
  mVolume = v;
  if (gBackend) gBackend->SetVolume(mId, v);
}

void AudioSource::Play() {
  ++mPlayCount;
  // Depends only on having a clip, so the state is the same with and without a device.
  mPlaying = clip != nullptr;
  if (gBackend && clip && clip->handle >= 0) gBackend->Play(mId, clip->handle, mVolume, loop);
}

void AudioSource::PlayOneShot(const AudioClip* c) {
  ++mOneShotCount;
  if (gBackend && c && c->handle >= 0) gBackend->PlayOneShot(mId, c->handle, mVolume);
}

void AudioSource::Stop() {
  mPlaying = false;
  if (gBackend) gBackend->Stop(mId);
}

bool AudioSource::IsPlaying() const {
  if (!mPlaying) return false;
  // Only a clip that plays once on a device ends by itself; in the other cases the source counts
  // as playing until Stop.
  if (gBackend && clip && clip->handle >= 0 && !loop) return gBackend->IsPlaying(mId);
  return true;
}

}  // namespace engine

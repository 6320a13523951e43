/*
 * Plays clips through SDL_mixer, with one pool of mixer channels shared by one-shots and sources.
 * A clip is known by its index in mChunks, which LoadClip hands out and both play methods check
 * before use. Play records the channel a source got, and Stop, SetVolume and IsPlaying go through
 * that record. When the device does not open, mOk stays false and no clip loads or plays.
 */
#include "engine/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "engine/log.h"

namespace engine::sdl {
namespace {
constexpr int kChannels = 48;
// Clamps to 0..1 and rounds to the nearest step: with MIX_MAX_VOLUME at 128, 0.3 gives 38.4 + 0.5,
// cut to 38.
int ToMix(float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }
}  // namespace

MixerAudio::MixerAudio() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    DebugLog(std::string("no sound: ") + SDL_GetError());
    return;
  }
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    DebugLog(std::string("no sound device: ") + Mix_GetError());
    return;
  }
  Mix_AllocateChannels(kChannels);
  mOk = true;
}

MixerAudio::~MixerAudio() {
  if (!mOk) return;
  Mix_HaltChannel(-1);
  for (Mix_Chunk* c : mChunks)
    if (c) Mix_FreeChunk(c);
  Mix_CloseAudio();
  Mix_Quit();
}

int MixerAudio::LoadClip(const std::string& file) {
  if (!mOk) return -1;
  Mix_Chunk* c = Mix_LoadWAV(file.c_str());
  if (!c) {
    DebugLog("cannot load sound " + file);
    return -1;
  }
  mChunks.push_back(c);
  return static_cast<int>(mChunks.size()) - 1;
}

void MixerAudio::PlayOneShot(int, int clip, float volume) {
  if (!mOk || clip < 0 || clip >= static_cast<int>(mChunks.size())) return;
  const int ch = Mix_PlayChannel(-1, mChunks[clip], 0);
  if (ch >= 0) Mix_Volume(ch, ToMix(volume));
}

void MixerAudio::Play(int source, int clip, float volume, bool loop) {
  if (!mOk || clip < 0 || clip >= static_cast<int>(mChunks.size())) return;
  // The source's old channel is halted first, since the map holds one channel per source and the
  // new one would overwrite it.
  Stop(source);
  const int ch = Mix_PlayChannel(-1, mChunks[clip], loop ? -1 : 0);
  if (ch < 0) return;
  Mix_Volume(ch, ToMix(volume));
  mChannelOf[source] = ch;
  mVolumeOf[source] = volume;
}

void MixerAudio::Stop(int source) {
  auto it = mChannelOf.find(source);
  if (it == mChannelOf.end()) return;
  if (mOk) Mix_HaltChannel(it->second);
  mChannelOf.erase(it);
}

void MixerAudio::SetVolume(int source, float volume) {
  mVolumeOf[source] = volume;
  auto it = mChannelOf.find(source);
  if (it != mChannelOf.end() && mOk) Mix_Volume(it->second, ToMix(volume));
}

bool MixerAudio::IsPlaying(int source) {
  auto it = mChannelOf.find(source);
  return mOk && it != mChannelOf.end() && Mix_Playing(it->second);
}

}  // namespace engine::sdl

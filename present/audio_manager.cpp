#include "present/audio_manager.h"

#include "engine/app.h"
#include "engine/audio.h"
#include "engine/scene.h"
#include "progress/global.h"

namespace gw {

// Sits on the manager's object and tells the manager when the object goes away: destroyed
// on purpose, or torn down with its whole scene. The manager then holds no stale sources.
class AudioManagerAnchor : public engine::ComponentOf<AudioManagerAnchor> {
 public:
  ~AudioManagerAnchor() override { Release(); }

 protected:
  void OnDestroy() override { Release(); }

 private:
  void Release() {
    AudioManager* m = AudioManager::mInstance.get();
    if (m && m->mAudioManager == &GetObject()) m->ForgetObject();
  }
};

namespace {
engine::Scene* gTestScene = nullptr;
constexpr const char* kObjectName = "AudioManager";
}  // namespace

std::unique_ptr<AudioManager> AudioManager::mInstance;

AudioManager& AudioManager::Instance() {
  if (!mInstance) {
    mInstance.reset(new AudioManager());
    mInstance->PersistentObject();
  }
  return *mInstance;
}

AudioManager::AudioManager() = default;

AudioManager::~AudioManager() {
  // The sources stop with their object; the private scene goes with the manager.
  mAudioManager = nullptr;
}

void AudioManager::InstallVolumeHook() {
  Global::SetAudioVolumeHook([](float seVolume, float bgmVolume) {
    AudioManager& a = Instance();
    a.SetSeVolume(seVolume);
    a.SetBgmVolume(bgmVolume);
  });
}

void AudioManager::ResetForTest() {
  if (!mInstance) return;
  AudioManager& m = *mInstance;
  m.CheckScene();
  if (engine::Object* o = m.mAudioManager) {
    for (auto& [id, src] : m.mBgmDictionary) src->Stop();
    for (auto& [id, src] : m.mSeDictionary) src->Stop();
    m.ForgetObject();
    o->GetScene().Destroy(o);
  }
  mInstance.reset();
}

void AudioManager::UseSceneForTest(engine::Scene* scene) { gTestScene = scene; }

engine::Scene& AudioManager::TargetScene() {
  if (gTestScene) return *gTestScene;
  if (engine::App::HasCurrent()) return engine::App::Current().GetScene();
  if (!mOwnScene) mOwnScene = std::make_unique<engine::Scene>();
  return *mOwnScene;
}

void AudioManager::CheckScene() {
  if (!mAudioManager || &mAudioManager->GetScene() == &TargetScene()) return;
  // Another scene runs now (an app started after the first sound, or a test's scene): the
  // old object and its sources stay behind, stopped, and a new object is made on demand.
  engine::Object* old = mAudioManager;
  for (auto& [id, src] : mBgmDictionary) src->Stop();
  for (auto& [id, src] : mSeDictionary) src->Stop();
  ForgetObject();
  old->GetScene().Destroy(old);
}

engine::Object* AudioManager::PersistentObject() {
  CheckScene();
  if (mAudioManager) return mAudioManager;
  engine::Scene& scene = TargetScene();
  engine::Object* o = scene.Find(kObjectName);
  if (!o) o = scene.CreateObject(kObjectName);
  // Only a root object can outlive its scene.
  if (o->GetParent()) o->SetParent(nullptr, true);
  scene.DontDestroyOnLoad(o);
  if (!o->GetComponent<AudioManagerAnchor>()) o->AddComponent<AudioManagerAnchor>();
  mAudioManager = o;
  return o;
}

void AudioManager::ForgetObject() {
  mAudioManager = nullptr;
  mSeDictionary.clear();
  mBgmDictionary.clear();
  // Whatever played has stopped with its source.
  mCurrentBGM = SoundId::NUM;
}

engine::AudioSource* AudioManager::FindSource(const SourceMap& map, SoundId::ID id) const {
  auto it = map.find(id);
  return it == map.end() ? nullptr : it->second;
}

engine::AudioSource* AudioManager::Load(SourceMap& map, SoundId::ID id, float volume) {
  engine::Object* o = PersistentObject();  // first: it may drop the sources of an old scene
  if (engine::AudioSource* known = FindSource(map, id)) return known;
  auto* src = o->AddComponent<engine::AudioSource>();
  const std::string path = SoundId::GetResourcePath(id);
  src->clip = path.empty() ? nullptr : engine::LoadAudioClip(path);
  src->SetVolume(volume);
  map[id] = src;
  return src;
}

engine::AudioSource* AudioManager::GetSource(SoundId::ID id) const {
  const SourceMap& first = SoundId::IsBgm(id) ? mBgmDictionary : mSeDictionary;
  const SourceMap& second = SoundId::IsBgm(id) ? mSeDictionary : mBgmDictionary;
  if (engine::AudioSource* s = FindSource(first, id)) return s;
  return FindSource(second, id);
}

void AudioManager::AddSe(SoundId::ID id) { Load(mSeDictionary, id, mSeVolume); }
void AudioManager::AddBgm(SoundId::ID id) { Load(mBgmDictionary, id, mBgmVolume); }

void AudioManager::PlayOneShotSe(SoundId::ID id) {
  if (id == SoundId::SE_ZERO || !(mSeVolume > 0)) return;
  engine::AudioSource* src = Load(mSeDictionary, id, mSeVolume);
  src->PlayOneShot(src->clip);
}

void AudioManager::PlayBgm(SoundId::ID id, bool loopFlg) {
  CheckScene();
  if (id == mCurrentBGM) return;
  mPrevBGM = id;
  if (engine::AudioSource* cur = FindSource(mBgmDictionary, mCurrentBGM)) cur->Stop();
  engine::AudioSource* src = Load(mBgmDictionary, id, mBgmVolume);
  src->loop = loopFlg;
  src->Play();
  mCurrentBGM = id;
}

void AudioManager::PlayBgm() {
  if (mPrevBGM == SoundId::NUM) return;
  PlayBgm(mPrevBGM, true);
}

void AudioManager::StopBgm(SoundId::ID id) {
  CheckScene();
  if (engine::AudioSource* src = FindSource(mBgmDictionary, id)) src->Stop();
}

void AudioManager::StopBgm() {
  StopBgm(mCurrentBGM);
  mCurrentBGM = SoundId::NUM;
}

void AudioManager::StopSe(SoundId::ID id) {
  CheckScene();
  if (engine::AudioSource* src = FindSource(mSeDictionary, id)) src->Stop();
}

void AudioManager::PauseBgm(bool stop) {
  CheckScene();
  engine::AudioSource* src = FindSource(mBgmDictionary, mCurrentBGM);
  if (!src) return;
  if (stop) {
    src->Stop();
  } else {
    src->loop = true;
    src->Play();
  }
}

void AudioManager::SwitchBgm(SoundId::ID id) {
  if (id != SoundId::NUM) {
    mSwitchBgm = mCurrentBGM;
    PlayBgm(id, true);
    return;
  }
  // Back to the music from before the switch; without one there is nothing to go back to.
  if (mSwitchBgm == SoundId::NUM) return;
  const SoundId::ID back = mSwitchBgm;
  mSwitchBgm = SoundId::NUM;
  PlayBgm(back, true);
}

void AudioManager::SetSeVolume(float volume) {
  CheckScene();
  mSeVolume = volume;
  for (auto& [id, src] : mSeDictionary) src->SetVolume(volume);
}

void AudioManager::SetBgmVolume(float volume) {
  CheckScene();
  mBgmVolume = volume;
  for (auto& [id, src] : mBgmDictionary) src->SetVolume(volume);
}

}  // namespace gw

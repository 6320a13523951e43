/*
 * Builds the shared state on the first Instance call and keeps it until ResetForTest. The
 * constructor does the loading: it starts from the system language, reads the three records, lets
 * the saved language override the system's and passes the saved volumes to the hook. Later calls
 * save or reset those same records, or repaint the registered materials.
 */
#include "progress/global.h"

#include "progress/ui_palette.h"

#include "engine/system_info.h"

namespace gw {
namespace {
Global::AudioVolumeHook& VolumeHook() {
  static Global::AudioVolumeHook hook;
  return hook;
}
}  // namespace

std::string Global::SAVE_PATH_FMT;

std::unique_ptr<Global>& Global::Slot() {
  static std::unique_ptr<Global> instance;
  return instance;
}

// The constructor is private, so std::make_unique could not call it; hence the plain new.
Global& Global::Instance() {
  std::unique_ptr<Global>& slot = Slot();
  if (!slot) slot.reset(new Global());
  return *slot;
}

void Global::ResetForTest() { Slot().reset(); }

// Has to come before the first Instance call, because the constructor is the one place that calls
// the hook.
void Global::SetAudioVolumeHook(AudioVolumeHook hook) { VolumeHook() = std::move(hook); }

Global::Global() : mFiles(engine::UserDataDir()) {
  SAVE_PATH_FMT = SaveFiles::MakePathFormat(engine::UserDataDir());
  mDebugFlg = false;
  mEnglishFlg = !engine::IsSystemLanguageJapanese();

  mShareData.InitShareData();

  mSystemSavePath = SaveFiles::FormatPath(SAVE_PATH_FMT, SaveKind::SYSTEM, false);
  mSystemSaveBkPath = SaveFiles::FormatPath(SAVE_PATH_FMT, SaveKind::SYSTEM, true);
  mFiles.Load(mSystemSaveData);

  // 1 means English and 2 Japanese; other values keep the system language chosen above.
  if (mSystemSaveData.mLanguageValue == 1) mEnglishFlg = true;
  else if (mSystemSaveData.mLanguageValue == 2) mEnglishFlg = false;

  // The record holds volumes in tenths: 7 is passed on as 0.7.
  if (VolumeHook()) VolumeHook()(mSystemSaveData.mVolumeSe * 0.1f, mSystemSaveData.mVolumeBgm * 0.1f);

  mPlaySavePath = SaveFiles::FormatPath(SAVE_PATH_FMT, SaveKind::PLAY, false);
  mPlaySaveBkPath = SaveFiles::FormatPath(SAVE_PATH_FMT, SaveKind::PLAY, true);
  mFiles.Load(mPlaySaveData);

  mScoreSavePath = SaveFiles::FormatPath(SAVE_PATH_FMT, SaveKind::SCORE, false);
  mScoreSaveBkPath = SaveFiles::FormatPath(SAVE_PATH_FMT, SaveKind::SCORE, true);
  mFiles.Load(mScoreSaveData);
  // Records made from defaults are not written here; their files appear at the first save.
}

void Global::SaveSystemSD() { mFiles.Save(mSystemSaveData); }
void Global::SavePlaySD() { mFiles.Save(mPlaySaveData); }
void Global::SaveScoreSD() { mFiles.Save(mScoreSaveData); }

// Resets the records in place, so references to them stay valid. The language flag and the
// materials keep their current state.
void Global::DeleteSaveData() {
  mFiles.Delete(SaveKind::PLAY);
  mPlaySaveData.InitPlaySaveData();
  mFiles.Delete(SaveKind::SCORE);
  mScoreSaveData.InitScoreSaveData();
  mFiles.Delete(SaveKind::SYSTEM);
  mSystemSaveData.InitSystemSaveData();
}

void Global::SetDebugFlg(bool /*flg*/) { mDebugFlg = false; }

// The materials are borrowed and must outlive their use here. Nothing is painted until
// SetMaterialColor is called.
void Global::SetMaterial(engine::Material* objBack, engine::Material* objFront, engine::Material* objAccent,
                         engine::Material* uiBack, engine::Material* uiFront, engine::Material* uiAccent) {
  mMaterialObjBack = objBack;
  mMaterialObjFront = objFront;
  mMaterialObjAccent = objAccent;
  mMaterialUiBack = uiBack;
  mMaterialUiFront = uiFront;
  mMaterialUiAccent = uiAccent;
}

void Global::SetMaterialColor(engine::Color back, engine::Color front, engine::Color accent) {
  // Skipping null lets colours be set while some or all materials are not registered yet.
  const auto paint = [](engine::Material* material, engine::Color color) {
    if (material != nullptr) material->color = color;
  };
  // The stage objects take the set's colours; the interface their readable variant.
  const UiPalette ui = MakeUiPalette(back, front, accent);
  paint(mMaterialObjBack, back);
  paint(mMaterialUiBack, ui.back);
  paint(mMaterialObjFront, front);
  paint(mMaterialUiFront, ui.front);
  paint(mMaterialObjAccent, accent);
  paint(mMaterialUiAccent, ui.accent);
}

}  // namespace gw

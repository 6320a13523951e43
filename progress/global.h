#pragma once
// The one long-lived holder of the game's shared state: the three saved records, the menus'
// scratch record, the language and debug flags and the six materials of the colour theme.
// Created on first use, which loads the save files from the per-user data directory.
#include <functional>
#include <memory>
#include <string>

#include "engine/color.h"
#include "engine/material.h"
#include "progress/play_save_data.h"
#include "progress/save_files.h"
#include "progress/score_save_data.h"
#include "progress/share_data.h"
#include "progress/system_save_data.h"

namespace gw {

class Global {
 public:
  // The per-user data directory followed by "/goopwell{0}_{1}{2}.bytes"; set when the instance
  // is made.
  static std::string SAVE_PATH_FMT;

  static Global& Instance();

  // The audio manager sets this to receive the saved volumes (sound effects, music; 0–1) when
  // the instance is made. Without it the volumes are not applied here.
  using AudioVolumeHook = std::function<void(float seVolume, float bgmVolume)>;
  static void SetAudioVolumeHook(AudioVolumeHook hook);

  // Drops the instance; the next Instance() loads again from engine::UserDataDir().
  static void ResetForTest();

  // The held records: the same objects for the whole run, also after DeleteSaveData.
  SystemSaveData& GetSystemSD() { return mSystemSaveData; }
  PlaySaveData& GetPlaySD() { return mPlaySaveData; }
  ScoreSaveData& GetScoreSD() { return mScoreSaveData; }
  ShareData& GetShareData() { return mShareData; }

  // Backup-first saves; a failure is logged and otherwise ignored.
  void SaveSystemSD();
  void SavePlaySD();
  void SaveScoreSD();
  // Removes all six files and resets the three records (play, score, system); writes nothing.
  void DeleteSaveData();

  bool IsEnglish() const { return mEnglishFlg; }
  void SetEnglishFlg(bool flg) { mEnglishFlg = flg; }
  bool IsDebug() const { return mDebugFlg; }
  // Debug mode stays off: stores false whatever it is given.
  void SetDebugFlg(bool flg);

  void SetMaterial(engine::Material* objBack, engine::Material* objFront, engine::Material* objAccent,
                   engine::Material* uiBack, engine::Material* uiFront, engine::Material* uiAccent);
  // The object materials get back, front and accent; the interface materials the readable
  // palette of the three (progress/ui_palette.h), which keeps every text at 4.5 : 1.
  void SetMaterialColor(engine::Color back, engine::Color front, engine::Color accent);
  engine::Material* GetUiBackMaterial() const { return mMaterialUiBack; }
  engine::Material* GetUiFrontMaterial() const { return mMaterialUiFront; }
  engine::Material* GetUiAccentMaterial() const { return mMaterialUiAccent; }

 private:
  Global();

  static std::unique_ptr<Global>& Slot();

  bool mDebugFlg = false;
  bool mEnglishFlg = true;
  engine::Material* mMaterialObjBack = nullptr;
  engine::Material* mMaterialObjFront = nullptr;
  engine::Material* mMaterialObjAccent = nullptr;
  engine::Material* mMaterialUiBack = nullptr;
  engine::Material* mMaterialUiFront = nullptr;
  engine::Material* mMaterialUiAccent = nullptr;
  std::string mSystemSavePath, mSystemSaveBkPath;
  std::string mPlaySavePath, mPlaySaveBkPath;
  std::string mScoreSavePath, mScoreSaveBkPath;
  ShareData mShareData;
  SystemSaveData mSystemSaveData;
  PlaySaveData mPlaySaveData;
  ScoreSaveData mScoreSaveData;
  SaveFiles mFiles;
};

}  // namespace gw

#pragma once
// The three save files in one directory, each with a backup copy, and beside them the
// settings of this machine (keys, motion, window) and the best runs, written the same way:
//   goopwell_system.bytes    goopwell_system_bk.bytes
//   goopwell_play.bytes      goopwell_play_bk.bytes
//   goopwell_score.bytes     goopwell_score_bk.bytes
//   goopwell_settings.bytes  goopwell_settings_bk.bytes
//   goopwell_best_runs.bytes goopwell_best_runs_bk.bytes
// Loading takes the main file, else the backup, else the record's defaults; only regular files
// are read, without blocking. Saving writes the new record to a temporary file beside them
// (goopwell_system.bytes.tmp, flushed to disk), moves a readable main file to the backup name
// and renames the temporary file to the main name, so that an interruption at any point leaves
// the last or the previous record loadable; an unreadable main file never replaces the backup.
// Every failure is one line in the debug log; callers go on.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "progress/best_runs_data.h"
#include "progress/play_save_data.h"
#include "progress/score_save_data.h"
#include "progress/settings_data.h"
#include "progress/system_save_data.h"

namespace gw {

enum class SaveKind { SYSTEM, PLAY, SCORE, SETTINGS, BEST_RUNS };
enum class SaveSource { MAIN, BACKUP, DEFAULTS };

std::string_view GetSaveKindName(SaveKind kind);        // "system", "play", "score", "settings", "best_runs"
std::string_view GetSaveSourceName(SaveSource source);  // "main", "backup", "defaults"

// The records in the file format. Encoding fails only for a score array holding a char that
// cannot be written (half of a surrogate pair). Decoding accepts exactly the record's class.
std::optional<std::vector<uint8_t>> EncodeSaveRecord(const SystemSaveData& data);
std::optional<std::vector<uint8_t>> EncodeSaveRecord(const PlaySaveData& data);
std::optional<std::vector<uint8_t>> EncodeSaveRecord(const ScoreSaveData& data);
std::optional<std::vector<uint8_t>> EncodeSaveRecord(const SettingsData& data);
std::optional<std::vector<uint8_t>> EncodeSaveRecord(const BestRunsData& data);
bool DecodeSaveRecord(std::span<const uint8_t> bytes, SystemSaveData& out, std::string& error);
bool DecodeSaveRecord(std::span<const uint8_t> bytes, PlaySaveData& out, std::string& error);
bool DecodeSaveRecord(std::span<const uint8_t> bytes, ScoreSaveData& out, std::string& error);
// The settings record; slots naming no key of their device are emptied.
bool DecodeSaveRecord(std::span<const uint8_t> bytes, SettingsData& out, std::string& error);
// The best runs (progress/best_runs_data.h: our own format, not NRBF).
bool DecodeSaveRecord(std::span<const uint8_t> bytes, BestRunsData& out, std::string& error);

class SaveFiles {
 public:
  // Larger files are not ours; they are refused before they are read.
  static constexpr size_t MAX_FILE_SIZE = 1 << 20;

  // dir + "/goopwell{0}_{1}{2}.bytes": {0} is empty, {1} the kind, {2} empty or "_bk".
  static std::string MakePathFormat(std::string_view dir);
  static std::string FormatPath(std::string_view pathFormat, SaveKind kind, bool backup);

  explicit SaveFiles(std::string_view dir);

  std::string GetPath(SaveKind kind, bool backup) const;

  // Fills out from the main file, else the backup, else its Init defaults; says which.
  SaveSource Load(SystemSaveData& out) const;
  SaveSource Load(PlaySaveData& out) const;
  SaveSource Load(ScoreSaveData& out) const;
  SaveSource Load(SettingsData& out) const;
  SaveSource Load(BestRunsData& out) const;

  // The backup-first save; false (and a log line) when it did not complete. A record that
  // would not load again (larger than MAX_FILE_SIZE, an unwritable char) is not written.
  bool Save(const SystemSaveData& data) const;
  bool Save(const PlaySaveData& data) const;
  bool Save(const ScoreSaveData& data) const;
  bool Save(const SettingsData& data) const;
  bool Save(const BestRunsData& data) const;

  // The bytes Save would write, or nothing with the reason when the reader would refuse them.
  template <class Record>
  static std::optional<std::vector<uint8_t>> EncodeForSave(const Record& data, std::string& error);

  // Removes the main file, the backup and a leftover temporary file of one kind, each if it exists.
  void Delete(SaveKind kind) const;

  // Where a save puts the new record before it renames it to the main name.
  std::string GetTempPath(SaveKind kind) const;

 private:
  template <class Record>
  SaveSource LoadRecord(SaveKind kind, Record& out) const;
  template <class Record>
  bool LoadSaveData(const std::string& path, Record& out) const;
  template <class Record>
  bool SaveRecord(SaveKind kind, const Record& data) const;

  std::string mDir;
  std::string mPathFormat;
};

}  // namespace gw

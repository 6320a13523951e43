#pragma once
// The three save files in one directory, each with a backup copy:
//   goopwell_system.bytes  goopwell_system_bk.bytes
//   goopwell_play.bytes    goopwell_play_bk.bytes
//   goopwell_score.bytes   goopwell_score_bk.bytes
// Loading takes the main file, else the backup, else the record's defaults. Saving moves the
// main file to the backup name (removing the old backup) and writes a new main file, flushed to
// disk before it returns. Every failure is one line in the debug log; callers go on.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "progress/play_save_data.h"
#include "progress/score_save_data.h"
#include "progress/system_save_data.h"

namespace gw {

enum class SaveKind { SYSTEM, PLAY, SCORE };
enum class SaveSource { MAIN, BACKUP, DEFAULTS };

std::string_view GetSaveKindName(SaveKind kind);        // "system", "play", "score"
std::string_view GetSaveSourceName(SaveSource source);  // "main", "backup", "defaults"

// The records in the file format. Encoding fails only for a score array holding a char that
// cannot be written (half of a surrogate pair). Decoding accepts exactly the record's class.
std::optional<std::vector<uint8_t>> EncodeSaveRecord(const SystemSaveData& data);
std::optional<std::vector<uint8_t>> EncodeSaveRecord(const PlaySaveData& data);
std::optional<std::vector<uint8_t>> EncodeSaveRecord(const ScoreSaveData& data);
bool DecodeSaveRecord(std::span<const uint8_t> bytes, SystemSaveData& out, std::string& error);
bool DecodeSaveRecord(std::span<const uint8_t> bytes, PlaySaveData& out, std::string& error);
bool DecodeSaveRecord(std::span<const uint8_t> bytes, ScoreSaveData& out, std::string& error);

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

  // The backup-first save; false (and a log line) when it did not complete.
  bool Save(const SystemSaveData& data) const;
  bool Save(const PlaySaveData& data) const;
  bool Save(const ScoreSaveData& data) const;

  // Removes the main file and then the backup of one kind, each if it exists.
  void Delete(SaveKind kind) const;

 private:
  template <class Record>
  SaveSource LoadRecord(SaveKind kind, Record& out) const;
  template <class Record>
  bool LoadSaveData(const std::string& path, Record& out) const;
  bool SaveBytes(SaveKind kind, const std::optional<std::vector<uint8_t>>& bytes) const;

  std::string mDir;
  std::string mPathFormat;
};

}  // namespace gw

/*
 * Turns five kinds of save record into bytes and back, and keeps each kind on disk as a main file
 * and a backup. A load goes from a path through ReadWholeFile to the matching DecodeSaveRecord
 * overload, for the main file and then the backup, and falls to defaults if neither decodes. A
 * save goes the other way: EncodeForSave builds the bytes and decodes them once as a test,
 * WriteNewFile stores them under the temporary name, and SaveRecord does the renames. The record
 * type picks the codec by overload, so the load and save templates are the same for each kind.
 */
#include "progress/save_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

#include "engine/log.h"
#include "progress/key_bindings.h"
#include "progress/nrbf.h"

namespace gw {
namespace {

// --- record shapes ---

constexpr nrbf::MemberShape SYSTEM_MEMBERS[] = {
    {"mLanguageValue", nrbf::MemberType::INT32}, {"mVolumeSe", nrbf::MemberType::INT32},
    {"mVolumeBgm", nrbf::MemberType::INT32},     {"mSlimeId", nrbf::MemberType::INT32},
    {"mColorSet", nrbf::MemberType::INT32},      {"mMyColorBack", nrbf::MemberType::INT32},
    {"mMyColorFront", nrbf::MemberType::INT32},  {"mMyColorAccent", nrbf::MemberType::INT32},
    {"mMyBgmColorSet", nrbf::MemberType::INT32}, {"mTotalPlayTime", nrbf::MemberType::INT32},
    {"mAdClearCount", nrbf::MemberType::INT32},  {"mAdStarCount", nrbf::MemberType::INT32},
    {"mAdInterCount", nrbf::MemberType::INT32},  {"mDeathCount", nrbf::MemberType::INT32},
};
constexpr nrbf::MemberShape PLAY_MEMBERS[] = {{"mRandomSeed", nrbf::MemberType::INT32}};
constexpr nrbf::MemberShape SCORE_MEMBERS[] = {
    {"mShortArray", nrbf::MemberType::CHAR_ARRAY},
    {"mMiddleArray", nrbf::MemberType::CHAR_ARRAY},
    {"mLongArray", nrbf::MemberType::CHAR_ARRAY},
    {"mHardArray", nrbf::MemberType::CHAR_ARRAY},
};
// The order must match SettingsFields, which pairs names and values by position alone. After the 5
// plain values come 4 entries per action: two keys, then two pad buttons. For example, mPadJump0
// is at 5 + 2 * 4 + 1 * 2 + 0 = 15, which holds as long as JUMP is number 2 in GameAction.
// Reordering that enum would put codes under the wrong names.
constexpr nrbf::MemberShape SETTINGS_MEMBERS[] = {
    {"mVersion", nrbf::MemberType::INT32},        {"mReducedMotion", nrbf::MemberType::INT32},
    {"mFullscreen", nrbf::MemberType::INT32},     {"mWindowWidth", nrbf::MemberType::INT32},
    {"mWindowHeight", nrbf::MemberType::INT32},   {"mKeyLeft0", nrbf::MemberType::INT32},
    {"mKeyLeft1", nrbf::MemberType::INT32},       {"mPadLeft0", nrbf::MemberType::INT32},
    {"mPadLeft1", nrbf::MemberType::INT32},       {"mKeyRight0", nrbf::MemberType::INT32},
    {"mKeyRight1", nrbf::MemberType::INT32},      {"mPadRight0", nrbf::MemberType::INT32},
    {"mPadRight1", nrbf::MemberType::INT32},      {"mKeyJump0", nrbf::MemberType::INT32},
    {"mKeyJump1", nrbf::MemberType::INT32},       {"mPadJump0", nrbf::MemberType::INT32},
    {"mPadJump1", nrbf::MemberType::INT32},       {"mKeyBack0", nrbf::MemberType::INT32},
    {"mKeyBack1", nrbf::MemberType::INT32},       {"mPadBack0", nrbf::MemberType::INT32},
    {"mPadBack1", nrbf::MemberType::INT32},
};
// The same shape goes to WriteRecord and ReadRecord, so changing a class name, a member name or
// the member order changes both what is written and what is expected from files already on disk.
constexpr nrbf::RecordShape SYSTEM_SHAPE{"SystemSaveData", SYSTEM_MEMBERS};
constexpr nrbf::RecordShape SETTINGS_SHAPE{"GoopWellSettings", SETTINGS_MEMBERS};
constexpr nrbf::RecordShape PLAY_SHAPE{"PlaySaveData", PLAY_MEMBERS};
constexpr nrbf::RecordShape SCORE_SHAPE{"ScoreSaveData", SCORE_MEMBERS};

// The system record's fields in member order.
std::array<int32_t*, 14> SystemFields(SystemSaveData& d) {
  // Must list the fields in the order of SYSTEM_MEMBERS. Both tables hold 14 entries of one type,
  // so two swapped entries would still compile and would exchange the values in the file.
  return {&d.mLanguageValue, &d.mVolumeSe,      &d.mVolumeBgm,    &d.mSlimeId,      &d.mColorSet,
          &d.mMyColorBack,   &d.mMyColorFront,  &d.mMyColorAccent, &d.mMyBgmColorSet, &d.mTotalPlayTime,
          &d.mAdClearCount,  &d.mAdStarCount,   &d.mAdInterCount, &d.mDeathCount};
}
// The settings record's fields in member order: the plain values, then the binding slots by
// action, device and slot.
std::vector<int32_t*> SettingsFields(SettingsData& d) {
  // The pointers lead into d, so the list is usable only while d lives and stays where it is.
  std::vector<int32_t*> f = {&d.mVersion, &d.mReducedMotion, &d.mFullscreen, &d.mWindowWidth, &d.mWindowHeight};
  // Goes through mBinding in storage order, so the action changes slowest and the slot fastest, as
  // SETTINGS_MEMBERS expects.
  for (auto& devices : d.mBinding)
    for (auto& slots : devices)
      for (int32_t& code : slots) f.push_back(&code);
  return f;
}
// Same order as SCORE_MEMBERS. The fields are optional strings, so a missing array can be passed
// on as missing.
std::array<ScoreArray*, 4> ScoreFields(ScoreSaveData& d) {
  return {&d.mShortArray, &d.mMiddleArray, &d.mLongArray, &d.mHardArray};
}

// --- file helpers ---

std::string ErrnoText(std::string_view what) { return std::string(what) + ": " + std::strerror(errno); }

// Callers build the ErrnoText argument before this body runs, so the logging here cannot change
// errno before it is read.
void LogError(const std::string& path, std::string_view message) {
  engine::DebugLog("save: " + path + ": " + std::string(message));
}

// False (with a log line) when the answer is not known.
bool Exists(const std::string& path, bool& exists) {
  struct stat st;
  // lstat looks at the name itself and does not follow a symbolic link, so a link whose target is
  // gone still counts as existing.
  if (::lstat(path.c_str(), &st) == 0) {
    exists = true;
    return true;
  }
  // ENOENT alone is a definite "no". Other errors, such as a directory that may not be searched,
  // leave the question open, and the caller must not take them for a missing file.
  if (errno == ENOENT) {
    exists = false;
    return true;
  }
  LogError(path, ErrnoText("cannot check the file"));
  return false;
}

// Nothing (and no log line) when the file does not exist. Opened without blocking, so that a
// FIFO or a device in the place of a save file is refused at once instead of waiting forever
// for a writer; only regular files are read.
std::optional<std::vector<uint8_t>> ReadWholeFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    if (errno != ENOENT) LogError(path, ErrnoText("cannot open"));
    return std::nullopt;
  }
  // Stays empty until the end of the file is reached, so a failure halfway never hands out a
  // partial record.
  std::optional<std::vector<uint8_t>> result;
  struct stat st;
  // Checks the open descriptor rather than the path, so the type and size belong to the very file
  // that is read below.
  if (::fstat(fd, &st) != 0) {
    LogError(path, ErrnoText("cannot inspect"));
  } else if (!S_ISREG(st.st_mode)) {
    LogError(path, "not a regular file");
  } else if (static_cast<uint64_t>(st.st_size) > SaveFiles::MAX_FILE_SIZE) {
    LogError(path, "file too large for a save file");
  } else {
    std::vector<uint8_t> bytes;
    std::array<uint8_t, 4096> buffer;
    for (;;) {
      const ssize_t n = ::read(fd, buffer.data(), buffer.size());
      if (n < 0) {
        // A signal arrived before any data was read; the same read is tried again.
        if (errno == EINTR) continue;
        LogError(path, ErrnoText("cannot read"));
        break;
      }
      if (n == 0) {
        // An empty regular file also ends here, with a present but empty vector. Whether that is a
        // record is left to the decoder.
        result = std::move(bytes);
        break;
      }
      // Repeats the size check on what was really read, because the file can grow after fstat.
      // Exactly MAX_FILE_SIZE (1048576) bytes are still accepted, one more is refused.
      if (bytes.size() + static_cast<size_t>(n) > SaveFiles::MAX_FILE_SIZE) {
        LogError(path, "file too large for a save file");
        break;
      }
      bytes.insert(bytes.end(), buffer.begin(), buffer.begin() + n);
    }
  }
  ::close(fd);
  return result;
}

// Makes a rename or a new file in the directory durable. Failure is logged, not fatal: the
// data is written, only its survival of a power cut is in doubt.
void SyncDirectory(const std::string& dir) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    LogError(dir, ErrnoText("cannot open the directory to sync it"));
    return;
  }
  if (::fsync(fd) != 0) LogError(dir, ErrnoText("cannot sync the directory"));
  ::close(fd);
}

// Writes all bytes into a new file at `path` (a stale one from an interrupted save is removed
// first), flushed to the disk. On failure nothing is left at `path`.
bool WriteNewFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  // Removing the old file first is what lets O_EXCL below succeed after an interrupted save. A
  // name that is already free is the normal case and no error.
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
    LogError(path, ErrnoText("cannot remove a stale temporary file"));
    return false;
  }
  // O_EXCL makes the open fail if something has taken the name since the unlink, so the bytes
  // always go into a file created here.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) {
    LogError(path, ErrnoText("cannot create"));
    return false;
  }
  bool ok = true;
  size_t done = 0;
  while (ok && done < bytes.size()) {
    // write may take fewer bytes than asked. With 5000 bytes to store and 4096 taken, done becomes
    // 4096 and the next round offers the remaining 904.
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      LogError(path, ErrnoText("cannot write"));
      ok = false;
    } else {
      done += static_cast<size_t>(n);
    }
  }
  // The contents must be flushed before SaveRecord renames the file. Otherwise a power cut could
  // leave the main name on a file whose data never reached the disk.
  if (ok && ::fsync(fd) != 0) {
    LogError(path, ErrnoText("cannot flush"));
    ok = false;
  }
  // close stands first in the condition so that it runs after a failed write too; its own error is
  // logged only if nothing failed earlier.
  if (::close(fd) != 0 && ok) {
    LogError(path, ErrnoText("cannot close"));
    ok = false;
  }
  if (!ok) ::unlink(path.c_str());
  return ok;
}

void DeleteGameSaveData(const std::string& path) {
  bool exists = false;
  // A missing file counts as deleted and is not logged. If the check itself fails, Exists has
  // logged it and the file is left alone.
  if (!Exists(path, exists) || !exists) return;
  if (::unlink(path.c_str()) != 0) LogError(path, ErrnoText("cannot delete"));
}

}  // namespace

// --- record codecs ---

std::optional<std::vector<uint8_t>> EncodeSaveRecord(const SystemSaveData& data) {
  // SystemFields hands out pointers to non-const fields, so it is given a copy and the caller's
  // record stays const.
  SystemSaveData copy = data;
  std::vector<nrbf::MemberValue> values;
  for (int32_t* field : SystemFields(copy)) values.push_back({*field, std::nullopt});
  return nrbf::WriteRecord(SYSTEM_SHAPE, values);
}

std::optional<std::vector<uint8_t>> EncodeSaveRecord(const PlaySaveData& data) {
  const nrbf::MemberValue values[] = {{data.mRandomSeed, std::nullopt}};
  return nrbf::WriteRecord(PLAY_SHAPE, values);
}

std::optional<std::vector<uint8_t>> EncodeSaveRecord(const ScoreSaveData& data) {
  ScoreSaveData copy = data;
  std::vector<nrbf::MemberValue> values;
  // The 0 only fills the integer half of the value, as these members are CHAR_ARRAY. An array that
  // is null is passed as nullopt, not as an empty string.
  for (ScoreArray* field : ScoreFields(copy)) values.push_back({0, *field});
  return nrbf::WriteRecord(SCORE_SHAPE, values);
}

std::optional<std::vector<uint8_t>> EncodeSaveRecord(const SettingsData& data) {
  SettingsData copy = data;
  std::vector<nrbf::MemberValue> values;
  for (int32_t* field : SettingsFields(copy)) values.push_back({*field, std::nullopt});
  return nrbf::WriteRecord(SETTINGS_SHAPE, values);
}

bool DecodeSaveRecord(std::span<const uint8_t> bytes, SettingsData& out, std::string& error) {
  std::vector<nrbf::MemberValue> values;
  if (!nrbf::ReadRecord(bytes, SETTINGS_SHAPE, values, error)) return false;
  // Decodes into a local record and assigns it at the end, so out keeps its old contents when
  // ReadRecord refuses the bytes.
  SettingsData data;
  const auto fields = SettingsFields(data);
  // Relies on ReadRecord giving one value per member, in shape order.
  for (size_t i = 0; i < fields.size(); ++i) *fields[i] = values[i].int32;
  // Runs before out is assigned, so callers never see the raw codes from the file. EncodeForSave
  // comes through here as well, but it keeps the bytes it encoded, not the cleaned record.
  SanitizeBindings(data);
  out = data;
  return true;
}

// Forwards to the best runs codec under the shared name, so that the templates below can treat
// this record like the others.
std::optional<std::vector<uint8_t>> EncodeSaveRecord(const BestRunsData& data) { return EncodeBestRuns(data); }

bool DecodeSaveRecord(std::span<const uint8_t> bytes, BestRunsData& out, std::string& error) {
  return DecodeBestRuns(bytes, out, error);
}

bool DecodeSaveRecord(std::span<const uint8_t> bytes, SystemSaveData& out, std::string& error) {
  std::vector<nrbf::MemberValue> values;
  if (!nrbf::ReadRecord(bytes, SYSTEM_SHAPE, values, error)) return false;
  SystemSaveData data;
  const auto fields = SystemFields(data);
  for (size_t i = 0; i < fields.size(); ++i) *fields[i] = values[i].int32;
  out = data;
  return true;
}

bool DecodeSaveRecord(std::span<const uint8_t> bytes, PlaySaveData& out, std::string& error) {
  std::vector<nrbf::MemberValue> values;
  if (!nrbf::ReadRecord(bytes, PLAY_SHAPE, values, error)) return false;
  out.mRandomSeed = values[0].int32;
  return true;
}

bool DecodeSaveRecord(std::span<const uint8_t> bytes, ScoreSaveData& out, std::string& error) {
  std::vector<nrbf::MemberValue> values;
  if (!nrbf::ReadRecord(bytes, SCORE_SHAPE, values, error)) return false;
  ScoreSaveData data;
  const auto fields = ScoreFields(data);
  // Moves each array out of values, which is not used again afterwards.
  for (size_t i = 0; i < fields.size(); ++i) *fields[i] = std::move(values[i].chars);
  out = std::move(data);
  return true;
}

// --- names and paths ---

std::string_view GetSaveKindName(SaveKind kind) {
  // These names become part of the file names through FormatPath. Changing one makes Load look for
  // a different file and no longer find the existing saves.
  switch (kind) {
    case SaveKind::SYSTEM: return "system";
    case SaveKind::PLAY: return "play";
    case SaveKind::SCORE: return "score";
    case SaveKind::SETTINGS: return "settings";
    case SaveKind::BEST_RUNS: return "best_runs";
  }
  return "";
}

std::string_view GetSaveSourceName(SaveSource source) {
  switch (source) {
    case SaveSource::MAIN: return "main";
    case SaveSource::BACKUP: return "backup";
    case SaveSource::DEFAULTS: return "defaults";
  }
  return "";
}

std::string SaveFiles::MakePathFormat(std::string_view dir) {
  return std::string(dir) + "/goopwell{0}_{1}{2}.bytes";
}

std::string SaveFiles::FormatPath(std::string_view pathFormat, SaveKind kind, bool backup) {
  const std::string_view args[] = {"", GetSaveKindName(kind), backup ? "_bk" : ""};
  std::string out;
  for (size_t i = 0; i < pathFormat.size(); ++i) {
    // The length test comes before the two characters ahead are read, so a '{' near the end of the
    // pattern is safely copied as text. So is a brace pair around anything but 0, 1 or 2.
    if (pathFormat[i] == '{' && i + 2 < pathFormat.size() && pathFormat[i + 2] == '}' && pathFormat[i + 1] >= '0' &&
        pathFormat[i + 1] <= '2') {
      out += args[pathFormat[i + 1] - '0'];
      // Skips the digit and the closing brace; the loop's own step passes the opening one. For a
      // SYSTEM backup, "{1}{2}" thus becomes "system" and "_bk".
      i += 2;
    } else {
      out += pathFormat[i];
    }
  }
  return out;
}

SaveFiles::SaveFiles(std::string_view dir) : mDir(dir), mPathFormat(MakePathFormat(dir)) {}

std::string SaveFiles::GetPath(SaveKind kind, bool backup) const { return FormatPath(mPathFormat, kind, backup); }

// --- loading ---

template <class Record>
bool SaveFiles::LoadSaveData(const std::string& path, Record& out) const {
  // Nothing comes back both for a missing file and for one that could not be read; the second has
  // already been logged.
  const std::optional<std::vector<uint8_t>> bytes = ReadWholeFile(path);
  if (!bytes) return false;
  std::string error;
  if (!DecodeSaveRecord(*bytes, out, error)) {
    LogError(path, "unreadable record: " + error);
    return false;
  }
  return true;
}

template <class Record>
SaveSource SaveFiles::LoadRecord(SaveKind kind, Record& out) const {
  // A damaged main file leaves a log line and the backup is tried next, while a missing one is
  // passed over silently. Nothing is repaired on disk here; the next save does that.
  if (LoadSaveData(GetPath(kind, false), out)) return SaveSource::MAIN;
  if (LoadSaveData(GetPath(kind, true), out)) return SaveSource::BACKUP;
  return SaveSource::DEFAULTS;
}

SaveSource SaveFiles::Load(SystemSaveData& out) const {
  const SaveSource source = LoadRecord(SaveKind::SYSTEM, out);
  // The caller may pass a record that is already in use, and a refused decode does not touch it,
  // so the defaults have to be set explicitly.
  if (source == SaveSource::DEFAULTS) out.InitSystemSaveData();
  return source;
}

SaveSource SaveFiles::Load(PlaySaveData& out) const {
  const SaveSource source = LoadRecord(SaveKind::PLAY, out);
  if (source == SaveSource::DEFAULTS) out.InitPlaySaveData();
  return source;
}

SaveSource SaveFiles::Load(SettingsData& out) const {
  const SaveSource source = LoadRecord(SaveKind::SETTINGS, out);
  if (source == SaveSource::DEFAULTS) out.InitSettingsData();
  return source;
}

SaveSource SaveFiles::Load(BestRunsData& out) const {
  const SaveSource source = LoadRecord(SaveKind::BEST_RUNS, out);
  if (source == SaveSource::DEFAULTS) out.InitBestRunsData();
  return source;
}

SaveSource SaveFiles::Load(ScoreSaveData& out) const {
  const SaveSource source = LoadRecord(SaveKind::SCORE, out);
  if (source == SaveSource::DEFAULTS) out.InitScoreSaveData();
  return source;
}

// --- saving and deleting ---

namespace {
// Whether the reader takes these bytes back: the writer refuses whatever the reader would.
template <class Record>
bool CheckSaveRecordBytes(std::span<const uint8_t> bytes, std::string& error) {
  // Same limit as in ReadWholeFile. Without it a record could be saved that the next load refuses
  // for its size.
  if (bytes.size() > SaveFiles::MAX_FILE_SIZE) {
    error = "the record takes " + std::to_string(bytes.size()) + " bytes, more than the " +
            std::to_string(SaveFiles::MAX_FILE_SIZE) + " a save file may hold";
    return false;
  }
  // Only the success of the decoding counts; the decoded record is dropped without comparing it to
  // the original.
  Record decoded;
  if (!DecodeSaveRecord(bytes, decoded, error)) {
    error = "the record would not load again: " + error;
    return false;
  }
  return true;
}
}  // namespace

// Lies in the same directory as the main file, because rename cannot move a file to another file
// system. The fixed name lets the next save or Delete find a leftover.
std::string SaveFiles::GetTempPath(SaveKind kind) const { return GetPath(kind, false) + ".tmp"; }

template <class Record>
std::optional<std::vector<uint8_t>> SaveFiles::EncodeForSave(const Record& data, std::string& error) {
  std::optional<std::vector<uint8_t>> bytes = EncodeSaveRecord(data);
  if (!bytes) {
    error = "the record holds a char that cannot be written";
    return std::nullopt;
  }
  // Record is named explicitly because it does not appear in the parameters and cannot be deduced.
  if (!CheckSaveRecordBytes<Record>(*bytes, error)) return std::nullopt;
  return bytes;
}
// The template's body is in this source file, so callers elsewhere need these instantiations to
// link. A new record type needs its own line here.
template std::optional<std::vector<uint8_t>> SaveFiles::EncodeForSave(const SystemSaveData&, std::string&);
template std::optional<std::vector<uint8_t>> SaveFiles::EncodeForSave(const PlaySaveData&, std::string&);
template std::optional<std::vector<uint8_t>> SaveFiles::EncodeForSave(const ScoreSaveData&, std::string&);
template std::optional<std::vector<uint8_t>> SaveFiles::EncodeForSave(const SettingsData&, std::string&);
template std::optional<std::vector<uint8_t>> SaveFiles::EncodeForSave(const BestRunsData&, std::string&);

// The new record goes into a temporary file first; the main file, when it holds a readable
// record, becomes the backup (one rename, which replaces the old backup); then the temporary
// file becomes the main file (a second rename). At every instant one readable copy of the
// last or the previous state is on disk: the main file, or between the renames the backup.
// A main file that does not load (an interrupted save of an older version, a full disk, a
// stray file) is never moved over the backup: it is replaced, and the backup stays.
template <class Record>
bool SaveFiles::SaveRecord(SaveKind kind, const Record& data) const {
  const std::string mainPath = GetPath(kind, false);
  const std::string backupPath = GetPath(kind, true);
  const std::string tempPath = GetTempPath(kind);
  std::string error;
  // Encoding comes before any file is touched, so a refused record leaves the directory as it was.
  const std::optional<std::vector<uint8_t>> bytes = EncodeForSave(data, error);
  if (!bytes) {
    LogError(mainPath, error + "; not saved");
    return false;
  }
  if (!WriteNewFile(tempPath, *bytes)) return false;

  bool mainExists = false;
  // Without a clear answer the save stops here. Going on as if there were no main file could
  // overwrite a good record without backing it up.
  if (!Exists(mainPath, mainExists)) {
    ::unlink(tempPath.c_str());
    return false;
  }
  if (mainExists) {
    Record current;
    // Reads and decodes the whole file just to learn whether it deserves the backup name; current
    // is not used further.
    if (LoadSaveData(mainPath, current)) {
      if (::rename(mainPath.c_str(), backupPath.c_str()) != 0) {
        LogError(mainPath, ErrnoText("cannot move to the backup name"));
        ::unlink(tempPath.c_str());
        return false;
      }
      // Syncs the first rename before the second starts, so that the backup name is on disk before
      // the main name is filled again.
      SyncDirectory(mDir);
    } else {
      LogError(mainPath, "does not load; replaced, the backup is kept");
    }
  }
  // On a first save this is the only rename. If it fails after the main file was moved, no main
  // file is left and the next Load returns the previous record as BACKUP.
  if (::rename(tempPath.c_str(), mainPath.c_str()) != 0) {
    LogError(mainPath, ErrnoText("cannot put the new file in place"));
    ::unlink(tempPath.c_str());
    return false;
  }
  SyncDirectory(mDir);
  return true;
}

bool SaveFiles::Save(const SystemSaveData& data) const { return SaveRecord(SaveKind::SYSTEM, data); }
bool SaveFiles::Save(const PlaySaveData& data) const { return SaveRecord(SaveKind::PLAY, data); }
bool SaveFiles::Save(const ScoreSaveData& data) const { return SaveRecord(SaveKind::SCORE, data); }
bool SaveFiles::Save(const SettingsData& data) const { return SaveRecord(SaveKind::SETTINGS, data); }
bool SaveFiles::Save(const BestRunsData& data) const { return SaveRecord(SaveKind::BEST_RUNS, data); }

// The three removals are independent: a failure is logged and the next file is still tried.
void SaveFiles::Delete(SaveKind kind) const {
  DeleteGameSaveData(GetPath(kind, false));
  DeleteGameSaveData(GetPath(kind, true));
  DeleteGameSaveData(GetTempPath(kind));
}

}  // namespace gw

/*
 * Prints the three save records as JSON and writes edited JSON back into them. Showing loads each
 * record and names where it came from; writing loads the stored record, lays the given fields over
 * it, and saves it. All input errors are gathered first, and the first file changes only when the
 * whole input has passed. Two tables of names and member pointers serve both directions, so what
 * is printed can also be read back.
 */
#include "tools/game/save_tool.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/log.h"
#include "progress/nrbf.h"
#include "progress/save_files.h"

namespace gw {
namespace {

using Json = nlohmann::ordered_json;

// Ties a JSON key to a member of the system record. A field added to the table is printed by
// ShowJson and accepted by ApplySystem without further code.
struct IntField {
  const char* name;
  int32_t SystemSaveData::*field;
};

constexpr IntField SYSTEM_FIELDS[] = {
    {"mLanguageValue", &SystemSaveData::mLanguageValue}, {"mVolumeSe", &SystemSaveData::mVolumeSe},
    {"mVolumeBgm", &SystemSaveData::mVolumeBgm},         {"mSlimeId", &SystemSaveData::mSlimeId},
    {"mColorSet", &SystemSaveData::mColorSet},           {"mMyColorBack", &SystemSaveData::mMyColorBack},
    {"mMyColorFront", &SystemSaveData::mMyColorFront},   {"mMyColorAccent", &SystemSaveData::mMyColorAccent},
    {"mMyBgmColorSet", &SystemSaveData::mMyBgmColorSet}, {"mTotalPlayTime", &SystemSaveData::mTotalPlayTime},
    {"mAdClearCount", &SystemSaveData::mAdClearCount},   {"mAdStarCount", &SystemSaveData::mAdStarCount},
    {"mAdInterCount", &SystemSaveData::mAdInterCount},   {"mDeathCount", &SystemSaveData::mDeathCount},
};

// The same pairing for the score record, whose members are character arrays that may be absent.
struct ArrayField {
  const char* name;
  ScoreArray ScoreSaveData::*field;
};

constexpr ArrayField SCORE_FIELDS[] = {
    {"mShortArray", &ScoreSaveData::mShortArray},
    {"mMiddleArray", &ScoreSaveData::mMiddleArray},
    {"mLongArray", &ScoreSaveData::mLongArray},
    {"mHardArray", &ScoreSaveData::mHardArray},
};

constexpr const char* USAGE = "usage: goopwell save show DIR\n       goopwell save write DIR FILE.json\n";

// Sends the debug log to err while the tool runs.
class LogToStream {
 public:
  // The sink keeps a reference to err, so err must outlive this object.
  explicit LogToStream(std::ostream& err) {
    engine::SetDebugLogSink([&err](std::string_view line) { err << "[log] " << line << "\n"; });
  }
  ~LogToStream() { engine::SetDebugLogSink(nullptr); }
  // A copy would clear the sink when it is destroyed, while the first object still counts on it.
  LogToStream(const LogToStream&) = delete;
  LogToStream& operator=(const LogToStream&) = delete;
};

// An absent array becomes null and an empty one becomes [], so the two stay apart when the output
// is written back. The characters \"AB\" come out as [65, 66].
Json ArrayToJson(const ScoreArray& array) {
  if (!array) return nullptr;
  Json list = Json::array();
  for (char16_t c : *array) list.push_back(static_cast<int>(c));
  return list;
}

Json ShowJson(const SaveFiles& files) {
  SystemSaveData system;
  PlaySaveData play;
  ScoreSaveData score;
  const SaveSource systemSource = files.Load(system);
  const SaveSource playSource = files.Load(play);
  const SaveSource scoreSource = files.Load(score);

  Json result = Json::object();
  Json& s = result["system"] = Json::object();
  s["source"] = GetSaveSourceName(systemSource);
  for (const IntField& f : SYSTEM_FIELDS) s[f.name] = system.*f.field;
  // The ordered JSON object keeps its members in a vector, so adding this key may move the earlier
  // ones. The reference `s` must not be used from here on.
  Json& p = result["play"] = Json::object();
  p["source"] = GetSaveSourceName(playSource);
  p["mRandomSeed"] = play.mRandomSeed;
  Json& c = result["score"] = Json::object();
  c["source"] = GetSaveSourceName(scoreSource);
  for (const ArrayField& f : SCORE_FIELDS) c[f.name] = ArrayToJson(score.*f.field);
  return result;
}

// Takes whole numbers that fit 32 bits and leaves `out` alone on anything else. A value written as
// 1.0 is a float to the parser and is refused, as are strings and booleans.
bool ToInt32(const Json& value, int32_t& out) {
  // This test comes first because is_number_integer is also true for unsigned values. Read as
  // int64_t, 18446744073709551615 would turn into -1 and pass the range check below.
  if (value.is_number_unsigned()) {
    const uint64_t v = value.get<uint64_t>();
    if (v > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return false;
    out = static_cast<int32_t>(v);
    return true;
  }
  if (value.is_number_integer()) {
    const int64_t v = value.get<int64_t>();
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) return false;
    out = static_cast<int32_t>(v);
    return true;
  }
  return false;
}

// Checks a record object: "source" must be a string, other keys must be known fields.
// Returns false when the record is not an object at all.
bool CheckRecordObject(const std::string& record, const Json& value, std::vector<std::string>& errors) {
  // Only the object form and \"source\" are checked here; the callers look at the other keys. A
  // bad \"source\" still returns true, so the remaining errors of the record are reported in the
  // same run.
  if (!value.is_object()) {
    errors.push_back(record + ": must be an object");
    return false;
  }
  // The order matters: on a const JSON object, operator[] may not be used with a key that is
  // missing.
  if (value.contains("source") && !value["source"].is_string()) errors.push_back(record + ".source: must be a string");
  return true;
}

// Goes by the keys of the input and not by the table, so unknown keys are noticed and fields left
// out keep the values already in `data`.
void ApplySystem(const Json& value, SystemSaveData& data, std::vector<std::string>& errors) {
  if (!CheckRecordObject("system", value, errors)) return;
  for (const auto& [key, item] : value.items()) {
    if (key == "source") continue;
    const IntField* field = nullptr;
    for (const IntField& f : SYSTEM_FIELDS) {
      if (key == f.name) field = &f;
    }
    if (field == nullptr) {
      errors.push_back("system." + key + ": unknown key");
    } else if (!ToInt32(item, data.*field->field)) {
      errors.push_back("system." + key + ": must be a 32-bit integer");
    }
  }
}

void ApplyPlay(const Json& value, PlaySaveData& data, std::vector<std::string>& errors) {
  if (!CheckRecordObject("play", value, errors)) return;
  for (const auto& [key, item] : value.items()) {
    if (key == "source") continue;
    if (key != "mRandomSeed") {
      errors.push_back("play." + key + ": unknown key");
    } else if (!ToInt32(item, data.mRandomSeed)) {
      errors.push_back("play." + key + ": must be a 32-bit integer");
    }
  }
}

// Each key is judged by itself: an error in one array skips that array only, and the others are
// still checked and reported.
void ApplyScore(const Json& value, ScoreSaveData& data, std::vector<std::string>& errors) {
  if (!CheckRecordObject("score", value, errors)) return;
  for (const auto& [key, item] : value.items()) {
    if (key == "source") continue;
    const ArrayField* field = nullptr;
    for (const ArrayField& f : SCORE_FIELDS) {
      if (key == f.name) field = &f;
    }
    const std::string where = "score." + key;
    if (field == nullptr) {
      errors.push_back(where + ": unknown key");
      continue;
    }
    // null removes the stored array, which differs from leaving the key out, where the stored
    // array stays.
    if (item.is_null()) {
      (data.*field->field).reset();
      continue;
    }
    if (!item.is_array()) {
      errors.push_back(where + ": must be null or a list of integers 0-65535");
      continue;
    }
    // Collected apart from the record, so a list that fails halfway leaves the old array in place.
    // The loop stops at the first bad element: [65, 70000, -1] reports only index 1.
    std::u16string chars;
    bool ok = true;
    for (size_t i = 0; i < item.size() && ok; ++i) {
      int32_t code = -1;
      if (!ToInt32(item[i], code) || code < 0 || code > 0xFFFF) {
        errors.push_back(where + "[" + std::to_string(i) + "]: must be an integer 0-65535");
        ok = false;
      } else {
        chars.push_back(static_cast<char16_t>(code));
      }
    }
    if (!ok) continue;
    // Each number can be in range and the text still not storable: a lone 55357 (0xD83D) is the
    // first half of a pair.
    if (!nrbf::IsWritableChars(chars)) {
      errors.push_back(where + ": holds half of a UTF-16 surrogate pair, which the file cannot store");
      continue;
    }
    data.*field->field = std::move(chars);
  }
}

int Show(const std::string& dir, std::ostream& out) {
  out << ShowJson(SaveFiles(dir)).dump(2) << "\n";
  return 0;
}

int Write(const std::string& dir, const std::string& jsonPath, std::ostream& out, std::ostream& err) {
  std::ifstream file(jsonPath, std::ios::binary);
  if (!file) {
    err << jsonPath << ": cannot open\n";
    return 1;
  }
  std::stringstream text;
  text << file.rdbuf();
  // With exceptions off, a syntax error gives a discarded value, which the next test catches.
  const Json input = Json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
  if (input.is_discarded()) {
    err << jsonPath << ": not valid JSON\n";
    return 1;
  }
  if (!input.is_object()) {
    err << jsonPath << ": must hold one JSON object\n";
    return 1;
  }

  const SaveFiles files(dir);
  std::vector<std::string> errors;
  for (const auto& [key, item] : input.items()) {
    if (key != "system" && key != "play" && key != "score") errors.push_back(key + ": unknown key");
  }
  // Fields the input leaves out keep their stored values.
  SystemSaveData system;
  PlaySaveData play;
  ScoreSaveData score;
  const bool hasSystem = input.contains("system");
  const bool hasPlay = input.contains("play");
  const bool hasScore = input.contains("score");
  // Loading must come before applying, or the stored values would overwrite the edits. The `has`
  // tests also guard the lookups, since `input` is const and a missing key may not be indexed.
  if (hasSystem) files.Load(system), ApplySystem(input["system"], system, errors);
  if (hasPlay) files.Load(play), ApplyPlay(input["play"], play, errors);
  if (hasScore) files.Load(score), ApplyScore(input["score"], score, errors);
  // Every record must load again as it is written (the reader refuses files over its size
  // limit): check them all before the first file changes.
  const auto check = [&](bool present, const char* name, const auto& data) {
    std::string why;
    if (present && !SaveFiles::EncodeForSave(data, why)) errors.push_back(std::string(name) + ": " + why);
  };
  if (errors.empty()) {
    check(hasSystem, "system", system);
    check(hasPlay, "play", play);
    check(hasScore, "score", score);
  }
  if (!errors.empty()) {
    for (const std::string& e : errors) err << jsonPath << ": " << e << "\n";
    err << "nothing written\n";
    return 1;
  }

  std::string written;
  bool ok = true;
  // Reports a save that has already been tried, since `saved` is worked out before the call.
  const auto save = [&](bool present, const char* name, bool saved) {
    if (!present) return;
    if (saved) {
      written += written.empty() ? name : std::string(", ") + name;
    } else {
      err << "cannot save the " << name << " record\n";
      ok = false;
    }
  };
  // The && keeps a record the input does not hold from being saved. A failed save does not stop
  // the next ones, so the status can be 1 while the output still lists the records that were
  // saved.
  save(hasSystem, "system", hasSystem && files.Save(system));
  save(hasPlay, "play", hasPlay && files.Save(play));
  save(hasScore, "score", hasScore && files.Save(score));
  if (!written.empty()) out << "saved: " << written << "\n";
  return ok ? 0 : 1;
}

}  // namespace

int RunSaveTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const bool show = args.size() == 2 && args[0] == "show";
  const bool write = args.size() == 3 && args[0] == "write";
  if (!show && !write) {
    err << USAGE;
    return 2;
  }
  // With an error code the test does not throw; a path that cannot be examined counts as not a
  // directory.
  std::error_code ec;
  if (!std::filesystem::is_directory(args[1], ec)) {
    err << args[1] << ": not a directory\n";
    return 1;
  }
  LogToStream log(err);
  return show ? Show(args[1], out) : Write(args[1], args[2], out, err);
}

}  // namespace gw

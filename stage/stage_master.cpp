/*
 * Serves stages from one map shared by the whole program, keyed by course and stage number. A
 * lookup that misses builds the asset path, reads and parses the text, and stores the outcome. A
 * stage set by hand goes into the same map, so later lookups find it before the asset is tried.
 */
#include "stage/stage_master.h"

#include <map>
#include <memory>
#include <utility>

#include "engine/assets.h"
#include "engine/log.h"

namespace gw {
namespace {

std::map<std::pair<int, int>, std::unique_ptr<const StageData>>& Cache() {
  static std::map<std::pair<int, int>, std::unique_ptr<const StageData>> cache;
  return cache;
}

std::unique_ptr<const StageData> Load(CategoryId::ID category, int stageNo) {
  std::string path = StageMaster::GetStagePath(category, stageNo);
  auto text = engine::ReadAssetText(path, StageFile::EXTENSION);
  if (!text) return nullptr;
  std::string error;
  auto stage = ReadStageText(*text, &error);
  if (!stage) {
    engine::DebugLog("stage " + path + " unreadable: " + error);
    return nullptr;
  }
  return std::make_unique<const StageData>(std::move(*stage));
}

}  // namespace

std::string StageMaster::GetStagePath(CategoryId::ID category, int stageNo) {
  const std::string& f = CategoryId::GetFileName(category);
  // At least three digits, the sign in front of the padding for a negative number.
  std::string digits = std::to_string(stageNo < 0 ? -static_cast<long long>(stageNo) : stageNo);
  // 7 becomes "007", 1234 stays as it is, and -7 ends as "-007".
  if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
  if (stageNo < 0) digits.insert(0, 1, '-');
  return "StageDatas/" + f + "/Stage" + f + "_" + digits;
}

const StageData* StageMaster::GetStageData(CategoryId::ID category, int stageNo) {
  auto key = std::make_pair(static_cast<int>(category), stageNo);
  auto& cache = Cache();
  auto it = cache.find(key);
  // A null result is stored as well, so a broken file is read and logged once, not on each lookup.
  if (it == cache.end()) it = cache.emplace(key, Load(category, stageNo)).first;
  return it->second.get();
}

const StageData* StageMaster::SetStageData(CategoryId::ID category, int stageNo, StageData stage) {
  auto& slot = Cache()[std::make_pair(static_cast<int>(category), stageNo)];
  // Assigning destroys the stage this slot held, so pointers obtained earlier for the same key
  // must not be used afterwards.
  slot = std::make_unique<const StageData>(std::move(stage));
  return slot.get();
}

void StageMaster::ClearCache() { Cache().clear(); }

}  // namespace gw

#pragma once
// The courses of the game, with their labels and sizes.
#include <string>

namespace gw {

struct CategoryId {
  enum ID { ZERO = 0, SHORT = 1, MIDDLE = 2, LONG = 3, HARD = 4, NUM = 5 };

  static const std::string& GetFileName(ID id);
  static const std::string& GetLongLabel(ID id, bool eng);
  static const std::string& GetShortLabel(ID id, bool eng);
  static int GetStageNum(ID id);
  static int GetStageStarNum(ID id);
  static int GetCategoryStarNum(ID id);
  static int CalcTotalStarNum();
  static bool IsLastCategory(ID id);
};

}  // namespace gw

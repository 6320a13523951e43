/*
 * Answers questions about a course from one constant table. Each getter passes its id to Row,
 * which picks the row or an empty fallback, and the star totals are products of two columns of
 * that row.
 */
#include "core/category_id.h"

namespace gw {
namespace {
struct CategoryRow {
  std::string file, longJpn, longEng, shortJpn, shortEng;
  int stages, starsPerStage;
};

// The id is the index, so the rows must keep the order of the enum. An id out of range gets empty
// texts and zero counts, which add nothing to a sum.
const CategoryRow& Row(CategoryId::ID id) {
  static const CategoryRow rows[] = {
      {"Zero", "", "", "", "", 1, 0},
      {"Short", "ショートコース", "SHORT COURSE", "ショートコース", "SHORT", 90, 2},
      {"Middle", "ミドルコース", "MIDDLE COURSE", "ミドルコース", "MIDDLE", 36, 3},
      {"Long", "ロングコース", "LONG COURSE", "ロングコース", "LONG", 18, 4},
      {"Hard", "むずかしいコース", "HARD COURSE", "むずかしいコース", "HARD", 12, 2},
  };
  static const CategoryRow none{"", "", "", "", "", 0, 0};
  if (id < CategoryId::ZERO || id >= CategoryId::NUM) return none;
  return rows[id];
}
}  // namespace

const std::string& CategoryId::GetFileName(ID id) { return Row(id).file; }
const std::string& CategoryId::GetLongLabel(ID id, bool eng) { return eng ? Row(id).longEng : Row(id).longJpn; }
const std::string& CategoryId::GetShortLabel(ID id, bool eng) { return eng ? Row(id).shortEng : Row(id).shortJpn; }
int CategoryId::GetStageNum(ID id) { return Row(id).stages; }
int CategoryId::GetStageStarNum(ID id) { return Row(id).starsPerStage; }
int CategoryId::GetCategoryStarNum(ID id) { return GetStageNum(id) * GetStageStarNum(id); }

// With this table: 0 + 90 * 2 + 36 * 3 + 18 * 4 + 12 * 2 = 384.
int CategoryId::CalcTotalStarNum() {
  int total = 0;
  for (int i = ZERO; i < NUM; ++i) total += GetCategoryStarNum(static_cast<ID>(i));
  return total;
}

bool CategoryId::IsLastCategory(ID id) { return id == LONG || id == HARD; }

}  // namespace gw

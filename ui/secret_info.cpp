/*
 * Fills the result card in two independent steps: InitSecretInfo writes the faint statistics line,
 * and InitTweetInfo the result of the stage. The rating and time arrive as finished text and are
 * shown as they are, while the course and stage names are made here in the current language.
 */
#include "ui/secret_info.h"

#include "engine/ui_text.h"
#include "present/bitmap_font.h"
#include "present/texts.h"
#include "progress/global.h"
#include "ui/star_board.h"

namespace gw {

// Static, so it takes the process-wide context instead of Ctx(). With 12 deaths, 3 ad clears, no
// ad stars and 5 interstitials the line begins D12C3S0I5T.
std::string SecretInfo::InfoLine() {
  const SystemSaveData& sd = GameContext::Process().global().GetSystemSD();
  return "D" + std::to_string(sd.mDeathCount) + "C" + std::to_string(sd.mAdClearCount) + "S" +
         std::to_string(sd.mAdStarCount) + "I" + std::to_string(sd.mAdInterCount) + "T" +
         std::to_string(sd.mTotalPlayTime / 60);
}

std::string SecretInfo::StageName(int stageNo, bool english) {
  return TxWith(TextId::STAGE_NUMBER_TIGHT, std::to_string(stageNo), LanguageOf(english));
}

void SecretInfo::InitSecretInfo() {
  if (!BF_INFO) return;
  BF_INFO->UpdateString(InfoLine());
  BF_INFO->SetOpacity(INFO_OPACITY);
}

void SecretInfo::InitTweetInfo(const std::string& msg, int starNum, int maxStarNum, CategoryId::ID category,
                               int stageNo, const std::string& time) {
  // Read once, so that the course and the stage name share one language.
  const bool eng = Ctx().global().IsEnglish();
  if (TXT_CLEAR_MSG) TXT_CLEAR_MSG->SetText(msg);
  if (STAR_BOARD) STAR_BOARD->InitStarBoard(starNum, maxStarNum);
  if (TXT_CATEGORY_NAME) TXT_CATEGORY_NAME->SetText(CategoryId::GetShortLabel(category, eng));
  if (TXT_STAGE_NAME) TXT_STAGE_NAME->SetText(StageName(stageNo, eng));
  if (TXT_CLEAR_TIME) TXT_CLEAR_TIME->SetText(time);
}

void SecretInfo::RemapReferences(const engine::CloneMap& map) {
  map.Fix(BF_INFO);
  map.Fix(TXT_CLEAR_MSG);
  map.Fix(TXT_CATEGORY_NAME);
  map.Fix(TXT_STAGE_NAME);
  map.Fix(TXT_CLEAR_TIME);
  map.Fix(STAR_BOARD);
}

}  // namespace gw

/*
 * Drives the title's logo and labels from one countdown. Update turns mActionCount into a sine
 * pulse s that stretches the logo, moves the version label and, through the first letter's scale,
 * the star ratio. ChangeColorSetId sets the period of that pulse and hands it to the ObjAnime
 * entries as well. The star total is worked out in OnEnable and Start, not per frame.
 */
#include "ui/title_board.h"

#include <cmath>
#include <numbers>
#include <string>

#include "core/category_id.h"
#include "engine/object.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"
#include "present/audio_manager.h"
#include "progress/color_set_master.h"
#include "progress/game_settings.h"
#include "progress/global.h"
#include "ui/menu_panel.h"
#include "ui/obj_anime.h"

namespace gw {

// With 2 of 3 stars, 4 is above 3 and the text gives 66%; with 2 of 4 it is empty.
std::string TitleBoard::StarRatioText(int starNum, int allStars) {
  // In whole numbers: above one half, and the percentage rounded down.
  if (allStars <= 0 || 2 * starNum <= allStars) return {};
  return "★" + std::to_string(starNum * 100 / allStars) + "%";
}

void TitleBoard::OnEnable() { ShowStarRatio(); }

void TitleBoard::Start() {
  if (IMG_DEBUG_BTN) IMG_DEBUG_BTN->GetObject().SetActive(false);
  if (TXT_VERSION) TXT_VERSION->SetText(VERSION_TEXT);
  ShowStarRatio();
}

void TitleBoard::ShowStarRatio() {
  Global& g = Ctx().global();
  int sum = 0;
  for (int c = CategoryId::ZERO; c <= CategoryId::HARD; ++c)
    sum += g.GetScoreSD().CalcCategoryStarNum(static_cast<CategoryId::ID>(c));
  // Stored before the label is checked, so the total is kept even without a label.
  g.GetShareData().mCacheTotalStarNum = sum;
  if (!TXT_STAR_RATIO) return;
  const std::string text = StarRatioText(sum, CategoryId::CalcTotalStarNum());
  TXT_STAR_RATIO->SetText(text);
  // Update reads this active flag and leaves a hidden label alone.
  TXT_STAR_RATIO->GetObject().SetActive(!text.empty());
}

void TitleBoard::Update(float deltaTime) {
  mActionCount -= deltaTime;
  // The sine is 0 at both ends of the period, so the pulse joins up where the count wraps.
  if (mActionCount < 0) mActionCount = mActionTime;
  const float s = mActionTime > 0
                      ? static_cast<float>(std::sin(2 * std::numbers::pi * mActionCount / mActionTime))
                      : 0.0f;
  for (size_t i = 0; i < LIST_IMG_LOGO.size(); ++i) {
    if (!LIST_IMG_LOGO[i]) continue;
    // Reduced motion: the logo stands still.
    const float c = GameSettings::Instance().IsReducedMotion() ? 0.0f : s * NYON_SIZE * (i % 2 == 0 ? 1.0f : -1.0f);
    // At s = 1 the first letter is 1.1 wide and 0.9 high, the second 0.9 wide and 1.1 high.
    LIST_IMG_LOGO[i]->GetObject().SetLocalScale({1 + c, 1 - c, 1});
  }
  if (TXT_STAR_RATIO && TXT_STAR_RATIO->GetObject().IsActiveSelf() && !LIST_IMG_LOGO.empty() && LIST_IMG_LOGO[0]) {
    // Read after the loop above, so the text takes this frame's stretch, at half size.
    const engine::Vec3 logo = LIST_IMG_LOGO[0]->GetObject().GetLocalScale();
    engine::Object& o = TXT_STAR_RATIO->GetObject();
    o.SetLocalScale({logo.x * 0.5f, logo.y * 0.5f, o.GetLocalScale().z});
  }
  if (TXT_VERSION) {
    engine::Object& o = TXT_VERSION->GetObject();
    engine::Vec3 p = o.GetLocalPosition();
    // s stays between -1 and 1, so the label moves between 47 and 49.
    p.y = VERSION_BASE_Y - s;
    o.SetLocalPosition(p);
  }
  for (ObjAnime* anime : LIST_OBJ_ANIME)
    if (anime) anime->UpdateObjAnime(deltaTime);
}

void TitleBoard::ChangeColorSetId(ColorSetId::ID id) {
  // The player's own set plays the music of the set it took its music from; the logo keeps
  // time with the music that plays.
  const ColorSetId::ID music = id == ColorSetId::ORIGINAL ? Ctx().global().GetSystemSD().GetMyBgmColorSet() : id;
  // mActionCount is not reset; a count above the new period simply runs down first.
  mActionTime = SoundId::GetLogoActionTime(ColorSetMaster::GetColorSetData(music).mBgm);
  for (ObjAnime* anime : LIST_OBJ_ANIME)
    if (anime) anime->InitObjAnime(mActionTime);
}

void TitleBoard::ButtonStart() {
  Ctx().audio().PlayOneShotSe(SoundId::SE_BTN_OK);
  if (MENU_PANEL) MENU_PANEL->OpenCategorySelect();
}

void TitleBoard::ButtonDebugSwitch() {
  Ctx().audio().PlayOneShotSe(SoundId::SE_BTN_KATI);
  Global& g = Ctx().global();
  g.SetDebugFlg(!g.IsDebug());
  if (IMG_DEBUG_BTN) IMG_DEBUG_BTN->SetOpacity(g.IsDebug() ? 1.0f : 0.0f);
}

void TitleBoard::RemapReferences(const engine::CloneMap& map) {
  map.Fix(MENU_PANEL);
  map.Fix(TXT_VERSION);
  map.Fix(TXT_STAR_RATIO);
  for (auto*& img : LIST_IMG_LOGO) map.Fix(img);
  for (auto*& a : LIST_OBJ_ANIME) map.Fix(a);
  map.Fix(IMG_DEBUG_BTN);
}

}  // namespace gw

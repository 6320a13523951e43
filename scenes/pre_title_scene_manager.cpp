/*
 * Sets up frame rate, banner, materials and colours once in Start, then counts a cover down to
 * transparent in Update and asks for the game scene. The counter mCurtainOpenCount is both the
 * seconds left and the opacity, which works because the fade lasts one second.
 */
#include "scenes/pre_title_scene_manager.h"

#include "ads/ad_mob_manager.h"
#include "engine/app.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"
#include "progress/color_set_master.h"
#include "progress/global.h"
#include "progress/my_color_util.h"

namespace gw {

void PreTitleSceneManager::Start() {
  // The app may be absent; everything after this block still runs without it.
  if (Ctx().app()) {
    engine::App& app = *Ctx().app();
    app.SetMultiTouchEnabled(true);
    app.SetTargetFrameRate(60);
  }
  Ctx().ads().LoadBanner(true);
  Global& g = Ctx().global();
  g.SetMaterial(OBJ_MATERIAL_BACK, OBJ_MATERIAL_FRONT, OBJ_MATERIAL_ACCENT, UI_MATERIAL_BACK, UI_MATERIAL_FRONT,
                UI_MATERIAL_ACCENT);
  const SystemSaveData& sd = g.GetSystemSD();
  int back, front, accent;
  // ORIGINAL means the player's own three saved colours; any other set is looked up in the master
  // table.
  if (sd.GetColorSet() == ColorSetId::ORIGINAL) {
    back = sd.mMyColorBack;
    front = sd.mMyColorFront;
    accent = sd.mMyColorAccent;
  } else {
    const ColorSetData& set = ColorSetMaster::GetColorSetData(sd.GetColorSet());
    back = set.mBackColorValue;
    front = set.mFrontColorValue;
    accent = set.mAccentColorValue;
  }
  g.SetMaterialColor(MyColorUtil::CreateColor(back), MyColorUtil::CreateColor(front), MyColorUtil::CreateColor(accent));
  for (engine::Material* m : {COLLIDER_MATERIAL_R, COLLIDER_MATERIAL_G, COLLIDER_MATERIAL_B})
    if (m) m->color = {0, 0, 0, 0};
  mCurtainOpenCount = 1.0f;
}

void PreTitleSceneManager::Update(float deltaTime) {
  // Without an app there is no splash to wait for.
  const bool splash = !Ctx().app() || Ctx().app()->IsSplashFinished();
  FadeStep(deltaTime, splash);
}

void PreTitleSceneManager::FadeStep(float deltaTime, bool splashFinished) {
  if (!splashFinished) return;
  // Stops at zero, so the scene is requested once only. With frames of 0.25 the count goes 0.75,
  // 0.5, 0.25, 0, and the fourth frame makes the request.
  if (mCurtainOpenCount <= 0) return;
  mCurtainOpenCount -= deltaTime;
  if (mCurtainOpenCount <= 0) {
    mCurtainOpenCount = 0;
    if (engine::App* app = Ctx().app()) app->GetScene().RequestLoadScene("GameScene");
  }
  if (IMG_SCREEN_FRONT) IMG_SCREEN_FRONT->SetOpacity(mCurtainOpenCount);
  if (TXT_LOADING_FRONT) TXT_LOADING_FRONT->color.a = mCurtainOpenCount;
}

}  // namespace gw

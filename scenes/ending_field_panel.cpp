/*
 * Dresses the ending's landscape for the chosen slime and keeps it moving. Initialisation swaps in
 * the slime's frames, fills up the row of mask strips from its first one and hands the animations
 * a time taken from the music; after that each update moves the ground and passes the elapsed time
 * on to the animations.
 */
#include "scenes/ending_field_panel.h"

#include <cmath>

#include "engine/object.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "engine/ui_image.h"
#include "core/sound_id.h"
#include "ui/my_image_util.h"
#include "ui/obj_anime.h"

namespace gw {

void EndingFieldPanel::InitEndingFieldPanel(SlimeId::ID slimeId) {
  // The slime's still picture and its three walking frames.
  const auto& sheet = engine::LoadSprites(SlimeId::GetFilePath(slimeId));
  // Frame 7 is the highest one used, hence at least 8 sprites; with fewer, the pictures keep what
  // they had.
  if (LIST_SLIME_PIC.size() >= 4 && sheet.size() >= 8) {
    const int frames[4] = {1, 5, 6, 7};
    for (int i = 0; i < 4; ++i)
      if (LIST_SLIME_PIC[i]) LIST_SLIME_PIC[i]->sprite = sheet[frames[i]];
  }

  if (!LIST_IMG_MASK.empty() && LIST_IMG_MASK[0]) {
    engine::UiImage* first = LIST_IMG_MASK[0];
    engine::Object& tpl = first->GetObject();
    engine::Scene& scene = tpl.GetScene();
    // Strips already in the list count, so a second initialisation adds none.
    while (static_cast<int>(LIST_IMG_MASK.size()) < MASK_NUM) {
      engine::Object* copy = scene.Instantiate(tpl, tpl.GetParent());
      copy->SetLocalPosition(tpl.GetLocalPosition());
      copy->SetLocalScale({1, 1, 1});
      LIST_IMG_MASK.push_back(copy->GetComponent<engine::UiImage>());
    }
  }
  const int n = static_cast<int>(LIST_IMG_MASK.size());
  for (int i = 0; i < n; ++i) {
    engine::UiImage* img = LIST_IMG_MASK[i];
    if (!img) continue;
    engine::Object& o = img->GetObject();
    engine::Vec3 p = o.GetLocalPosition();
    // Centres the row on x = 0: the centres of 21 strips run from -80 to 80 in steps of 8.
    p.x = (1 - n) * 0.5f * MASK_SIZE + i * MASK_SIZE;
    o.SetLocalPosition(p);
    // Opaque at both ends, clear in the middle (a single strip stays opaque).
    const float s = n > 1 ? std::sin(i * 3.14159265f / (n - 1)) : 0.0f;
    MyImageUtil::SetOpacity(img, 1 - s);
  }

  const float actionTime = SoundId::GetLogoActionTime(SoundId::BGM_DEFAULT) * 0.5f;
  for (ObjAnime* anime : LIST_OBJ_ANIME)
    if (anime) anime->InitObjAnime(actionTime);
}

void EndingFieldPanel::UpdateEndingFieldPanel(float deltaTime) {
  mLandMoveCount -= deltaTime;
  if (mLandMoveCount <= 0) mLandMoveCount = LAND_MOVE_TIME;
  if (IMG_LAND) {
    engine::Object& land = IMG_LAND->GetObject();
    engine::Vec3 p = land.GetLocalPosition();
    // As the count falls from 0.5 to 0, x goes from 5 to -5; the jump back by 10 units equals the
    // repeat of the ground pattern, so it does not show.
    p.x = 2 * mLandMoveCount * LAND_MOVE_SIZE - 5;
    land.SetLocalPosition(p);
  }
  for (ObjAnime* anime : LIST_OBJ_ANIME)
    if (anime) anime->UpdateObjAnime(deltaTime);
}

void EndingFieldPanel::RemapReferences(const engine::CloneMap& map) {
  map.Fix(IMG_LAND);
  for (auto*& m : LIST_IMG_MASK) map.Fix(m);
  for (auto*& a : LIST_OBJ_ANIME) map.Fix(a);
  for (auto*& s : LIST_SLIME_PIC) map.Fix(s);
}

}  // namespace gw

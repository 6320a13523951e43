/*
 * Lays out frames and bodies by index and runs a countdown that fills more of them. InitStarBoard
 * comes first, as it makes the images and sets the count from which StartAdditionalAction goes on.
 * That call arms mActionCount; Update runs it down, grows one body near the end of each wait and
 * arms it again until mTargetValue is reached.
 */
#include "ui/star_board.h"

#include "engine/object.h"
#include "engine/scene.h"
#include "engine/ui_image.h"
#include "present/audio_manager.h"

namespace gw {

namespace {
// Scale and active flag are set anew, because an earlier InitStarBoard may have left the first
// entry at zero scale or hidden.
engine::UiImage* CopyOf(engine::UiImage* first) {
  engine::Object& o = first->GetObject();
  engine::Object* copy = o.GetScene().Instantiate(o, o.GetParent());
  copy->SetLocalScale({1, 1, 1});
  copy->SetActive(true);
  return copy->GetComponent<engine::UiImage>();
}
}  // namespace

void StarBoard::InitStarBoard(int now, int max) {
  mNowValue = now;
  mActionCount = 0;
  if (LIST_IMG_FRAME.empty() || LIST_IMG_BODY.empty()) return;
  while (static_cast<int>(LIST_IMG_FRAME.size()) < max) {
    LIST_IMG_FRAME.push_back(CopyOf(LIST_IMG_FRAME.front()));
    LIST_IMG_BODY.push_back(CopyOf(LIST_IMG_BODY.front()));
  }
  mShownCount = max > 0 ? max : 0;
  for (size_t i = 0; i < LIST_IMG_FRAME.size(); ++i) {
    const int k = static_cast<int>(i);
    engine::Object& frame = LIST_IMG_FRAME[i]->GetObject();
    engine::Object* body = i < LIST_IMG_BODY.size() ? &LIST_IMG_BODY[i]->GetObject() : nullptr;
    if (k < max) {
      // Three stars 20 apart land at -20, 0 and 20.
      const float x = k * POS_INTERVAL + (1 - max) * POS_INTERVAL * 0.5f;
      frame.SetLocalPosition({x, 0, 0});
      frame.SetActive(true);
      if (body) {
        body->SetLocalPosition({x, 0, 0});
        body->SetActive(true);
      }
    } else {
      frame.SetActive(false);
      if (body) body->SetActive(false);
    }
    if (body) body->SetLocalScale(k < now ? engine::Vec3{1, 1, 1} : engine::Vec3{0, 0, 1});
  }
}

void StarBoard::StartAdditionalAction(int target) {
  mTargetValue = target;
  if (mNowValue < target) {
    mActionCount = 1.0f;
    // Counted at the start of the wait, so the star being grown is entry mNowValue - 1.
    mNowValue += 1;
  } else {
    mActionCount = 0;
  }
}

void StarBoard::Update(float deltaTime) {
  if (mActionCount <= 0) return;
  mActionCount -= deltaTime;
  if (mActionCount <= 0) {
    Ctx().audio().PlayOneShotSe(SoundId::SE_STAR);
    mActionCount = 0;
  }
  const float w = 2 * mActionCount;
  const int grow = mNowValue - 1;
  // The body grows in the last 0.15 seconds: with 0.075 left, w is 0.15 and the scale 0.5.
  if (w < 0.3f && grow >= 0 && grow < static_cast<int>(LIST_IMG_BODY.size())) {
    const float s = 1 - w / 0.3f;
    LIST_IMG_BODY[grow]->GetObject().SetLocalScale({s, s, 1});
  }
  // Comes after the scaling, so the finished star reaches full size before mNowValue moves on.
  if (mActionCount == 0 && mNowValue < mTargetValue) {
    mNowValue += 1;
    mActionCount = ACTION_INTERVAL;
  }
}

void StarBoard::RemapReferences(const engine::CloneMap& map) {
  for (auto*& img : LIST_IMG_FRAME) map.Fix(img);
  for (auto*& img : LIST_IMG_BODY) map.Fix(img);
}

}  // namespace gw

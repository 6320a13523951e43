/*
 * Turns the time left in a cycle into a frame, so after the first object the list plays from its
 * last one backwards.
 */
#include "ui/obj_anime.h"

#include <cmath>

#include "engine/object.h"

namespace gw {

void ObjAnime::InitObjAnime(float actionTime) { mActionTime = mActionCount = actionTime; }

int ObjAnime::FrameIndex(int frames, float count, float cycle) {
  if (frames <= 0 || !(cycle != 0)) return 0;
  const float v = static_cast<float>(frames) * count / cycle;
  // Also catches NaN, and keeps the cast to int below within range.
  if (!(v >= 0) || v >= static_cast<float>(frames) + 1) return 0;
  float k = std::floor(v);
  const float rest = v - k;
  // With 4 frames and a 1-second cycle, 0.625 left gives 2.5, hence 2; 0.875 gives 3.5, hence 4,
  // which wraps to 0.
  if (rest > 0.5f || (rest == 0.5f && std::fmod(k, 2.0f) != 0)) k += 1;
  const int index = static_cast<int>(k);
  return index < frames ? index : 0;
}

void ObjAnime::UpdateObjAnime(float deltaTime) {
  mActionCount -= deltaTime;
  if (mActionCount <= 0) mActionCount = mActionTime;
  const int n = static_cast<int>(LIST_OBJ.size());
  const int k = FrameIndex(n, mActionCount, mActionTime);
  for (int i = 0; i < n; ++i)
    if (LIST_OBJ[i]) LIST_OBJ[i]->SetActive(i == k);
}

}  // namespace gw

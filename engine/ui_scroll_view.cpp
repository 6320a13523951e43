/*
 * Scrolls by placing the content at its resting height plus an offset that ScrollTo keeps within
 * the range MaxOffset measures.
 */
#include "engine/ui_scroll_view.h"

#include <algorithm>

#include "engine/object.h"
#include "engine/ui_image.h"

namespace engine {

float UiScrollView::MaxOffset() const {
  const UiImage* vp = GetObject().GetComponent<UiImage>();
  const float visible = vp ? vp->size.y : 0;
  return std::max(0.0f, contentHeight - visible);
}

void UiScrollView::ScrollBy(float dy) { ScrollTo(mOffset + dy); }

void UiScrollView::ScrollTo(float offset) {
  mOffset = std::clamp(offset, 0.0f, MaxOffset());
  Apply();
}

void UiScrollView::Apply() {
  if (!content) return;
  // The resting height is taken only once, on the first move, so repeated scrolling never adds
  // offsets together.
  if (!mHasBase) {
    mBaseY = content->GetLocalPosition().y;
    mHasBase = true;
  }
  Vec3 p = content->GetLocalPosition();
  p.y = mBaseY + mOffset;
  content->SetLocalPosition(p);
}

}  // namespace engine

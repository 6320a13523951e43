/*
 * Sizes scrolling content and translates between the scroll view's offset, counted from the top,
 * and positions counted from the bottom. SetHeight must come before ShowFromBottom, as both
 * directions use the stored height. Each frame Update scrolls just far enough to keep a focused
 * button inside the view.
 */
#include "ui/content_rect.h"

#include <algorithm>

#include "engine/app.h"
#include "engine/object.h"
#include "engine/ui_button.h"
#include "engine/ui_image.h"
#include "engine/ui_scroll_view.h"

namespace gw {

float ContentRect::ViewHeight() const {
  if (!SCROLL_VIEW) return 0;
  const auto* vp = SCROLL_VIEW->GetObject().GetComponent<engine::UiImage>();
  return vp ? vp->size.y : 0;
}

void ContentRect::SetHeight(float height) {
  mHeight = height;
  if (ROWS) {
    engine::Vec3 p = ROWS->GetLocalPosition();
    // Puts the rows' origin near the content's bottom edge, so rows can be placed upwards from it.
    p.y = -height + ROWS_MARGIN;
    ROWS->SetLocalPosition(p);
  }
  if (SCROLL_VIEW) {
    SCROLL_VIEW->contentHeight = height;
    SCROLL_VIEW->ScrollTo(SCROLL_VIEW->GetOffset());
  }
}

void ContentRect::ShowFromBottom(float y) {
  if (!SCROLL_VIEW) return;
  // The scroll offset counts from the content's top edge at the viewport's top.
  SCROLL_VIEW->ScrollTo(mHeight - ViewHeight() - y);
}

float ContentRect::GetShownBottom() const {
  return SCROLL_VIEW ? mHeight - ViewHeight() - SCROLL_VIEW->GetOffset() : 0;
}

void ContentRect::Update(float) {
  if (!SCROLL_VIEW || !engine::App::HasCurrent()) return;
  engine::UiEventSystem& events = engine::App::Current().GetEvents();
  if (!events.navigationEnabled) return;
  engine::UiButton* focus = events.GetFocus();
  if (!focus) return;
  engine::Object* o = &focus->GetObject();
  while (o && o != &GetObject()) o = o->GetParent();
  // The focus lies outside this content, so it must not scroll it.
  if (!o) return;
  // The focused button's centre in the content's frame, measured from the content's bottom.
  const engine::Affine toContent = GetObject().WorldMatrix().Inverse() * focus->GetObject().WorldMatrix();
  const float y = toContent.ty + mHeight;
  const float view = ViewHeight();
  const float bottom = GetShownBottom();
  // At most half the view; a larger margin could make both tests below true and the view jump back
  // and forth.
  const float margin = std::min(FOCUS_MARGIN, view * 0.5f);
  if (y - margin < bottom) ShowFromBottom(y - margin);
  else if (y + margin > bottom + view) ShowFromBottom(y + margin - view);
}

void ContentRect::RemapReferences(const engine::CloneMap& map) {
  map.Fix(SCROLL_VIEW);
  map.Fix(ROWS);
}

}  // namespace gw

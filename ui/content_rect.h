#pragma once
// The scrolled content of a list board. Its height is what the board sets; the rows of the
// list stand on an anchor at the content's bottom, so lists grow upwards (stage 1 at the
// bottom of the well) while the scroll view keeps its top edge. It also keeps the button
// that has the keyboard/controller focus in sight, with a row of room around it, so that
// every entry of a long list can be reached with the arrow keys.
#include "engine/component.h"

namespace engine {
class Object;
class UiScrollView;
}  // namespace engine

namespace gw {

class ContentRect : public engine::ComponentOf<ContentRect> {
 public:
  ContentRect() { SetWantsUpdate(true); }

  engine::UiScrollView* SCROLL_VIEW = nullptr;
  // The parent of the rows; it stands ROWS_MARGIN above the content's bottom.
  engine::Object* ROWS = nullptr;
  float ROWS_MARGIN = 15.0f;
  // Room kept around the focused button.
  float FOCUS_MARGIN = 30.0f;

  float mWidth = 0;
  float mHeight = 0;

  void SetHeight(float height);
  float GetHeight() const { return mHeight; }
  // Scrolls so that the content's bottom edge plus `y` lies at the viewport's bottom (as
  // far as the content allows).
  void ShowFromBottom(float y);
  // The part of the content shown now: its distance from the content's bottom.
  float GetShownBottom() const;
  float GetViewHeight() const { return ViewHeight(); }

  void RemapReferences(const engine::CloneMap& map) override;

 protected:
  void Update(float deltaTime) override;

 private:
  float ViewHeight() const;
};

}  // namespace gw

#pragma once
// A vertical scroll view: the UiImage on its object is the viewport (it clips its
// children); `content` is moved up and down by dragging or the mouse wheel, within
// [0, contentHeight - viewport height].
#include "engine/component.h"

namespace engine {

class Object;

class UiScrollView : public ComponentOf<UiScrollView> {
 public:
  Object* content = nullptr;
  float contentHeight = 0;
  float wheelStep = 20;

  void ScrollBy(float dy);
  void ScrollTo(float offset);
  float GetOffset() const { return mOffset; }
  float MaxOffset() const;

  void RemapReferences(const CloneMap& map) override { map.Fix(content); }

 private:
  void Apply();
  float mOffset = 0;
  float mBaseY = 0;
  bool mHasBase = false;
};

}  // namespace engine

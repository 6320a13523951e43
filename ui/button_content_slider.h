#pragma once
// Press feedback: while its button is held, the button's content (label and picture) sits
// SLIDE_VALUE lower. Wire ButtonDown and ButtonUp to the button's press and release.
#include "engine/component.h"

namespace engine {
class Object;
}

namespace gw {

class ButtonContentSlider : public engine::ComponentOf<ButtonContentSlider> {
 public:
  engine::Object* CONTENT = nullptr;
  float SLIDE_VALUE = -1.0f;

  void ButtonDown();
  void ButtonUp();

  float GetBasePosY() const { return mBasePosY; }
  void RemapReferences(const engine::CloneMap& map) override { map.Fix(CONTENT); }

 protected:
  void Awake() override;
  void Start() override;

 private:
  // Takes the content's resting height once.
  void CaptureBase();

  float mBasePosY = 0.0f;
  bool mBaseTaken = false;
};

}  // namespace gw

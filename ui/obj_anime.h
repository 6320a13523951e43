#pragma once
// Flip-book: shows one of a list of objects at a time, cycling once every mActionTime
// seconds. The owner calls UpdateObjAnime once per frame.
#include <vector>

#include "engine/component.h"

namespace engine {
class Object;
}

namespace gw {

class ObjAnime : public engine::ComponentOf<ObjAnime> {
 public:
  std::vector<engine::Object*> LIST_OBJ;

  void InitObjAnime(float actionTime);
  void UpdateObjAnime(float deltaTime);

  // The frame shown for `count` seconds left of a `cycle`-second cycle of `frames` frames:
  // the nearest integer to frames x count / cycle (halves to even), 0 when out of range.
  static int FrameIndex(int frames, float count, float cycle);

  float GetActionTime() const { return mActionTime; }
  float GetActionCount() const { return mActionCount; }
  void RemapReferences(const engine::CloneMap& map) override {
    for (engine::Object*& o : LIST_OBJ) map.Fix(o);
  }

 private:
  float mActionTime = 1.0f;
  float mActionCount = 0.0f;
};

}  // namespace gw

#pragma once
// A trigger box: a rectangle in its object's frame that reports overlaps. Boxes marked as
// detectors (the moving sensors) are tested against all other boxes; two detectors never
// report each other, nor do two plain boxes.
#include "engine/component.h"
#include "engine/math.h"

namespace engine {

class Collider : public ComponentOf<Collider> {
 public:
  Collider() = default;
  Collider(Rect box, bool detector) : mBox(box), mDetector(detector) {}
  Collider(const Collider& o) : ComponentOf<Collider>(o), mBox(o.mBox), mDetector(o.mDetector) {}
  ~Collider() override;

  // The box in the object's local frame (lower-left corner and size).
  const Rect& GetBox() const { return mBox; }
  void SetBox(Rect box) { mBox = box; }
  bool IsDetector() const { return mDetector; }

  // The box in world space (the bounding rectangle of its transformed corners).
  Rect WorldBounds() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Scene;
  Rect mBox{0, 0, 1, 1};
  bool mDetector = false;
  bool mRegistered = false;
  long mOrder = 0;  // creation order, for a stable report order
  size_t mIndex = 0;  // place in the scene's list while registered
};

}  // namespace engine

#pragma once
// A trigger box: a rectangle in its object's frame that reports overlaps. Boxes marked as
// detectors (the moving sensors) are tested against all other boxes; two detectors never
// report each other, nor do two plain boxes.
#include <cstdint>

#include "engine/component.h"
#include "engine/math.h"

namespace engine {

class Collider : public ComponentOf<Collider> {
 public:
  Collider() : mOrder(NextOrder()) {}
  Collider(Rect box, bool detector) : mBox(box), mDetector(detector), mOrder(NextOrder()) {}
  Collider(const Collider& o)
      : ComponentOf<Collider>(o), mBox(o.mBox), mDetector(o.mDetector), mReportKey(o.mReportKey), mOrder(NextOrder()) {}
  // The box's state; its registration is the scene's, its creation order its own.
  Collider& operator=(const Collider& o) {
    mBox = o.mBox;
    mDetector = o.mDetector;
    mReportKey = o.mReportKey;
    return *this;
  }
  ~Collider() override;

  // The box in the object's local frame (lower-left corner and size).
  const Rect& GetBox() const { return mBox; }
  void SetBox(Rect box) { mBox = box; }
  bool IsDetector() const { return mDetector; }

  // The box in world space (the bounding rectangle of its transformed corners), kept until the
  // box or its object's transform changes.
  Rect WorldBounds() const;

  // Where the box stands in the order of the trigger step's reports: boxes are tested and
  // reported by ascending key, boxes with the same key in the order they were made. A game
  // that recycles boxes gives each one a key that follows from what the box stands for, so
  // that the reports do not depend on which recycled box took the part.
  void SetReportKey(uint64_t key);
  uint64_t GetReportKey() const { return mReportKey; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Scene;
  friend class SceneSnapshot;
  Rect mBox{0, 0, 1, 1};
  bool mDetector = false;
  mutable Rect mBounds{};
  mutable Rect mBoundsBox{};
  mutable uint64_t mBoundsStamp = 0;  // the object's TransformStamp when mBounds was made
  static uint64_t NextOrder();
  bool ReportsBefore(const Collider& o) const {
    return mReportKey != o.mReportKey ? mReportKey < o.mReportKey : mOrder < o.mOrder;
  }

  bool mRegistered = false;
  uint64_t mReportKey = 0;
  uint64_t mOrder;  // creation order: breaks ties between equal keys
};

}  // namespace engine

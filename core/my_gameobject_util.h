#pragma once
// Setters for single parts of an object's local transform. Each reads the current value,
// replaces the named parts and writes it back; the other parts (depth included) are kept.
// A null target is ignored.
#include <cstdint>

namespace engine {
class Object;
}

namespace gw {

class MyGameobjectUtil {
 public:
  static void SetLocalPosition(engine::Object* target, float posX, float posY, float posZ);
  static void SetLocalPositionXY(engine::Object* target, float posX, float posY);
  static void SetLocalPositionX(engine::Object* target, float posX);
  static void SetLocalPositionY(engine::Object* target, float posY);
  static void SetLocalPositionZ(engine::Object* target, float posZ);

  // Angles in degrees.
  static void SetLocalEuler(engine::Object* target, float degX, float degY, float degZ);
  static void SetLocalEulerX(engine::Object* target, float deg);
  static void SetLocalEulerY(engine::Object* target, float deg);
  static void SetLocalEulerZ(engine::Object* target, float deg);

  static void SetLocalScale(engine::Object* target, float scaleX, float scaleY, float scaleZ);
  static void SetLocalScaleXY(engine::Object* target, float scaleX, float scaleY);
  static void SetLocalScaleX(engine::Object* target, float scale);
  static void SetLocalScaleY(engine::Object* target, float scale);

  // Gives the trigger boxes of the object itself and of its direct children (where every
  // stage object keeps its box) their place in the order of the trigger step's reports.
  static void SetReportKey(engine::Object* target, uint64_t key);
};

}  // namespace gw

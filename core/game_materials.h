#pragma once
// The shared materials of the game: every sprite, image and text is drawn with one of them,
// so recolouring a material recolours everything of its role at once. They live for the
// whole run, like assets.
#include "engine/material.h"

namespace gw {

struct GameMaterials {
  static engine::Material* ObjBack();
  static engine::Material* ObjFront();
  static engine::Material* ObjAccent();
  static engine::Material* UiBack();
  static engine::Material* UiFront();
  static engine::Material* UiAccent();
  // The materials of the trigger boxes (made transparent at start).
  static engine::Material* ColliderR();
  static engine::Material* ColliderG();
  static engine::Material* ColliderB();
};

}  // namespace gw

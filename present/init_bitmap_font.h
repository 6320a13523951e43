#pragma once
// A fixed pixel-font label: shows STR in the object's BitmapFont before the first frame.
#include <string>

#include "engine/component.h"
#include "engine/object.h"
#include "present/bitmap_font.h"

namespace gw {

class InitBitmapFont : public engine::ComponentOf<InitBitmapFont> {
 public:
  std::string STR;

 protected:
  void Start() override {
    if (STR.empty()) return;
    if (auto* font = GetObject().GetComponent<BitmapFont>()) font->UpdateString(STR);
  }
};

}  // namespace gw

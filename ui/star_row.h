#pragma once
// A small row of stars drawn as pictures: a hollow frame for every slot and a filled body
// over the frames of the stars taken, so that taken and missing stars read apart at any
// size. Used where a star line is shown as a text of ★ and ☆ (the stage buttons).
#include <string_view>
#include <vector>

#include "engine/component.h"

namespace engine {
class UiImage;
}

namespace gw {

class StarRow : public engine::ComponentOf<StarRow> {
 public:
  // One frame and one body per slot, made by the layout for the most slots a row shows.
  std::vector<engine::UiImage*> LIST_IMG_FRAME;
  std::vector<engine::UiImage*> LIST_IMG_BODY;
  float POS_INTERVAL = 9.0f;

  // Shows the slots of a star line ("★★☆"): one frame per character, a body over each ★.
  void ShowLine(std::string_view line);
  int GetShownSlots() const { return mSlots; }
  int GetShownFilled() const { return mFilled; }

  void RemapReferences(const engine::CloneMap& map) override;

 private:
  int mSlots = 0;
  int mFilled = 0;
};

}  // namespace gw

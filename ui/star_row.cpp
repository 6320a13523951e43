/*
 * Turns a text line into picture slots: ShowLine first reads the marks into a fixed array, then
 * walks the images to switch, place and count them. It makes no images, so the length of the frame
 * list caps what can show. Each call sets every frame anew, so a shorter line hides the slots left
 * over.
 */
#include "ui/star_row.h"

#include <algorithm>

#include "engine/object.h"
#include "engine/ui_image.h"

namespace gw {

namespace {
constexpr std::string_view kFilled = "★";
constexpr std::string_view kHollow = "☆";
}  // namespace

void StarRow::ShowLine(std::string_view line) {
  // The slots in order: true for a taken star.
  bool slots[16];
  int n = 0;
  while (!line.empty() && n < 16) {
    if (line.substr(0, kFilled.size()) == kFilled) {
      slots[n++] = true;
      line.remove_prefix(kFilled.size());
    } else if (line.substr(0, kHollow.size()) == kHollow) {
      slots[n++] = false;
      line.remove_prefix(kHollow.size());
    } else {
      // Any other byte is skipped and makes no slot.
      line.remove_prefix(1);
    }
  }
  const int shown = std::min<int>(n, static_cast<int>(LIST_IMG_FRAME.size()));
  mSlots = shown;
  mFilled = 0;
  for (size_t i = 0; i < LIST_IMG_FRAME.size(); ++i) {
    const int k = static_cast<int>(i);
    const bool on = k < shown;
    // Three slots 9 apart land at -9, 0 and 9.
    const float x = (k - (shown - 1) * 0.5f) * POS_INTERVAL;
    LIST_IMG_FRAME[i]->GetObject().SetActive(on);
    LIST_IMG_FRAME[i]->GetObject().SetLocalPosition({x, 0, 0});
    if (i < LIST_IMG_BODY.size()) {
      // The test of on must come first: slots is filled only up to n, and shown never exceeds n.
      const bool filled = on && slots[k];
      LIST_IMG_BODY[i]->GetObject().SetActive(filled);
      LIST_IMG_BODY[i]->GetObject().SetLocalPosition({x, 0, 0});
      if (filled) ++mFilled;
    }
  }
}

void StarRow::RemapReferences(const engine::CloneMap& map) {
  for (auto*& img : LIST_IMG_FRAME) map.Fix(img);
  for (auto*& img : LIST_IMG_BODY) map.Fix(img);
}

}  // namespace gw

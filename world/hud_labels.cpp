/*
 * Fits texts into their room by measuring them at the natural size, scaling the font down in
 * proportion and measuring again. Both functions stop shrinking at a floor, so a very long text
 * can still pass its room. Neither keeps any state, so a changed text needs a new call.
 */
#include "world/hud_labels.h"

#include <algorithm>

#include "engine/object.h"
#include "engine/text_metrics.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"

namespace gw {

void LayoutHudLabels(engine::UiText& category, engine::UiText& stage, const engine::UiText* life, float baseFontSize) {
  const float startX = category.GetObject().GetLocalPosition().x;
  // The life label's x is its right edge, so its text width and a half character's gap come off.
  float limit = life ? life->GetObject().GetLocalPosition().x - engine::TextLineWidth(life->text, life->fontSize) -
                           life->fontSize * 0.5f
                     : startX + 1000.0f;
  // Widths at the natural size; shrink evenly when the row is too short.
  const float needed = engine::TextLineWidth(category.text, baseFontSize) + baseFontSize * 0.5f +
                       engine::TextLineWidth(stage.text, baseFontSize);
  const float room = std::max(limit - startX, 1.0f);
  // With base 7, 100 needed and room for 80, the size is 5.6; it never falls below 3.5.
  const float size = needed > room ? std::max(baseFontSize * room / needed, baseFontSize * 0.5f) : baseFontSize;
  category.fontSize = size;
  stage.fontSize = size;
  const float categoryW = engine::TextLineWidth(category.text, size);
  const float stageW = engine::TextLineWidth(stage.text, size);
  category.size.x = std::max(categoryW, 1.0f);
  stage.size.x = std::max(stageW, 1.0f);
  engine::Vec3 p = stage.GetObject().GetLocalPosition();
  // An empty course text takes no gap, so the stage label then starts at startX.
  p.x = startX + categoryW + (categoryW > 0 ? size * 0.5f : 0.0f);
  stage.GetObject().SetLocalPosition(p);
}

void FitKeyLabel(engine::UiText& label, const std::string& text, float width, float baseFontSize) {
  label.SetText(text);
  const engine::Vec2 natural = engine::TextSize(text, baseFontSize, label.lineSpacing);
  // At base 5 and width 14, a text 20 wide gets 3.5; one 28 wide would get 2.5 and is held at 3.
  const float size = natural.x > width ? std::max(baseFontSize * width / natural.x, baseFontSize * 0.6f) : baseFontSize;
  label.fontSize = size;
  const engine::Vec2 ink = engine::TextSize(text, size, label.lineSpacing);
  label.size = {std::max(ink.x, 1.0f), std::max(ink.y, 1.0f)};
  if (auto* plate = label.GetObject().GetComponent<engine::UiImage>()) {
    plate->size = {ink.x + 2, ink.y + 1};
    plate->pivot = label.pivot;
    // The plate shares the label's object, so an empty text makes it transparent and leaves the
    // object active.
    plate->color.a = text.empty() ? 0.0f : 1.0f;
  }
}

}  // namespace gw

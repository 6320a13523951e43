#pragma once
// The layout of the HUD's labels by the room their texts take: the stage label follows the
// course label at a half character's gap, and when the two would reach the life marks both
// are drawn smaller until they fit. Every language fits the same row this way.
#include <string>

namespace engine {
class UiText;
}

namespace gw {

// `category` and `stage` are left-aligned labels on one row; `life` (may be null) is
// right-aligned at the row's other end. `baseFontSize` is the labels' natural size.
void LayoutHudLabels(engine::UiText& category, engine::UiText& stage, const engine::UiText* life, float baseFontSize);

// A key label beside a pad button: `text` at `baseFontSize`, smaller when its widest line
// would pass `width`; its plate (an image on the same object) fits the lines.
void FitKeyLabel(engine::UiText& label, const std::string& text, float width, float baseFontSize);

}  // namespace gw

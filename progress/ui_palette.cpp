#include "progress/ui_palette.h"

#include <optional>

#include "progress/contrast.h"

namespace gw {
namespace {

constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kBlack{0, 0, 0, 1};
constexpr int kSteps = 50;

struct Moved {
  engine::Color color;
  float t;  // how far it moved, 0 to 1
};

// The colour nearest to c on its way to `towards` that reaches the contrast against ref.
std::optional<Moved> Reach(engine::Color c, engine::Color towards, engine::Color ref) {
  for (int i = 0; i <= kSteps; ++i) {
    const float t = static_cast<float>(i) / kSteps;
    const engine::Color m = MixColor(c, towards, t);
    if (ContrastRatio(m, ref) >= UI_PALETTE_CONTRAST) return Moved{m, t};
  }
  return std::nullopt;
}

// c moved away from ref: towards white when it is the lighter, else black; with `flip`, the
// other way when that cannot reach the contrast (counted as the whole way and more).
std::optional<Moved> Apart(engine::Color c, engine::Color ref, bool flip) {
  const bool lighter = RelativeLuminance(c) >= RelativeLuminance(ref);
  if (auto m = Reach(c, lighter ? kWhite : kBlack, ref)) return m;
  if (!flip) return std::nullopt;
  auto m = Reach(c, lighter ? kBlack : kWhite, ref);
  if (m) m->t += 1;
  return m;
}

}  // namespace

UiPalette MakeUiPalette(engine::Color back, engine::Color front, engine::Color accent) {
  // The palette that changes the set least: the back colour may move away from the front
  // colour, front and accent away from the back colour (keeping their side, lighter or
  // darker, unless no palette does). The accent's change counts twice, for the accent is
  // what tells one set from another.
  const engine::Color far = RelativeLuminance(front) >= RelativeLuminance(back) ? kBlack : kWhite;
  for (bool flip : {false, true}) {
    std::optional<UiPalette> best;
    float bestCost = 0;
    for (int i = 0; i <= kSteps; ++i) {
      const float tb = static_cast<float>(i) / kSteps;
      const engine::Color b = MixColor(back, far, tb);
      const auto f = Apart(front, b, flip);
      const auto a = Apart(accent, b, flip);
      if (!f || !a) continue;
      const float cost = tb + f->t + 2 * a->t;
      if (!best || cost < bestCost) {
        best = UiPalette{b, f->color, a->color};
        bestCost = cost;
      }
    }
    if (best) return *best;
  }
  return {far, far == kBlack ? kWhite : kBlack, far == kBlack ? kWhite : kBlack};
}

}  // namespace gw

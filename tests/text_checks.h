#pragma once
// What the tests that look at texts need: the texts shown under a few layers, where their
// characters lie on the screen (narrowed by the lists that clip them), and how well they
// stand out from what lies behind them, measured on the drawn picture.
#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/app.h"
#include "engine/canvas.h"
#include "engine/draw_list.h"
#include "engine/object.h"
#include "engine/sdl/sdl_draw.h"
#include "engine/text_metrics.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"
#include "progress/contrast.h"

namespace gwtest {

inline void CollectShownTexts(engine::Object* o, std::vector<engine::UiText*>& out) {
  if (!o || !o->IsActiveInHierarchy()) return;
  if (auto* t = o->GetComponent<engine::UiText>(); t && !t->text.empty() && t->FinalColor().a > 0.01f)
    out.push_back(t);
  for (engine::Object* c : o->GetChildren()) CollectShownTexts(c, out);
}

inline std::vector<engine::UiText*> ShownTexts(const std::vector<engine::Object*>& layers) {
  std::vector<engine::UiText*> out;
  for (engine::Object* l : layers) CollectShownTexts(l, out);
  return out;
}

inline engine::Rect ScreenRectOf(const engine::Affine& m, const engine::Rect& r) {
  const engine::Vec2 a = m.Apply({r.x, r.y}), b = m.Apply({r.x + r.w, r.y + r.h});
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

inline engine::Rect Intersect(const engine::Rect& a, const engine::Rect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Where a text's characters are drawn, in screen pixels (origin lower-left), within the lists
// that clip it; zero size when clipped away.
inline engine::Rect TextScreenRect(const engine::UiText& t, engine::Vec2 screen) {
  const engine::Object* root = &t.GetObject();
  while (root->GetParent()) root = root->GetParent();
  const auto* canvas = root->GetComponent<engine::Canvas>();
  if (!canvas) return {};
  const engine::Affine toScreen = canvas->CanvasToScreen(screen);
  engine::Rect r = ScreenRectOf(toScreen * t.GetObject().WorldMatrix(), engine::TextInkRect(t));
  for (const engine::Object* o = t.GetObject().GetParent(); o; o = o->GetParent())
    if (const auto* img = o->GetComponent<engine::UiImage>(); img && img->clipsChildren)
      r = Intersect(r, ScreenRectOf(toScreen * o->WorldMatrix(), img->LocalRect()));
  return r;
}

inline std::string Describe(const engine::UiText& t) {
  std::string path = t.GetObject().GetName();
  for (const engine::Object* o = t.GetObject().GetParent(); o && !o->GetComponent<engine::Canvas>(); o = o->GetParent())
    path = o->GetName() + "/" + path;
  std::string text;
  for (char c : t.text)
    if (c == '\n') text += "/";
    else if (c != '\r') text += c;
  return path + " \"" + text + "\"";
}

// Draws the scene into a picture of the screen's size.
class Picture {
 public:
  explicit Picture(engine::Vec2 screen)
      : mW(static_cast<int>(screen.x)), mH(static_cast<int>(screen.y)),
        mSurface(SDL_CreateRGBSurfaceWithFormat(0, mW, mH, 32, SDL_PIXELFORMAT_ARGB8888)),
        mRenderer(mSurface ? SDL_CreateSoftwareRenderer(mSurface) : nullptr),
        mDrawer(mRenderer ? std::make_unique<engine::sdl::Drawer>(mRenderer) : nullptr) {}
  ~Picture() {
    mDrawer.reset();
    if (mRenderer) SDL_DestroyRenderer(mRenderer);
    if (mSurface) SDL_FreeSurface(mSurface);
  }
  bool Ok() const { return mDrawer != nullptr; }

  void Draw(const engine::Scene& scene) {
    engine::BuildDrawList(scene, {static_cast<float>(mW), static_cast<float>(mH)}, mList);
    SDL_SetRenderDrawColor(mRenderer, 0, 0, 0, 255);
    SDL_RenderClear(mRenderer);
    mDrawer->Execute(mList, SDL_Rect{0, 0, mW, mH});
    SDL_RenderPresent(mRenderer);
    const auto* px = static_cast<const uint32_t*>(mSurface->pixels);
    const int pitch = mSurface->pitch / 4;
    mPixels.resize(static_cast<size_t>(mW) * mH);
    for (int y = 0; y < mH; ++y)
      std::copy(px + y * pitch, px + y * pitch + mW, mPixels.begin() + static_cast<ptrdiff_t>(y) * mW);
  }
  // ARGB at a pixel counted from the top-left.
  uint32_t At(int x, int y) const { return mPixels[static_cast<size_t>(y) * mW + x]; }
  int Width() const { return mW; }
  int Height() const { return mH; }

 private:
  int mW, mH;
  SDL_Surface* mSurface;
  SDL_Renderer* mRenderer;
  std::unique_ptr<engine::sdl::Drawer> mDrawer;
  engine::DrawList mList;
  std::vector<uint32_t> mPixels;
};

inline engine::Color ColorOf(uint32_t argb) {
  return {((argb >> 16) & 0xFF) / 255.0f, ((argb >> 8) & 0xFF) / 255.0f, (argb & 0xFF) / 255.0f, 1};
}

// The width the interface font draws a line in at 8 pixels.
inline float DrawnWidthAt8Px(const std::string& line) {
  if (!TTF_WasInit()) TTF_Init();
  TTF_Font* f = TTF_OpenFont(engine::sdl::FindFontFile().c_str(), 8);
  if (!f) return -1;
  int w = 0, h = 0;
  TTF_SizeUTF8(f, line.c_str(), &w, &h);
  TTF_CloseFont(f);
  return static_cast<float>(w);
}

struct TextContrast {
  float ratio = 0;  // the lowest contrast of the text's pixels but the lowest 2 %
  int pixels = 0;   // pixels of the picture that the text changes
};

// The contrast of a text against what lies behind it: the picture with the text and the same
// picture without it, compared pixel by pixel where they differ.
inline TextContrast MeasureTextContrast(const engine::Scene& scene, engine::UiText& t, const Picture& with,
                                        Picture& without) {
  const engine::Rect r = TextScreenRect(t, {static_cast<float>(with.Width()), static_cast<float>(with.Height())});
  TextContrast out;
  if (r.w <= 0 || r.h <= 0) return out;
  const float alpha = t.color.a;
  t.color.a = 0;
  without.Draw(scene);
  t.color.a = alpha;
  const int x0 = std::max(0, static_cast<int>(std::floor(r.x)) - 2);
  const int x1 = std::min(with.Width(), static_cast<int>(std::ceil(r.x + r.w)) + 2);
  const int y0 = std::max(0, static_cast<int>(std::floor(with.Height() - (r.y + r.h))) - 2);
  const int y1 = std::min(with.Height(), static_cast<int>(std::ceil(with.Height() - r.y)) + 2);
  std::vector<float> ratios;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (with.At(x, y) != without.At(x, y))
        ratios.push_back(gw::ContrastRatio(ColorOf(with.At(x, y)), ColorOf(without.At(x, y))));
  out.pixels = static_cast<int>(ratios.size());
  if (ratios.empty()) return out;
  std::sort(ratios.begin(), ratios.end());
  out.ratio = ratios[ratios.size() / 50];
  return out;
}

}  // namespace gwtest

/*
 * Cuts one sprite into a three by three grid and lays the cells out as child images that fill a
 * rectangle. Create builds the children once and stores size and border. Later changes go through
 * the setters, which write to the children and call Layout when the size changes or the colour
 * crosses between solid and see-through. Layout depends on mSize, mBorder and the alpha of mColor,
 * so these must be set before it runs.
 */
#include "ui/sliced_image.h"

#include <algorithm>
#include <array>
#include <deque>
#include <map>
#include <utility>

#include "engine/object.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "engine/ui_image.h"

namespace gw {
namespace {

// The nine cells of a sprite, made once per sprite and border and kept for the run (sprites
// themselves live for the run).
const engine::Sprite* const* Pieces(const engine::Sprite* s, int b) {
  // The key holds the border too, so one sprite cut with two borders gives two sets. Map entries
  // stay in place as others are added, which keeps the returned pointer valid.
  static std::map<std::pair<const engine::Sprite*, int>, std::array<const engine::Sprite*, 9>> cache;
  // A deque, because push_back leaves earlier elements where they are; a vector could move them
  // and leave the cached pointers dangling.
  static std::deque<engine::Sprite> store;
  auto key = std::make_pair(s, b);
  auto it = cache.find(key);
  if (it != cache.end()) return it->second.data();
  std::array<const engine::Sprite*, 9> out{};
  // A sprite 32 wide with b = 8 gives offsets 0, 8, 24 and widths 8, 16, 8.
  const int xs[3] = {0, b, s->w - b}, ws[3] = {b, s->w - 2 * b, b};
  const int ys[3] = {0, b, s->h - b}, hs[3] = {b, s->h - 2 * b, b};
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      engine::Sprite piece = *s;
      piece.x = s->x + xs[col];
      piece.y = s->y + ys[row];
      piece.w = ws[col];
      piece.h = hs[row];
      store.push_back(piece);
      out[row * 3 + col] = &store.back();
    }
  return cache.emplace(key, out).first->second.data();
}

}  // namespace

SlicedImage* SlicedImage::Create(engine::Object* object, const engine::Sprite* sprite, int borderPx,
                                 float unitsPerPixel, engine::Vec2 size, engine::Material* material) {
  auto* self = object->AddComponent<SlicedImage>();
  engine::Scene& scene = object->GetScene();
  // Strictly greater, so that the middle cell is at least one pixel: a border of 8 needs 17 pixels
  // each way.
  const bool sliced = sprite && borderPx > 0 && sprite->w > 2 * borderPx && sprite->h > 2 * borderPx;
  const engine::Sprite* const* parts = sliced ? Pieces(sprite, borderPx) : nullptr;
  self->mBorder = sliced ? borderPx * unitsPerPixel : 0;
  self->mWhole = sprite;
  self->mMiddle = sliced ? parts[4] : sprite;
  for (int i = 0; i < 9; ++i) {
    // Without a picture to cut, the middle piece alone is a flat rectangle.
    if (!sliced && i != 4) continue;
    engine::Object* o = scene.CreateObject("Slice", object);
    auto* img = o->AddComponent<engine::UiImage>();
    img->sprite = sliced ? parts[i] : sprite;
    img->material = material;
    img->raycastTarget = false;
    self->mPart[i] = img;
  }
  self->mSize = size;
  self->Layout();
  return self;
}

void SlicedImage::Layout() {
  const bool whole = mColor.a < 1 || mBorder <= 0;
  // In a small rectangle the corners shrink instead of overlapping: border 8 in a size of 10 by 40
  // gives b = 5 and a middle column of 0 before the overlap below.
  const float b = std::min({mBorder, mSize.x * 0.5f, mSize.y * 0.5f});
  // Centres of the columns around the parent's origin: width 100 and b = 8 give -46, 0 and 46.
  const float xs[3] = {-mSize.x * 0.5f + b * 0.5f, 0, mSize.x * 0.5f - b * 0.5f};
  const float ws[3] = {b, std::max(0.0f, mSize.x - 2 * b), b};
  // Picture rows run from the top.
  const float ys[3] = {mSize.y * 0.5f - b * 0.5f, 0, -mSize.y * 0.5f + b * 0.5f};
  const float hs[3] = {b, std::max(0.0f, mSize.y - 2 * b), b};
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      const int i = row * 3 + col;
      engine::UiImage* img = mPart[i];
      // Uncut, only piece 4 was created and the other entries stay null.
      if (!img) continue;
      if (whole) {
        img->GetObject().SetActive(i == 4);
        img->sprite = mWhole;
        img->size = mSize;
        img->GetObject().SetLocalPosition({0, 0, 0});
        continue;
      }
      img->GetObject().SetActive(true);
      img->sprite = i == 4 ? mMiddle : img->sprite;
      // A hair of overlap in the stretched pieces hides seams at any scale.
      img->size = {ws[col] + (col == 1 ? 0.8f : 0.0f), hs[row] + (row == 1 ? 0.8f : 0.0f)};
      img->GetObject().SetLocalPosition({xs[col], ys[row], 0});
    }
}

void SlicedImage::SetSize(engine::Vec2 size) {
  mSize = size;
  Layout();
}

void SlicedImage::SetColor(engine::Color color) {
  // Compared before mColor is overwritten. A fade from 0.5 to 0.3 needs no new layout, one from 1
  // to 0.9 does.
  const bool relayout = (color.a < 1) != (mColor.a < 1);
  mColor = color;
  for (engine::UiImage* img : mPart)
    if (img) img->color = color;
  if (relayout) Layout();
}

void SlicedImage::SetOpacity(float opacity) {
  engine::Color c = mColor;
  c.a = opacity;
  SetColor(c);
}

void SlicedImage::SetMaterial(engine::Material* material) {
  for (engine::UiImage* img : mPart)
    if (img) img->material = material;
}

void SlicedImage::RemapReferences(const engine::CloneMap& map) {
  // A reference to the array's own pointer, so that Fix can rewrite the entry and not a copy.
  for (engine::UiImage*& img : mPart) map.Fix(img);
}

}  // namespace gw

/*
 * Builds interface pieces out of scene objects, using cells of a shared button picture. A cell is
 * cut into nine sub-sprites through a cache that lasts the whole run, and each becomes an image
 * under one root. The button stacks a clear touch area, such a nine-slice and a label, then wires
 * press and release to a slider component that moves the label alone. Everything is created
 * through the scene passed in, and callers get plain pointers back.
 */
#include "scenes/framed_button.h"

#include <deque>
#include <map>
#include <tuple>

#include "engine/object.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "engine/ui_button.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"
#include "ui/button_content_slider.h"

namespace gw {
namespace {

constexpr int kBorderPx = 8;

// Pieces of sheet cells, made once and kept for the run like the sheets themselves.
const engine::Sprite* Piece(const engine::Sprite& cell, int x, int y, int w, int h) {
  // A deque keeps its elements in place on push_back, so the pointers held in the map and in live
  // images stay valid; a vector would move them as it grows.
  static std::deque<engine::Sprite> store;
  static std::map<std::tuple<int, int, int, int, int>, const engine::Sprite*> known;
  // The key is the image plus the absolute rectangle in it, so equal cuts share one sprite and
  // rebuilding a button adds nothing to the store.
  const auto key = std::make_tuple(cell.image, cell.x + x, cell.y + y, w, h);
  if (auto it = known.find(key); it != known.end()) return it->second;
  engine::Sprite s = cell;
  s.x = cell.x + x;
  s.y = cell.y + y;
  s.w = w;
  s.h = h;
  store.push_back(s);
  known[key] = &store.back();
  return &store.back();
}

}  // namespace

engine::Object* BuildNineSlice(engine::Scene& scene, engine::Object* parent, const std::string& name, engine::Vec2 pos,
                               engine::Vec2 size, int cell, float border, engine::Material* material) {
  engine::Object* root = scene.CreateObject(name, parent);
  root->SetLocalPosition({pos.x, pos.y, 0});
  const auto& sheet = engine::LoadSprites("Sprites/UI/button");
  // A cell number outside the sheet still gives the placed root, without images, so callers never
  // get null from this path.
  if (cell < 0 || cell >= static_cast<int>(sheet.size())) return root;
  const engine::Sprite& c = *sheet[cell];
  const int b = kBorderPx;
  // A cell 32 pixels wide gives starts 0, 8, 24 and widths 8, 16, 8. The cell must exceed 16
  // pixels each way, or the middle has no pixels.
  const int px[3] = {0, b, c.w - b}, pw[3] = {b, c.w - 2 * b, b};
  const int py[3] = {0, b, c.h - b}, ph[3] = {b, c.h - 2 * b, b};
  const float mw = size.x - 2 * border, mh = size.y - 2 * border;
  // Centres, not edges: width 100 with border 6 gives -47, 0, 47 and widths 6, 88, 6, which meet
  // at -44 and 44.
  const float ux[3] = {-size.x * 0.5f + border * 0.5f, 0, size.x * 0.5f - border * 0.5f};
  const float uw[3] = {border, mw, border};
  // Picture rows run downwards, interface y upwards.
  const float uy[3] = {size.y * 0.5f - border * 0.5f, 0, -size.y * 0.5f + border * 0.5f};
  const float uh[3] = {border, mh, border};
  for (int j = 0; j < 3; ++j) {
    for (int i = 0; i < 3; ++i) {
      // A size of exactly two borders leaves no middle, so just the corners are made; the numbers
      // in the names then have gaps.
      if (uw[i] <= 0 || uh[j] <= 0) continue;
      engine::Object* o = scene.CreateObject(name + "_" + std::to_string(j * 3 + i), root);
      o->SetLocalPosition({ux[i], uy[j], 0});
      auto* img = o->AddComponent<engine::UiImage>();
      img->sprite = Piece(c, px[i], py[j], pw[i], ph[j]);
      // A hair of overlap hides seams between the pieces at any scale.
      img->size = {uw[i] + (i == 1 ? 0.3f : 0.0f), uh[j] + (j == 1 ? 0.3f : 0.0f)};
      img->material = material;
      img->raycastTarget = false;
    }
  }
  return root;
}

FramedButton BuildFramedButton(engine::Scene& scene, engine::Object* parent, const std::string& name,
                               engine::Vec2 pos, engine::Vec2 size, engine::Material* face, engine::Material* ink,
                               float fontSize, const std::string& text) {
  engine::Object* root = scene.CreateObject(name, parent);
  root->SetLocalPosition({pos.x, pos.y, 0});
  auto* hit = root->AddComponent<engine::UiImage>();
  hit->size = size;
  hit->color = {1, 1, 1, 0};
  BuildNineSlice(scene, root, name + "Face", {0, 0}, size, 2, 6, face);

  engine::Object* labelObj = scene.CreateObject(name + "Label", root);
  labelObj->SetLocalPosition({0, 1, 0});  // above the lip
  auto* label = labelObj->AddComponent<engine::UiText>();
  label->text = text;
  label->fontSize = fontSize;
  label->material = ink;
  label->size = {size.x - 4, size.y - 4};

  auto* slider = root->AddComponent<ButtonContentSlider>();
  slider->CONTENT = labelObj;
  auto* button = root->AddComponent<engine::UiButton>();
  // Only press and release are bound here; the click action is left for the caller to set on the
  // returned button.
  button->onDown = engine::Callback::To<&ButtonContentSlider::ButtonDown>(slider);
  button->onUp = engine::Callback::To<&ButtonContentSlider::ButtonUp>(slider);
  return {button, label};
}

}  // namespace gw

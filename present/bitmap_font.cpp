/*
 * Lays out a string as child images of the label's object and changes them in place later.
 * InitString destroys the old children, creates one image per counted unit and records it in
 * mImageList; UpdateString, SetOpacity and SetColor then work through that list. ForEachChar
 * drives both the counting and the placing, so the two agree on malformed text as well. The glyph
 * sheets are loaded at the first request and shared by all labels through two static pointers.
 */
#include "present/bitmap_font.h"

#include "engine/material.h"
#include "engine/object.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "engine/ui_image.h"
#include "present/ascii_master.h"
#include "progress/global.h"

namespace gw {
namespace {

// Glyph shown for characters the sheets do not have.
constexpr int kUnknownGlyph = 31;

// Calls f once per 16-bit unit of the UTF-8 string, with the bytes of its character. A
// character beyond the basic plane counts twice, a malformed byte once; neither is in the
// character map, so both show the unknown glyph.
template <class F>
void ForEachChar(std::string_view s, F&& f) {
  size_t i = 0;
  while (i < s.size()) {
    const auto b = static_cast<unsigned char>(s[i]);
    size_t len = 1;
    int units = 1;
    if (b >= 0xC0 && b < 0xE0) len = 2;
    else if (b >= 0xE0 && b < 0xF0) len = 3;
    else if (b >= 0xF0 && b < 0xF8) len = 4, units = 2;
    // Tested before the continuation bytes are read, so a character cut off at the end never leads
    // past the string. The bytes E3 81 82 give one call; E3 81 alone gives two, one per byte.
    bool whole = i + len <= s.size();
    for (size_t k = 1; whole && k < len; ++k)
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) whole = false;
    if (!whole) len = 1, units = 1;
    const std::string_view ch = s.substr(i, len);
    for (int u = 0; u < units; ++u) f(ch);
    i += len;
  }
}

}  // namespace

const std::vector<const engine::Sprite*>* BitmapFont::mSpriteArray_8x10 = nullptr;
const std::vector<const engine::Sprite*>* BitmapFont::mSpriteArray_3x5 = nullptr;

BitmapFont::BitmapFont(TYPE fontType) : FONT_TYPE(fontType) { SetMetrics(); }

void BitmapFont::Awake() { SetMetrics(); }

void BitmapFont::SetMetrics() {
  switch (FONT_TYPE) {
    case FONT_8X10:
      mFontWidth = 8;
      mFontHeight = 10;
      mIntervalX = 7;  // neighbours overlap by one unit
      break;
    case FONT_3X5:
      mFontWidth = 3;
      mFontHeight = 5;
      // Leaves one unit of space between glyphs 3 wide.
      mIntervalX = 4;
      break;
  }
}

int BitmapFont::CountChars(std::string_view str) {
  int n = 0;
  ForEachChar(str, [&](std::string_view) { ++n; });
  return n;
}

const std::vector<const engine::Sprite*>& BitmapFont::Sheet(TYPE fontType) {
  if (fontType == FONT_3X5) {
    // Only the address is kept, so the vector that LoadSprites returns has to stay in place for
    // the rest of the run.
    if (!mSpriteArray_3x5) mSpriteArray_3x5 = &engine::LoadSprites("Sprites/font_3x5");
    return *mSpriteArray_3x5;
  }
  if (!mSpriteArray_8x10) mSpriteArray_8x10 = &engine::LoadSprites("Sprites/font_8x10");
  return *mSpriteArray_8x10;
}

const engine::Sprite* BitmapFont::PickSprite(const std::vector<const engine::Sprite*>& sheet, std::string_view ch) {
  if (sheet.empty()) return nullptr;
  int index = AsciiMaster::GetCodeIndex(ch);
  if (index == -1) index = kUnknownGlyph;
  // Also catches the unknown glyph when the sheet has fewer than 32 sprites.
  if (index < 0 || index >= static_cast<int>(sheet.size())) index = 0;
  return sheet[index];
}

const engine::Sprite* BitmapFont::GetSprite(TYPE fontType, std::string_view ch) {
  return PickSprite(Sheet(fontType), ch);
}

void BitmapFont::InitString(std::string_view str, ALIGN align) {
  // The font type is a template setting that may be given after the component was added.
  SetMetrics();
  FONT_ALIGN = align;
  mImageList.clear();

  engine::Object& self = GetObject();
  engine::Scene& scene = self.GetScene();
  // A copy, since destroying a child may change the object's own list.
  const std::vector<engine::Object*> old = self.GetChildren();
  for (engine::Object* child : old) scene.Destroy(child);

  const int n = CountChars(str);
  const float interval = mIntervalX;
  float firstX = 0;
  // Four 8 x 10 characters span three steps of 7: RIGHT starts at -21 and ends at 0, CENTER runs
  // from -10.5 to 10.5. LEFT and ZERO start at 0.
  if (align == RIGHT) firstX = -(n - 1) * interval;
  else if (align == CENTER) firstX = -(n - 1) * interval * 0.5f;

  Global& global = Global::Instance();
  engine::Material* material = nullptr;
  switch (INIT_COLOR) {
    case BACK: material = global.GetUiBackMaterial(); break;
    case ACCENT: material = global.GetUiAccentMaterial(); break;
    default: material = global.GetUiFrontMaterial(); break;
  }
  if (n == 0) return;

  mImageList.reserve(static_cast<size_t>(n));
  int i = 0;
  ForEachChar(str, [&](std::string_view ch) {
    engine::Object* obj = PREFAB_IMAGE_OBJECT ? scene.Instantiate(*PREFAB_IMAGE_OBJECT, &self)
                                              : scene.CreateObject("Char", &self);
    // A template is usually kept hidden; its copies are shown.
    obj->SetActive(true);
    auto* image = obj->GetComponent<engine::UiImage>();
    if (!image) image = obj->AddComponent<engine::UiImage>();
    image->size = {mFontWidth, mFontHeight};
    const engine::Vec3 scale = obj->GetLocalScale();
    obj->SetLocalScale({1, 1, scale.z});
    obj->SetLocalEuler({0, 0, 0});
    obj->SetLocalPosition({firstX + static_cast<float>(i) * interval, 0, 0});
    image->sprite = GetSprite(FONT_TYPE, ch);
    image->raycastTarget = false;
    image->material = material;
    // At full opacity the image keeps the alpha it was made with.
    if (mOpacity < 1) image->color.a = mOpacity;
    mImageList.push_back(image);
    ++i;
  });
}

void BitmapFont::UpdateString(std::string_view str) {
  if (CountChars(str) != static_cast<int>(mImageList.size())) {
    InitString(str, FONT_ALIGN);
    return;
  }
  size_t i = 0;
  // The counts matched above, so i stays within mImageList.
  ForEachChar(str, [&](std::string_view ch) { mImageList[i++]->sprite = GetSprite(FONT_TYPE, ch); });
}

void BitmapFont::SetOpacity(float opacity) {
  mOpacity = opacity;
  for (engine::UiImage* image : mImageList) image->color.a = opacity;
}

// The colour is not stored: a row rebuilt afterwards starts from the colours its images are made
// with, so the call has to be repeated.
void BitmapFont::SetColor(engine::Color col) {
  for (engine::UiImage* image : mImageList) image->color = {col.r, col.g, col.b, mOpacity};
}

void BitmapFont::RemapReferences(const engine::CloneMap& map) {
  map.Fix(PREFAB_IMAGE_OBJECT);
  // Bound by reference so that Fix changes the list's own entry, not a copy of the pointer.
  for (engine::UiImage*& image : mImageList) map.Fix(image);
}

}  // namespace gw

#pragma once
// A pixel-font label: turns a string into a row of interface images, one per character, cut
// from the 8 x 10 or the 3 x 5 font sheet. The row is left-aligned, centred or right-aligned
// on the object's position, and the characters take one of the theme's interface materials,
// so they recolour with the colour set.
#include <string_view>
#include <vector>

#include "engine/color.h"
#include "engine/component.h"

namespace engine {
class Object;
class UiImage;
struct Sprite;
}  // namespace engine

namespace gw {

class BitmapFont : public engine::ComponentOf<BitmapFont> {
 public:
  enum TYPE { FONT_8X10 = 0, FONT_3X5 = 1 };
  enum ALIGN { ZERO = 0, LEFT = 1, CENTER = 2, RIGHT = 3 };
  enum COLOR_TYPE { FRONT = 0, BACK = 1, ACCENT = 2 };

  BitmapFont() = default;
  // With the font known up front, the metrics are right from the start.
  explicit BitmapFont(TYPE fontType);

  // Template of one character: an object with a UiImage, kept outside the font's object
  // (the font's children are its characters). Without one, plain images are made.
  engine::Object* PREFAB_IMAGE_OBJECT = nullptr;
  TYPE FONT_TYPE = FONT_8X10;
  ALIGN FONT_ALIGN = LEFT;
  COLOR_TYPE INIT_COLOR = FRONT;

  // Rebuilds the row of characters for `str` (UTF-8; one image per 16-bit unit).
  void InitString(std::string_view str, ALIGN align);
  // Shows `str`; rebuilds only when its length differs from the characters shown, otherwise
  // only the sprites change.
  void UpdateString(std::string_view str);
  // The alpha of every character, now and for characters made later; colours stay.
  void SetOpacity(float opacity);
  // Every character gets the colour's red, green and blue with the font's opacity.
  void SetColor(engine::Color col);

  // The glyph for one character: the 3 x 5 sheet for FONT_3X5, the 8 x 10 sheet otherwise.
  static const engine::Sprite* GetSprite(TYPE fontType, std::string_view ch);
  // The glyph for one character in a given sheet: unknown characters show glyph 31 (the
  // question mark), an index past the sheet's end shows sprite 0, an empty sheet nothing.
  static const engine::Sprite* PickSprite(const std::vector<const engine::Sprite*>& sheet, std::string_view ch);
  // The number of 16-bit units of a UTF-8 string (the characters a font shows for it).
  static int CountChars(std::string_view str);

  const std::vector<engine::UiImage*>& GetImageList() const { return mImageList; }
  float GetOpacity() const { return mOpacity; }

  void RemapReferences(const engine::CloneMap& map) override;

 protected:
  void Awake() override;

 private:
  void SetMetrics();
  static const std::vector<const engine::Sprite*>& Sheet(TYPE fontType);

  static const std::vector<const engine::Sprite*>* mSpriteArray_8x10;
  static const std::vector<const engine::Sprite*>* mSpriteArray_3x5;

  std::vector<engine::UiImage*> mImageList;
  float mOpacity = 1.0f;
  float mFontWidth = 8.0f;
  float mFontHeight = 10.0f;
  float mIntervalX = 7.0f;
};

}  // namespace gw

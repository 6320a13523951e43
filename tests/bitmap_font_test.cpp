// The pixel font: the character map, glyph choice, the row layout by alignment, rebuilding
// only on a change of length, opacity and colour, and the two label helpers.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/material.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "engine/system_info.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"
#include "present/ascii_master.h"
#include "present/bitmap_font.h"
#include "present/init_bitmap_font.h"
#include "present/init_text.h"
#include "progress/global.h"

namespace {

using gw::AsciiMaster;
using gw::BitmapFont;

TEST(AsciiMasterTest, GlyphIndices) {
  // Indices below go up to 159, beyond this size, so an index is a cell of the sheet and not a
  // position in the map.
  EXPECT_EQ(AsciiMaster::CHAR_MAP.size(), 141u);
  struct Case {
    const char* ch;
    int index;
  };
  // For ASCII the index is the code minus 32: "A" is 65 - 32 = 33. For the half-width forms it is
  // the code minus 0xFF00: U+FF70 gives 0x70 = 112. Characters without a glyph give -1, and so do
  // an empty string and more than one character.
  const Case cases[] = {
      {" ", 0},        {"!", 1},         {"0", 16},        {"A", 33},        {"~", 94},
      {"a", 65},       {"y", 89},        {"b", -1},        {"z", -1},        {"\\", -1},
      {"`", -1},       {"\xef\xbd\xa2", 98},  // U+FF62 half-width left corner bracket
      {"\xef\xbd\xb0", 112},                  // U+FF70 half-width prolonged sound mark
      {"\xef\xbe\x9f", 159},                  // U+FF9F half-width semi-voiced sound mark
      {"\xef\xbd\xa4", -1},                   // U+FF64 half-width comma: not drawn
      {"\xef\xbd\xa1", -1},                   // U+FF61 half-width full stop: not drawn
      {"", -1},        {"ad", -1},
  };
  for (const Case& c : cases) EXPECT_EQ(AsciiMaster::GetCodeIndex(c.ch), c.index) << "'" << c.ch << "'";
}

TEST(BitmapFontGlyphTest, UnknownCharactersShowTheQuestionMarkAndShortSheetsTheSpace) {
  // 160 cells hold the indices 0 to 159, the highest one in use. The lists below keep pointers
  // into this vector, so it must not grow after they are filled.
  std::vector<engine::Sprite> cells(160);
  std::vector<const engine::Sprite*> full, shortSheet, empty;
  for (auto& c : cells) full.push_back(&c);
  // Long enough for the question mark (31) but not for "a" (65), which separates the two
  // fallbacks.
  shortSheet.assign(full.begin(), full.begin() + 40);
  // "b" has no glyph, so the question mark stands in: 63 - 32 = 31.
  EXPECT_EQ(BitmapFont::PickSprite(full, "b"), full[31]);
  EXPECT_EQ(BitmapFont::PickSprite(full, "a"), full[65]);
  EXPECT_EQ(BitmapFont::PickSprite(shortSheet, "a"), shortSheet[0]) << "past the end of the sheet";
  EXPECT_EQ(BitmapFont::PickSprite(shortSheet, "b"), shortSheet[31]);
  // With no cells there is not even a space to fall back on, so the result is null and callers
  // must expect it.
  EXPECT_EQ(BitmapFont::PickSprite(empty, "a"), nullptr);

  // The shipped 3 x 5 sheet, through the font's own loading.
  const engine::Sprite* a = BitmapFont::GetSprite(BitmapFont::FONT_3X5, "a");
  // Stops the test here, since the next line reads through the pointer.
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->indexInSheet, 65);
  EXPECT_EQ(BitmapFont::GetSprite(BitmapFont::FONT_3X5, "b")->indexInSheet, 31);
}

TEST(BitmapFontGlyphTest, CharactersAreCountedInSixteenBitUnits) {
  EXPECT_EQ(BitmapFont::CountChars(""), 0);
  EXPECT_EQ(BitmapFont::CountChars("12:05"), 5);
  // Six bytes of UTF-8 but two characters of one unit each, so counting bytes would be wrong.
  EXPECT_EQ(BitmapFont::CountChars("\xef\xbd\xb1\xef\xbd\xb2"), 2);  // two half-width katakana
  // One character of four bytes, which takes a surrogate pair in UTF-16 and so counts as two.
  EXPECT_EQ(BitmapFont::CountChars("\xf0\x9f\x98\x80"), 2);          // beyond the basic plane
  // The literal is split because a hex escape takes in all hex digits after it; "\xffa" would be
  // read as one escape.
  EXPECT_EQ(BitmapFont::CountChars("\xff" "a"), 2);                  // a stray byte is one
}

// A scene with a font object and a hidden character template, and the theme's materials.
class BitmapFontTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "gw_font_XXXXXX").string();
    // mkdtemp() changes the buffer in place; the name is empty if it fails.
    mDataDir = mkdtemp(pattern.data()) ? pattern : std::string();
    // Set before Global is reset, so that the Global made next uses the scratch folder and not
    // real saves.
    engine::SetUserDataDir(mDataDir);
    gw::Global::ResetForTest();
    // The images are later compared with these addresses, so the materials must live as long as
    // Global and the images use them; TearDown() resets Global before the members go.
    gw::Global::Instance().SetMaterial(nullptr, nullptr, nullptr, &mBack, &mFront, &mAccent);

    mPrefab = mScene.CreateObject("CharImage");
    mPrefabImage = mPrefab->AddComponent<engine::UiImage>();
    // Only the copies made for each character should be visible, never the template.
    mPrefab->SetActive(false);
    mFontObj = mScene.CreateObject("Font");
    mFont = mFontObj->AddComponent<BitmapFont>();
    mFont->PREFAB_IMAGE_OBJECT = mPrefab;
  }
  void TearDown() override {
    gw::Global::ResetForTest();
    engine::SetUserDataDir("");
    std::error_code ec;
    std::filesystem::remove_all(mDataDir, ec);
  }

  // Positions in the order of the image list, so one comparison checks both order and spacing.
  std::vector<float> Xs() const {
    std::vector<float> xs;
    for (engine::UiImage* img : mFont->GetImageList()) xs.push_back(img->GetObject().GetLocalPosition().x);
    return xs;
  }

  std::string mDataDir;
  engine::Material mBack{{0, 0, 0, 1}}, mFront{{1, 1, 1, 1}}, mAccent{{1, 0, 0, 1}};
  // Declared after the materials and so destroyed before them; its images point to them.
  engine::Scene mScene;
  engine::Object* mPrefab = nullptr;
  engine::UiImage* mPrefabImage = nullptr;
  engine::Object* mFontObj = nullptr;
  BitmapFont* mFont = nullptr;
};

TEST_F(BitmapFontTest, RowIsPlacedByAlignment) {
  struct Case {
    BitmapFont::TYPE type;
    BitmapFont::ALIGN align;
    const char* str;
    std::vector<float> xs;
  };
  // The step is 7 for the 8 x 10 font, so neighbours overlap by one, and 4 for the 3 x 5 font,
  // which leaves a gap of one. A centred row starts at minus half of (count - 1) steps: two large
  // characters at -3.5, three small ones at -4. A right-aligned row starts at minus all those
  // steps, so its last character sits at 0.
  const Case cases[] = {
      {BitmapFont::FONT_8X10, BitmapFont::CENTER, "12", {-3.5f, 3.5f}},
      {BitmapFont::FONT_8X10, BitmapFont::RIGHT, "12", {-7, 0}},
      {BitmapFont::FONT_8X10, BitmapFont::LEFT, "12", {0, 7}},
      {BitmapFont::FONT_8X10, BitmapFont::ZERO, "12", {0, 7}},
      {BitmapFont::FONT_3X5, BitmapFont::CENTER, "123", {-4, 0, 4}},
      {BitmapFont::FONT_3X5, BitmapFont::RIGHT, "123", {-8, -4, 0}},
  };
  for (const Case& c : cases) {
    mFont->FONT_TYPE = c.type;
    mFont->InitString(c.str, c.align);
    EXPECT_EQ(Xs(), c.xs) << c.str << " type " << c.type << " align " << c.align;
    EXPECT_EQ(mFontObj->GetChildren().size(), c.xs.size()) << "the previous row is gone";
    const engine::Vec2 size = c.type == BitmapFont::FONT_3X5 ? engine::Vec2{3, 5} : engine::Vec2{8, 10};
    EXPECT_EQ(mFont->GetImageList().front()->size, size);
  }
}

TEST_F(BitmapFontTest, CharactersAreShownUntouchableInTheChosenMaterial) {
  // Scale, rotation and the raycast flag get unusual values so that the checks below fail if a
  // copy keeps them.
  mPrefab->SetLocalScale({2, 3, 1});
  mPrefab->SetLocalEuler({0, 0, 45});
  mPrefabImage->raycastTarget = true;
  const struct {
    BitmapFont::COLOR_TYPE type;
    engine::Material* material;
  } cases[] = {{BitmapFont::FRONT, &mFront}, {BitmapFont::BACK, &mBack}, {BitmapFont::ACCENT, &mAccent}};
  for (const auto& c : cases) {
    // Set before InitString(), which chooses the material while it builds the row.
    mFont->INIT_COLOR = c.type;
    mFont->InitString("7", BitmapFont::LEFT);
    ASSERT_EQ(mFont->GetImageList().size(), 1u);
    engine::UiImage* img = mFont->GetImageList()[0];
    EXPECT_EQ(img->material, c.material);
    EXPECT_FALSE(img->raycastTarget);
    EXPECT_TRUE(img->GetObject().IsActiveInHierarchy()) << "copies of the hidden template are shown";
    EXPECT_EQ(img->GetObject().GetParent(), mFontObj);
    EXPECT_FLOAT_EQ(img->GetObject().GetLocalScale().x, 1);
    EXPECT_FLOAT_EQ(img->GetObject().GetLocalScale().y, 1);
    EXPECT_FLOAT_EQ(img->GetObject().GetLocalEuler().z, 0);
  }
}

TEST_F(BitmapFontTest, UpdateStringRebuildsOnlyWhenTheLengthChanges) {
  mFont->FONT_TYPE = BitmapFont::FONT_3X5;  // the shipped sheet, so the sprites can be told apart
  mFont->UpdateString("99");
  // A copy of the list, because the next call replaces the font's own; the old pointers are needed
  // to see what became of them.
  const std::vector<engine::UiImage*> two = mFont->GetImageList();
  ASSERT_EQ(two.size(), 2u);

  mFont->UpdateString("100");
  const std::vector<engine::UiImage*> three = mFont->GetImageList();
  ASSERT_EQ(three.size(), 3u);
  EXPECT_TRUE(two[0]->GetObject().IsDestroyed());
  EXPECT_EQ(mFontObj->GetChildren().size(), 3u);

  // Counts creations, so it also catches a row destroyed and rebuilt with the same number of
  // children.
  const long created = mScene.GetCreatedObjectCount();
  mFont->UpdateString("101");
  EXPECT_EQ(mScene.GetCreatedObjectCount(), created) << "same length: no new objects";
  EXPECT_EQ(mFont->GetImageList(), three);
  EXPECT_EQ(three[1]->sprite, BitmapFont::GetSprite(BitmapFont::FONT_3X5, "0"));
  EXPECT_EQ(three[2]->sprite, BitmapFont::GetSprite(BitmapFont::FONT_3X5, "1"));
  // "1" is 49 - 32 = 17; the sprite changed from "0" while the image stayed the same.
  EXPECT_EQ(three[2]->sprite->indexInSheet, 17);
  EXPECT_EQ(Xs(), (std::vector<float>{0, 4, 8})) << "positions stay";

  // Length 0 is a change from 3, so the row is removed; repeating the empty string is no change
  // and creates nothing.
  mFont->UpdateString("");
  EXPECT_TRUE(mFont->GetImageList().empty());
  EXPECT_TRUE(mFontObj->GetChildren().empty());

  const long before = mScene.GetCreatedObjectCount();
  mFont->UpdateString("");
  EXPECT_EQ(mScene.GetCreatedObjectCount(), before);
}

TEST_F(BitmapFontTest, OpacityAndColour) {
  // An alpha other than 1 shows whether the template's value is kept or overwritten.
  mPrefabImage->color = {1, 1, 1, 0.8f};
  mFont->InitString("ab", BitmapFont::LEFT);
  EXPECT_FLOAT_EQ(mFont->GetImageList()[0]->color.a, 0.8f) << "at opacity 1 the template's alpha stays";

  // The alpha of 0.1 is dropped: SetColor() takes over only the colour and uses the font's
  // opacity, still 1 here.
  mFont->SetColor({0.2f, 0.4f, 0.6f, 0.1f});
  EXPECT_EQ(mFont->GetImageList()[1]->color, (engine::Color{0.2f, 0.4f, 0.6f, 1.0f})) << "alpha is the font's";

  mFont->SetOpacity(0.5f);
  // The opacity replaces the alpha and leaves the colour set before.
  EXPECT_EQ(mFont->GetImageList()[1]->color, (engine::Color{0.2f, 0.4f, 0.6f, 0.5f}));
  // One character more forces new images, which must get the opacity again instead of the
  // template's 0.8.
  mFont->UpdateString("abc");
  for (engine::UiImage* img : mFont->GetImageList()) EXPECT_FLOAT_EQ(img->color.a, 0.5f);
}

TEST_F(BitmapFontTest, WorksWithoutATemplate) {
  mFont->PREFAB_IMAGE_OBJECT = nullptr;
  // The dash also ends the hex escape before it. Three characters at a step of 7 are centred from
  // -7 to 7.
  mFont->InitString("\xef\xbd\xb1-1", BitmapFont::CENTER);  // a katakana, a dash and a digit
  ASSERT_EQ(mFont->GetImageList().size(), 3u);
  EXPECT_EQ(Xs(), (std::vector<float>{-7, 0, 7}));
  EXPECT_EQ(mFont->GetImageList()[0]->size, (engine::Vec2{8, 10}));
}

TEST_F(BitmapFontTest, FixedLabelIsWrittenBeforeTheFirstFrame) {
  auto* init = mFontObj->AddComponent<gw::InitBitmapFont>();
  // STR and the alignment may be set after the component is added, because it writes the text only
  // at the first update.
  init->STR = "OK";
  mFont->FONT_ALIGN = BitmapFont::CENTER;
  EXPECT_TRUE(mFont->GetImageList().empty());
  // A time step of 0 is enough: the label is written on the component's first update, whatever
  // time has passed.
  mScene.UpdateComponents(0);
  EXPECT_EQ(Xs(), (std::vector<float>{-3.5f, 3.5f}));
}

TEST_F(BitmapFontTest, TextLabelReadsTheLanguageOnce) {
  // The texts are filled in after AddComponent(), so the label can choose only later, at the next
  // UpdateComponents(); the language must be set before that.
  auto makeLabel = [&] {
    engine::Object* o = mScene.CreateObject("Label");
    auto* text = o->AddComponent<engine::UiText>();
    auto* init = o->AddComponent<gw::InitText>();
    init->TXT_JPN = "\xe3\x81\xaf\xe3\x81\x84";  // "yes" in Japanese
    init->TXT_ENG = "YES";
    return text;
  };
  gw::Global::Instance().SetEnglishFlg(true);
  engine::UiText* first = makeLabel();
  mScene.UpdateComponents(0);
  EXPECT_EQ(first->text, "YES");

  gw::Global::Instance().SetEnglishFlg(false);
  engine::UiText* second = makeLabel();
  // Also updates the first label, which must not choose again.
  mScene.UpdateComponents(0);
  EXPECT_EQ(second->text, "\xe3\x81\xaf\xe3\x81\x84");
  EXPECT_EQ(first->text, "YES") << "an existing label keeps its text";

  // A copy of a finished label picks its text again when it is made.
  engine::Object* copy = mScene.Instantiate(second->GetObject(), nullptr);
  gw::Global::Instance().SetEnglishFlg(true);
  // Copied from a label made in Japanese after the switch to English, and checked without an
  // update in between: the copy chooses as it is made and does not keep the text it was copied
  // with.
  engine::Object* copy2 = mScene.Instantiate(*copy, nullptr);
  EXPECT_EQ(copy2->GetComponent<engine::UiText>()->text, "YES");
}

}  // namespace

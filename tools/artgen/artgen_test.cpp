/*
 * Tests the way from art source text to PNG bytes. The ArtPng tests encode generated pictures and
 * read them back with libpng, so an independent decoder judges the encoder. The ArtSource tests
 * give short texts to ParseArt and compare the frames as rows of characters, or look for a part of
 * the error message. The ShippedArt tests load the real art directory once, share it through
 * static members, and check what drawing relies on, such as frame numbers, clear margins and
 * outlines.
 */
#include <png.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tools/artgen/art.h"
#include "tools/artgen/png.h"

namespace artgen {
namespace {

// Asks libpng for 8-bit RGBA whatever colour type the file uses, so callers compare pixels and not
// encodings. Unreadable bytes give a default-built Image instead of failing the test here.
Image Decode(const std::string& bytes) {
  png_image img{};
  img.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&img, bytes.data(), bytes.size())) return {};
  // Set between the two libpng calls because reading the header stores the file's own format here,
  // and both PNG_IMAGE_SIZE and the finish call work from this field.
  img.format = PNG_FORMAT_RGBA;
  std::vector<uint8_t> buf(PNG_IMAGE_SIZE(img));
  if (!png_image_finish_read(&img, nullptr, buf.data(), 0, nullptr)) return {};
  Image out(static_cast<int>(img.width), static_cast<int>(img.height));
  for (int y = 0; y < out.Height(); ++y)
    for (int x = 0; x < out.Width(); ++x) {
      const uint8_t* p = &buf[(static_cast<size_t>(y) * out.Width() + x) * 4];
      out.Set(x, y, Rgba{p[0], p[1], p[2], p[3]});
    }
  return out;
}

// The fixed seed makes equal arguments give equal pictures. Kind 0 is noise whose alpha is odd and
// so never zero, kind 1 is blocks of 3 x 5 pixels in opaque white or clear, and other values give
// one grey with alpha rising from left to right.
Image Pattern(int w, int h, int kind) {
  Image img(w, h);
  uint32_t s = 12345;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      s = s * 1103515245u + 12345u;
      const uint8_t v = static_cast<uint8_t>(s >> 16);
      switch (kind) {
        case 0: img.Set(x, y, Rgba{v, static_cast<uint8_t>(v * 3), static_cast<uint8_t>(v ^ 0x5a), static_cast<uint8_t>(v | 1)}); break;
        case 1: img.Set(x, y, (x / 3 + y / 5) % 2 ? Rgba{255, 255, 255, 255} : Rgba{}); break;
        // With w = 7 the alphas are 0, 42, 85, 127 and so on up to 255. The max keeps a picture
        // one pixel wide from dividing by zero. Column 0 is clear but still grey.
        default: img.Set(x, y, Rgba{200, 200, 200, static_cast<uint8_t>(x * 255 / std::max(1, w - 1))}); break;
      }
    }
  return img;
}

TEST(ArtPng, DecodesToTheSamePixels) {
  struct Case { int w, h, kind; };
  for (Case c : {Case{1, 1, 0}, Case{22, 22, 1}, Case{300, 7, 0}, Case{7, 300, 2}, Case{640, 480, 1}, Case{129, 65, 0}}) {
    Image in = Pattern(c.w, c.h, c.kind);
    // This changes only kind 2: kind 0 has no clear pixels and those of kind 1 are Rgba{} already.
    // Without it the 7 x 300 case would expect the grey of column 0 back.
    for (int y = 0; y < c.h; ++y)
      for (int x = 0; x < c.w; ++x)
        if (in.At(x, y).a == 0) in.Set(x, y, Rgba{});  // hidden colour is not kept (see below)
    const Image back = Decode(EncodePng(in));
    ASSERT_EQ(back.Width(), c.w) << c.w << "x" << c.h;
    EXPECT_TRUE(back == in) << c.w << "x" << c.h << " kind " << c.kind;
  }
}

TEST(ArtPng, SamePictureSameBytes) {
  const Image a = Pattern(50, 40, 0);
  EXPECT_EQ(EncodePng(a), EncodePng(Pattern(50, 40, 0)));
  // Colour hidden under full transparency does not reach the file.
  Image b(4, 4), c(4, 4);
  b.Set(1, 1, Rgba{9, 9, 9, 0});
  EXPECT_EQ(EncodePng(b), EncodePng(c));
}

// PNG chunks carry a CRC-32 and the zlib stream inside them an Adler-32. Fixed values tell a
// checksum error apart from one in the compressed data.
TEST(ArtPng, KnownChecksums) {
  EXPECT_EQ(Crc32("123456789"), 0xCBF43926u);
  EXPECT_EQ(Adler32("Wikipedia"), 0x11E60398u);
}

// Parses a one-sheet source and returns frame `index` as rows of '#', '+', '-', '.'.
std::vector<std::string> Rows(const Image& img) {
  std::vector<std::string> out;
  for (int y = 0; y < img.Height(); ++y) {
    std::string r;
    for (int x = 0; x < img.Width(); ++x) {
      const Rgba p = img.At(x, y);
      // Alpha is tested first, so a clear pixel is '.' whatever its colour. After that only red is
      // read: 255 is '#', 192 is '+', anything else is '-', and partly transparent pixels look
      // like solid ones.
      r.push_back(p.a == 0 ? '.' : p.r == 255 ? '#' : p.r == 192 ? '+' : '-');
    }
    out.push_back(r);
  }
  return out;
}

constexpr const char* kHead = "sheet t\ncell 3 2\nframe 0\n#+.\n-..\n";

TEST(ArtSource, Operations) {
  struct Case { const char* line; std::vector<std::string> rows; };
  // Shifts take x, then y downwards: with -1 1 the '+' at (1, 0) lands on (0, 1) and the other
  // pixels leave the cell. Operations run from left to right, which the last case pins: shifting
  // before growing fills both rows, while growing first would end in "##." twice.
  const Case cases[] = {
      {"frame 1 = 0", {"#+.", "-.."}},
      {"frame 1 = 0 mirror", {".+#", "..-"}},
      {"frame 1 = 0 flip", {"-..", "#+."}},
      {"frame 1 = 0 rot180", {"..-", ".+#"}},
      {"frame 1 = 0 shift 1 0", {".#+", ".-."}},
      {"frame 1 = 0 shift -1 1", {"...", "+.."}},
      {"frame 1 = 0 mirror over 0", {"#+#", "-.-"}},
      {"frame 1 = 0 mirror under 0", {"#+#", "-.-"}},
      {"frame 1 = 0 erase 0", {"...", "..."}},
      {"frame 1 = blank", {"...", "..."}},
      {"frame 1 draw\n fill 1 0 2 2 #\nend", {".##", ".##"}},
      {"frame 1 draw from 0\n fill 0 0 1 1 .\nend", {".+.", "-.."}},
      {"pattern p 1 1\n-\nframe 1 draw\n tile p 0 1 3 1\n put p 2 0\nend", {"..-", "---"}},
      {"frame 1 draw\n put @0 1 0 mirror\nend", {"..+", "..."}},
      {"ink x 192 255\nframe 1\nxx.\n...", {"++.", "..."}},
      {"strip 1 2   // two at once\n#.. ..#\n... ...", {"#..", "..."}},
      {"frame 1 = 0 grow 1", {"###", "##."}},
      {"frame 1 = 0 erase 0 grow 1", {"...", "..."}},
      {"frame 1 = 0 shift 1 0 grow 1 mirror", {"###", "###"}},
  };
  for (const Case& c : cases) {
    std::vector<Sheet> sheets;
    std::string err;
    ASSERT_TRUE(ParseArt(std::string(kHead) + c.line + "\n", "t.art", sheets, err)) << c.line << ": " << err;
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_EQ(Rows(sheets[0].frames.at(1)), c.rows) << c.line;
  }
}

// Padding by 1 turns the 3 x 2 source into the 5 x 4 cell and gives the growth room: the pixel at
// (0, 0) moves to (1, 1) and becomes a plus. In a range the source number advances with the
// target, so frame 1 comes from a:1.
TEST(ArtSource, FramesFromAnotherSheetInRangesPaddedAndGrown) {
  // A second sheet made from the first: every frame 1 px larger on each side, grown by one.
  const char* text =
      "sheet a\ncell 3 2\nstrip 0 2\n#.. ...\n... ..#\n"
      "sheet a_Halo\ncell 5 4\nframe 0-1 = a:0 pad 1 grow 1\nframe 2 = a:1 pad 1\n";
  std::vector<Sheet> sheets;
  std::string err;
  ASSERT_TRUE(ParseArt(text, "t.art", sheets, err)) << err;
  ASSERT_EQ(sheets.size(), 2u);
  const Sheet& halo = sheets[1];
  ASSERT_EQ(halo.Count(), 3);
  EXPECT_EQ(Rows(halo.frames[0]), (std::vector<std::string>{".#...", "###..", ".#...", "....."}));
  EXPECT_EQ(Rows(halo.frames[1]), (std::vector<std::string>{".....", "...#.", "..###", "...#."}));
  EXPECT_EQ(Rows(halo.frames[2]), (std::vector<std::string>{".....", ".....", "...#.", "....."}));
  // Grown by two: a disc, not a square.
  ASSERT_TRUE(ParseArt("sheet b\ncell 5 5\nframe 0\n.....\n.....\n..#..\n.....\n.....\nframe 1 = 0 grow 2\n", "t.art",
                       sheets, err)) << err;
  // The expected disc keeps offsets with dx * dx + dy * dy <= 4: (2, 0) and (1, 1) are filled, (2,
  // 1) with 5 is not. The reference halo is not used after this second parse, which can move the
  // vector's elements.
  EXPECT_EQ(Rows(sheets.back().frames[1]), (std::vector<std::string>{"..#..", ".###.", "#####", ".###.", "..#.."}));
}

// Messages are matched as substrings, so a case can pin the position too. In "t.art:7" lines count
// from 1 and include those of sheet u, and the range 0-1 fails at its second frame, which would
// need u:1.
TEST(ArtSource, ErrorsNameTheLine) {
  struct Case { const char* text; const char* message; };
  const Case cases[] = {
      {"frame 0\n###\n", "no `sheet`"},
      {"sheet t\nframe 0\n###\n", "no `cell`"},
      {"sheet t\ncell 3 1\nframe 0\n##\n", "t.art:4: row has 2 characters, 3 needed"},
      {"sheet t\ncell 3 1\nframe 0\n#x#\n", "unknown ink 'x'"},
      {"sheet t\ncell 3 1\nframe 0\n###\nframe 0 = 0\n", "defined twice"},
      {"sheet t\ncell 3 1\nframe 1 = 0\n", "frame 0 is not defined above"},
      {"sheet t\ncell 3 2\nframe 0\n###\n", "picture ends early"},
      {"sheet t\ncell 3 1\nframe 0 = blank spin\n", "unknown operation 'spin'"},
      {"sheet t\ncell 3 1\nframe 0 = blank rot90\n", "rot90 needs a square picture"},
      {"sheet t\ncell 1 1\nstrip 0 2\n#|#\n", "separated by one space"},
      {"sheet t\ncell 1 1\ncount 1\nframe 3 = blank\n", "frame beyond `count`"},
      {"sheet ../x\n", "usage: sheet PATH"},
      {"sheet t\ncell 1 1\nframe 0 draw\n fill 0 0 1 1 #\n", "has no `end`"},
      {"sheet t\ncell 1 1\nbogus\n", "unknown line 'bogus'"},
      {"sheet t\ncell 1 1\nframe 0 = u:0\n", "sheet u is not written above in this file"},
      {"sheet u\ncell 1 1\nframe 0\n#\nsheet t\ncell 1 1\nframe 0-1 = u:0\n", "t.art:7: sheet u has no frame 1"},
      {"sheet u\ncell 1 1\nframe 0\n#\nsheet t\ncell 3 3\nframe 0 = u:0 pad 2\n", "result is not the cell size"},
      {"sheet t\ncell 1 1\nframe 0 = blank grow\n", "grow needs a number of pixels"},
      {"sheet t\ncell 1 1\nframe 0 = blank pad -1\n", "pad needs a number of pixels"},
      {"sheet t\ncell 1 1\nframe 0\n#\nframe 2-1 = 0\n", "usage: frame A-B = SOURCE"},
  };
  for (const Case& c : cases) {
    std::vector<Sheet> sheets;
    std::string err;
    EXPECT_FALSE(ParseArt(c.text, "t.art", sheets, err)) << c.text;
    EXPECT_NE(err.find(c.message), std::string::npos) << "got: " << err;
  }
}

// Writing only frame 2 makes three frames. In 2 columns they need (3 + 2 - 1) / 2 = 2 rows, so
// cells of 2 x 1 compose to a picture of 4 x 2.
TEST(ArtSource, GapsAreBlankAndSidecarCounts) {
  std::vector<Sheet> sheets;
  std::string err;
  ASSERT_TRUE(ParseArt("sheet a/b\ncell 2 1\ncolumns 2\nframe 2\n##\n", "t.art", sheets, err)) << err;
  const Sheet& s = sheets[0];
  EXPECT_EQ(s.Count(), 3);
  EXPECT_TRUE(s.frames[0].Empty());
  EXPECT_EQ(s.SidecarText(), "cell 2 1\ncount 3\n");
  const Image all = s.Compose();
  EXPECT_EQ(all.Width(), 4);
  EXPECT_EQ(all.Height(), 2);
  EXPECT_EQ(all.At(0, 1).a, 255);  // frame 2 starts the second row
}

// ---- the shipped art: what the game reads from each sheet ----

class ShippedArt : public ::testing::Test {
 protected:
  // Runs once before the first test of the suite. byPath_ points into all_, so it is filled after
  // loading and all_ must not change afterwards. If loading fails, the map stays empty and Find
  // returns null.
  static void SetUpTestSuite() {
    std::string err;
    ASSERT_TRUE(LoadArtDir(std::string(GW_ARTGEN_SOURCE_DIR) + "/art", all_, err)) << err;
    for (const auto& s : all_) byPath_[s.path] = &s;
  }
  static const Sheet* Find(const std::string& p) {
    auto it = byPath_.find(p);
    return it == byPath_.end() ? nullptr : it->second;
  }
  static std::vector<Sheet> all_;
  static std::map<std::string, const Sheet*> byPath_;
};
std::vector<Sheet> ShippedArt::all_;
std::map<std::string, const Sheet*> ShippedArt::byPath_;

std::vector<int> Range(int a, int b) {
  std::vector<int> v;
  for (int i = a; i <= b; ++i) v.push_back(i);
  return v;
}
std::vector<int> Join(std::vector<int> a, const std::vector<int>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST_F(ShippedArt, SheetsHaveTheFramesTheGameShows) {
  struct Need { std::string path; int w, h, minCount; std::vector<int> drawn; };
  std::vector<Need> needs = {
      {"block_chip_22x22", 22, 22, 80, Range(0, 79)},
      {"conveyorbelt_chip_22x22", 22, 22, 16, Range(0, 15)},
      {"needle_chip_22x22", 22, 22, 20, Range(0, 19)},
      {"Monster/bat", 22, 22, 9, Join(Range(0, 3), Range(5, 8))},
      {"Monster/cannon", 22, 22, 9, Join(Range(0, 3), Range(5, 8))},
      {"Monster/drill", 22, 22, 12, Join({0}, Range(4, 11))},
      {"Monster/wisp", 22, 22, 23, Join(Join(Range(0, 7), Range(11, 13)), Range(17, 22))},
      {"Monster/missile", 22, 22, 17, Join(Join({0}, Range(2, 11)), Range(13, 16))},
      {"Trap/star", 22, 22, 6, Range(0, 5)},
      {"flag", 22, 44, 4, Range(0, 3)},
      {"font_8x10", 8, 10, 160, {}},
      {"font_3x5", 3, 5, 160, Join(Range(16, 25), Range(33, 58))},
      {"UI/pad", 40, 40, 6, Range(0, 5)},
      {"UI/star", 16, 16, 2, Range(0, 1)},
      {"UI/lock", 16, 16, 1, {0}},
      {"UI/logo", 32, 32, 8, Range(0, 7)},
      {"UI/curtain", 90, 270, 6, Range(0, 5)},
      {"UI/icons", 16, 16, 9, Range(0, 8)},
      {"UI/button", 24, 24, 3, Range(0, 2)},
      {"UI/ending", 32, 32, 1, {}},
      {"UI/ending_land", 200, 24, 1, {0}},
  };
  for (const char* k : {"Standard", "Hop", "Rapid", "Box", "Cream", "Bug", "Rabbit", "Frog", "Cat", "Zero"}) {
    needs.push_back({std::string("Slime/") + k, 22, 22, 14, Range(0, 13)});
    needs.push_back({std::string("Slime/") + k + "_Halo", 26, 26, 14, Range(0, 13)});
  }
  // Positions 3 to 7 of the table are the monsters from bat to missile, so rows added or moved
  // before them change which sheets are picked. The slice is copied first because push_back can
  // reallocate needs and invalidate iterators into it.
  for (const Need& m : std::vector<Need>(needs.begin() + 3, needs.begin() + 8))
    for (const char* layer : {"_Halo", "_Rim"}) needs.push_back({m.path + layer, 26, 26, m.minCount, m.drawn});
  for (int i = 0; i <= 5; ++i) needs.push_back({"SpecialBlock/SpecialBlock_0" + std::to_string(i), 0, 0, 1, {0}});
  for (const Need& n : needs) {
    const Sheet* s = Find(n.path);
    ASSERT_NE(s, nullptr) << n.path;
    if (n.w > 0) {
      EXPECT_EQ(s->cellW, n.w) << n.path;
      EXPECT_EQ(s->cellH, n.h) << n.path;
    }
    EXPECT_GE(s->Count(), n.minCount) << n.path;
    for (int f : n.drawn)
      if (f < s->Count()) {
        EXPECT_FALSE(s->frames[static_cast<size_t>(f)].Empty()) << n.path << " frame " << f;
      }
  }
}

TEST_F(ShippedArt, FontHasEveryMappedCharacter) {
  const Sheet* f = Find("font_8x10");
  ASSERT_NE(f, nullptr);
  // Glyph numbers come from character codes: 33 to 126 lose 32 and give 1 to 94, while 0xFF62 to
  // 0xFF9F lose 0xFF00 and give 98 to 159, so the two ranges cannot collide.
  std::vector<int> mapped;
  const std::string absentLower = "bcefgijlquwxz";
  for (int c = 33; c <= 126; ++c) {
    if (c == '\\' || c == '`' || absentLower.find(static_cast<char>(c)) != std::string::npos) continue;
    mapped.push_back(c - 32);
  }
  for (int c = 0xFF62; c <= 0xFF9F; ++c)
    if (c != 0xFF64) mapped.push_back(c - 0xFF00);
  // The first range has 94 codes less 2 signs and 13 letters, which is 79, and the second has 62
  // less 1, which is 61. With the space that makes 141, so a changed skip rule shows here.
  EXPECT_EQ(mapped.size() + 1, 141u);  // plus the space
  EXPECT_TRUE(f->frames[0].Empty()) << "space";
  for (int i : mapped) EXPECT_FALSE(f->frames[static_cast<size_t>(i)].Empty()) << "glyph " << i;
  // Glyphs are read 7 px apart: the last column must stay clear or neighbours would touch.
  for (int i : mapped)
    for (int y = 0; y < 10; ++y) EXPECT_EQ(f->frames[static_cast<size_t>(i)].At(7, y).a, 0) << "glyph " << i;
}

TEST_F(ShippedArt, SlimesStandOnTheBottomEdge) {
  for (const char* k : {"Standard", "Hop", "Rapid", "Box", "Cream", "Bug", "Rabbit", "Frog", "Cat", "Zero"}) {
    const Sheet* s = Find(std::string("Slime/") + k);
    ASSERT_NE(s, nullptr) << k;
    for (int f = 0; f < 14; ++f) {
      const Image& img = s->frames[static_cast<size_t>(f)];
      bool touches = false;
      for (int x = 0; x < img.Width(); ++x) touches |= img.At(x, img.Height() - 1).a > 0;
      EXPECT_TRUE(touches) << k << " frame " << f;
    }
  }
}

// The outlines drawn under slimes and monsters (cells 2 px larger on every side) hold every
// pixel of their frame, and a monster's rim lies inside its halo: an outline that missed part
// of its picture would not part it from a block, or would show off to one side.
TEST_F(ShippedArt, OutlinesSurroundTheirFrames) {
  std::vector<std::pair<std::string, std::string>> pairs;  // (inner sheet, outer sheet)
  for (const char* k : {"Standard", "Hop", "Rapid", "Box", "Cream", "Bug", "Rabbit", "Frog", "Cat", "Zero"})
    pairs.push_back({std::string("Slime/") + k, std::string("Slime/") + k + "_Halo"});
  for (const char* m : {"bat", "cannon", "drill", "wisp", "missile"}) {
    pairs.push_back({std::string("Monster/") + m, std::string("Monster/") + m + "_Rim"});
    pairs.push_back({std::string("Monster/") + m + "_Rim", std::string("Monster/") + m + "_Halo"});
  }
  for (const auto& [innerPath, outerPath] : pairs) {
    const Sheet* inner = Find(innerPath);
    const Sheet* outer = Find(outerPath);
    ASSERT_NE(inner, nullptr) << innerPath;
    ASSERT_NE(outer, nullptr) << outerPath;
    ASSERT_EQ(inner->Count(), outer->Count()) << outerPath;
    // A 26 px outline around a 22 px cell is offset by (26 - 22) / 2 = 2. A rim and its halo share
    // one cell size, so their offset is 0.
    const int off = (outer->cellW - inner->cellW) / 2;
    for (int f = 0; f < inner->Count(); ++f) {
      const Image& a = inner->frames[static_cast<size_t>(f)];
      const Image& b = outer->frames[static_cast<size_t>(f)];
      int missing = 0, beyond = 0;
      for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
          if (a.At(x, y).a > 0 && b.At(x + off, y + off).a == 0) ++missing;
      // This walks the larger picture, so x - off and y - off start at -2 and leave the inner
      // cell. The count relies on Image::At giving a clear pixel there.
      for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x) beyond += b.At(x, y).a > 0 && a.At(x - off, y - off).a == 0;
      EXPECT_EQ(missing, 0) << outerPath << " frame " << f;
      if (!a.Empty()) {
        EXPECT_GT(beyond, 0) << outerPath << " frame " << f << " reaches beyond its frame";
      }
    }
  }
}

// The marks the game lays over blocks: sliced frames (58-63) are empty in their middle (which
// the game repeats over the block) and leave the block's outermost pixel clear; the lift
// arrows 64-71 point right, up-right, up, ... down-right, and each cut (72-79) holds its arrow.
TEST_F(ShippedArt, BlockMarksFitTheirUse) {
  const Sheet* s = Find("block_chip_22x22");
  ASSERT_NE(s, nullptr);
  ASSERT_GE(s->Count(), 80);
  const int border = 6;  // the largest corner the game slices these frames with
  for (int f = 58; f <= 63; ++f) {
    const Image& img = s->frames[static_cast<size_t>(f)];
    for (int y = 0; y < 22; ++y)
      for (int x = 0; x < 22; ++x) {
        const bool edge = x == 0 || y == 0 || x == 21 || y == 21;
        // The middle is x and y from 6 to 15, so visible pixels may lie only in the ring between
        // it and the outermost pixel.
        const bool middle = x >= border && x < 22 - border && y >= border && y < 22 - border;
        if (edge || middle) {
          EXPECT_EQ(img.At(x, y).a, 0) << "frame " << f << " at " << x << "," << y;
        }
      }
  }
  for (int k = 0; k < 8; ++k) {
    const Image& arrow = s->frames[static_cast<size_t>(64 + k)];
    const Image& cut = s->frames[static_cast<size_t>(72 + k)];
    // The head is the widest part: along the arrow's way, the most pixels lie ahead of the
    // middle, and looking the other way they lie behind it.
    const float angle = k * 3.14159265f / 4;
    const float ux = std::cos(angle), uy = -std::sin(angle);  // picture rows go down
    std::map<int, int> across;
    for (int y = 0; y < 22; ++y)
      for (int x = 0; x < 22; ++x) {
        if (arrow.At(x, y).a == 0) continue;
        // Projects the pixel's centre, seen from the cell's centre at (11, 11), onto the arrow's
        // direction and counts pixels per slice. For the arrow to the right, column 16 gives 5.5
        // and falls in slice 6, column 5 gives -5.5 and falls in slice -6.
        ++across[static_cast<int>(std::lround((x + 0.5f - 11) * ux + (y + 0.5f - 11) * uy))];
        EXPECT_GT(cut.At(x, y).a, 0) << "cut " << 72 + k << " misses " << x << "," << y;
      }
    ASSERT_FALSE(across.empty()) << "arrow " << 64 + k;
    // The map runs from behind to ahead and max_element returns the first of equal counts, so a
    // tie goes to the slice further back. A plain bar therefore does not pass as an arrow.
    const auto widest = std::max_element(across.begin(), across.end(),
                                         [](const auto& a, const auto& b) { return a.second < b.second; });
    EXPECT_GT(widest->first, 0) << "arrow " << 64 + k << " points the other way";
  }
}

// Frames 0 to 9 are the main pictures and 10 to 19 their accents in the same order, hence the n +
// 10.
TEST_F(ShippedArt, NeedleAccentsLieOnTheirMainPicture) {
  const Sheet* s = Find("needle_chip_22x22");
  ASSERT_NE(s, nullptr);
  for (int n = 0; n < 10; ++n) {
    const Image& main = s->frames[static_cast<size_t>(n)];
    const Image& acc = s->frames[static_cast<size_t>(n + 10)];
    for (int y = 0; y < 22; ++y)
      for (int x = 0; x < 22; ++x)
        if (acc.At(x, y).a > 0) {
          EXPECT_GT(main.At(x, y).a, 0) << "needle " << n << " at " << x << "," << y;
        }
  }
}

TEST_F(ShippedArt, AnimationsMoveAndLoopsTile) {
  // Each conveyor direction shows four different frames.
  const Sheet* belt = Find("conveyorbelt_chip_22x22");
  ASSERT_NE(belt, nullptr);
  // Each frame is compared with the one that follows it in its group of four. The modulo leads
  // from frame 3 back to 0, so the step that restarts the loop must change the picture too.
  for (int g = 0; g < 16; g += 4)
    for (int k = 0; k < 4; ++k)
      EXPECT_FALSE(belt->frames[static_cast<size_t>(g + k)] == belt->frames[static_cast<size_t>(g + (k + 1) % 4)])
          << "belt frame " << g + k;
  // The star twinkles, and the ending ground repeats every 10 px (the scene scrolls it by 10).
  const Sheet* star = Find("Trap/star");
  ASSERT_NE(star, nullptr);
  for (int f = 1; f < 6; ++f) EXPECT_FALSE(star->frames[0] == star->frames[static_cast<size_t>(f)]) << f;
  const Sheet* land = Find("UI/ending_land");
  ASSERT_NE(land, nullptr);
  const Image& g = land->frames[0];
  // Comparing each column with the one 10 further on, up to 189 against 199, covers the whole
  // width. The assertion stops at the first difference.
  for (int y = 0; y < g.Height(); ++y)
    for (int x = 0; x + 10 < g.Width(); ++x) ASSERT_EQ(g.At(x, y), g.At(x + 10, y)) << x << "," << y;
}

}  // namespace
}  // namespace artgen

// Sliced sprites in the draw list: a frame drawn over a rectangle of any size keeps its corners
// at the corners and repeats its sides at the picture's own scale, so lines and dashes stay as
// drawn. And the screenshot backend draws a picture of a size just short of whole pixels at
// its full size, like one of a whole size.
#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>
#include <map>
#include <set>
#include <vector>

#include "engine/camera.h"
#include "engine/draw_list.h"
#include "engine/object.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "engine/sprite_renderer.h"
#include "engine/sdl/headless_platform.h"

namespace {

struct Quad {
  int x0, y0, x1, y1;  // screen pixels covered, y down
  int sx, sy, sw, sh;  // source cell part
};

// A 22 px per unit camera over a 14 x 10 unit screen, and one sprite at (2, 3).
struct SliceTest : ::testing::Test {
  engine::Scene scene;
  engine::Sprite cell{0, 44, 22, 22, 22, 0};  // a 22 x 22 cell at (44, 22) of picture 0
  engine::SpriteRenderer* r = nullptr;
  const engine::Vec2 screen{308, 220};

  SliceTest() {
    auto* cam = scene.CreateObject("Camera")->AddComponent<engine::Camera>();
    cam->orthographicSize = 5;
    cam->GetObject().SetLocalPosition({7, 5, 0});
    r = scene.CreateObject("Frame")->AddComponent<engine::SpriteRenderer>();
    r->GetObject().SetLocalPosition({2, 3, 0});
    r->sprite = &cell;
  }
  std::vector<Quad> Quads() {
    engine::DrawList list;
    engine::BuildDrawList(scene, screen, list);
    std::vector<Quad> out;
    for (const engine::DrawCmd& c : list.cmds) {
      if (c.kind != engine::DrawCmd::Kind::Image) continue;
      out.push_back({static_cast<int>(std::lround(c.x - c.w / 2)), static_cast<int>(std::lround(c.y - c.h / 2)),
                     static_cast<int>(std::lround(c.x + c.w / 2)), static_cast<int>(std::lround(c.y + c.h / 2)),
                     c.sx, c.sy, c.sw, c.sh});
    }
    return out;
  }
};

TEST_F(SliceTest, CornersStayAndSidesRepeatAtTheirOwnScale) {
  struct Case { float w, h; };
  for (const Case c : {Case{1, 1}, Case{2, 1}, Case{3, 2}, Case{1, 4}, Case{5, 3}}) {
    SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
    r->drawSize = {c.w, c.h};
    r->sliceBorder = 6;
    const std::vector<Quad> quads = Quads();
    // The block's rectangle on screen: x from 44 px, its top 3 + h units below the top.
    const int left = 44, right = 44 + static_cast<int>(c.w * 22);
    const int top = static_cast<int>((10 - 3 - c.h) * 22), bottom = static_cast<int>((10 - 3) * 22);
    std::map<std::pair<int, int>, int> covered;
    for (const Quad& q : quads) {
      // Never stretched: a quad is as large on screen as the part of the cell it shows.
      EXPECT_EQ(q.x1 - q.x0, q.sw);
      EXPECT_EQ(q.y1 - q.y0, q.sh);
      // Inside the cell it comes from.
      EXPECT_GE(q.sx, 44);
      EXPECT_LE(q.sx + q.sw, 66);
      EXPECT_GE(q.sy, 22);
      EXPECT_LE(q.sy + q.sh, 44);
      for (int y = q.y0; y < q.y1; ++y)
        for (int x = q.x0; x < q.x1; ++x) ++covered[{x, y}];
    }
    // Every pixel of the rectangle exactly once, nothing outside it.
    EXPECT_EQ(covered.size(), static_cast<size_t>((right - left) * (bottom - top)));
    for (const auto& [p, n] : covered) {
      EXPECT_EQ(n, 1) << p.first << "," << p.second;
      EXPECT_TRUE(p.first >= left && p.first < right && p.second >= top && p.second < bottom)
          << p.first << "," << p.second;
    }
    // The four corners show the cell's corners.
    std::set<std::pair<int, int>> corners;
    for (const Quad& q : quads)
      if ((q.x0 == left || q.x1 == right) && (q.y0 == top || q.y1 == bottom)) corners.insert({q.sx, q.sy});
    EXPECT_EQ(corners, (std::set<std::pair<int, int>>{{44, 22}, {60, 22}, {44, 38}, {60, 38}}));
  }
}

TEST_F(SliceTest, TiledAndPlainPicturesAreUnchanged) {
  r->drawSize = {3, 1};
  r->tiled = true;
  EXPECT_EQ(Quads().size(), 3u) << "one cell per unit";
  r->tiled = false;
  ASSERT_EQ(Quads().size(), 1u) << "stretched";
  EXPECT_EQ(Quads()[0].x1 - Quads()[0].x0, 66);
}

// The screenshot's pixels, RGBA, row by row.
std::vector<unsigned char> Shot(const engine::DrawList& list, const std::string& file) {
  engine::sdl::HeadlessPlatform platform(static_cast<int>(list.width), static_cast<int>(list.height));
  if (!platform.WriteScreenshot(list, file)) return {};
  png_image img{};
  img.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&img, file.c_str())) return {};
  img.format = PNG_FORMAT_RGBA;
  std::vector<unsigned char> px(PNG_IMAGE_SIZE(img));
  if (!png_image_finish_read(&img, nullptr, px.data(), 0, nullptr)) return {};
  return px;
}

TEST(ScreenshotPixels, APictureJustShortOfWholePixelsIsDrawnWhole) {
  // A halo 26 / 22 units wide comes to 25.9999981 px through the camera: the software renderer
  // cut that down to 25 px and squeezed the picture by a pixel.
  const auto& halo = engine::LoadSprites("Sprites/Slime/Standard_Halo");
  ASSERT_GE(halo.size(), 10u);
  const std::string dir = (std::filesystem::temp_directory_path() / "gw_slice_test").string();
  std::filesystem::create_directories(dir);
  auto list = [&](float size) {
    engine::DrawList l;
    l.width = 308;
    l.height = 462;
    engine::DrawCmd c;
    c.kind = engine::DrawCmd::Kind::Image;
    c.x = 143;
    c.y = 264;
    c.w = c.h = size;
    c.color = {1, 0, 0, 1};
    c.image = halo[9]->image;
    c.sx = halo[9]->x;
    c.sy = halo[9]->y;
    c.sw = c.sh = 26;
    l.cmds.push_back(c);
    return l;
  };
  const auto whole = Shot(list(26.0f), dir + "/whole.png");
  const auto nearly = Shot(list(25.9999981f), dir + "/nearly.png");
  ASSERT_FALSE(whole.empty());
  EXPECT_TRUE(whole == nearly);
  std::filesystem::remove_all(dir);
}

}  // namespace

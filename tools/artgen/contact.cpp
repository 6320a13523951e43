/*
 * Lays out the sheets as rows of numbered cells, once per palette, and joins the panels side by
 * side. Page runs the same layout code in two modes: without drawing it only moves the cursor y_,
 * which gives the height, and with drawing it paints onto a canvas of that size. Layout steps must
 * therefore not depend on draw_, or the measured height would no longer fit the painted page.
 */
#include "tools/artgen/contact.h"

#include <algorithm>
#include <cctype>

namespace artgen {
namespace {

struct Palette {
  Rgba back, front, accent;
};

// Two of the game's colour sets: light on dark and dark on light.
constexpr Palette kPalettes[] = {
    {{35, 31, 32, 255}, {255, 255, 255, 255}, {255, 0, 0, 255}},
    {{255, 201, 14, 255}, {0, 0, 0, 255}, {255, 0, 0, 255}},
};

// Multiplies each channel, so white takes the tint in full and greys give darker shades of it: 128
// under 201 gives (25728 + 127) / 255 = 101. Alpha is kept.
Rgba Tint(Rgba px, Rgba tint) {
  auto m = [](int a, int b) { return static_cast<uint8_t>((a * b + 127) / 255); };
  return Rgba{m(px.r, tint.r), m(px.g, tint.g), m(px.b, tint.b), px.a};
}

// Moves a dark colour towards white and a light one towards black, so the result stands out from
// either back colour. The limit 384 is three channels of 128. With amount 24, a red of 35 in a
// dark colour becomes 35 + 20 = 55.
Rgba Lighten(Rgba c, int amount) {
  auto l = [&](int v) { return static_cast<uint8_t>(v + (255 - v) * amount / 255); };
  auto d = [&](int v) { return static_cast<uint8_t>(v - v * amount / 255); };
  const bool dark = c.r + c.g + c.b < 384;
  return dark ? Rgba{l(c.r), l(c.g), l(c.b), 255} : Rgba{d(c.r), d(c.g), d(c.b), 255};
}

class Page {
 public:
  Page(const std::vector<Sheet>& sheets, const ContactOptions& opt, const Palette& pal, bool draw)
      : sheets_(sheets), opt_(opt), pal_(pal), draw_(draw) {
    for (const auto& s : sheets)
      if (s.path == "font_3x5") font_ = &s;
  }

  int Height() const { return y_; }
  // Must be called before Run when the page was built with draw set, because Fill and Picture then
  // write through this pointer.
  void SetCanvas(Image* canvas) { canvas_ = canvas; }

  void Run() {
    y_ = 6;
    Text("GOOP WELL SPRITES", 6, y_, 2, pal_.front);
    y_ += 18;
    for (const auto& s : sheets_) {
      if (!opt_.only.empty() && s.path.rfind(opt_.only, 0) != 0) continue;
      SheetBlock(s);
    }
  }

 private:
  void Fill(int x, int y, int w, int h, Rgba c) {
    if (!draw_) return;
    for (int yy = y; yy < y + h; ++yy)
      for (int xx = x; xx < x + w; ++xx) canvas_->Set(xx, yy, c);
  }

  // The glyph number is the upper-case character's code less 32, so 'A' is 33. Characters without
  // a glyph still advance, by 3 columns and a gap of 1. Without the font sheet no text is drawn,
  // but the layout stays the same.
  void Text(const std::string& t, int x, int y, int scale, Rgba col) {
    if (!font_ || !draw_) return;
    for (char raw : t) {
      const int ch = std::toupper(static_cast<unsigned char>(raw));
      const int idx = ch - 32;
      if (idx >= 0 && idx < font_->Count()) {
        const Image& g = font_->frames[static_cast<size_t>(idx)];
        for (int gy = 0; gy < g.Height(); ++gy)
          for (int gx = 0; gx < g.Width(); ++gx)
            if (g.At(gx, gy).a > 0) Fill(x + gx * scale, y + gy * scale, scale, scale, col);
      }
      x += 4 * scale;
    }
  }

  void Picture(const Image& img, int x, int y, int scale, Rgba tint) {
    if (!draw_) return;
    for (int py = 0; py < img.Height(); ++py)
      for (int px = 0; px < img.Width(); ++px) {
        const Rgba c = Tint(img.At(px, py), tint);
        if (c.a == 0) continue;
        for (int dy = 0; dy < scale; ++dy)
          for (int dx = 0; dx < scale; ++dx) canvas_->Blend(x + px * scale + dx, y + py * scale + dy, c);
      }
  }

  int ScaleFor(const Sheet& s) const {
    if (opt_.scale > 0) return opt_.scale;
    if (s.cellW <= 8 && s.cellH <= 10) return 3;
    if (s.cellW <= 44 && s.cellH <= 44) return 2;
    return 1;
  }

  void SheetBlock(const Sheet& s) {
    const int scale = ScaleFor(s);
    Text(s.path + "  " + std::to_string(s.cellW) + "X" + std::to_string(s.cellH) + "  COUNT " +
             std::to_string(s.Count()),
         6, y_, 2, pal_.front);
    y_ += 14;
    const int cw = s.cellW * scale, ch = s.cellH * scale;
    // The minimum of 12 leaves room for a three-digit label at 4 px per character. The 9 is 7 rows
    // for the label above the cell and 2 below it.
    const int pitchX = std::max(cw, 12) + 3, pitchY = ch + 9;
    const Rgba cellBack = Lighten(pal_.back, 24), label = Lighten(pal_.back, 110);
    int x = 6;
    // Wraps before a cell that would cross the right margin. At width 760 and pitch 47, 15 cells
    // fit. The test px > 6 keeps a cell wider than the panel from leaving an empty row first.
    auto place = [&](int& px, int w) {
      if (px + w > opt_.width - 6 && px > 6) {
        px = 6;
        y_ += pitchY;
      }
    };
    for (int i = 0; i < s.Count(); ++i) {
      place(x, pitchX);
      Text(std::to_string(i), x, y_, 1, label);
      Fill(x, y_ + 7, cw, ch, cellBack);
      Picture(s.frames[static_cast<size_t>(i)], x, y_ + 7, scale, s.accent[static_cast<size_t>(i)] ? pal_.accent : pal_.front);
      x += pitchX;
    }
    // place adds a row's height only on a wrap, so the last row is added here.
    y_ += pitchY + 4;
    if (!s.previews.empty()) {
      x = 6;
      for (auto [a, b] : s.previews) {
        place(x, pitchX);
        Text(std::to_string(a) + "+" + std::to_string(b), x, y_, 1, label);
        Fill(x, y_ + 7, cw, ch, cellBack);
        for (int f : {a, b})
          Picture(s.frames[static_cast<size_t>(f)], x, y_ + 7, scale,
                  s.accent[static_cast<size_t>(f)] ? pal_.accent : pal_.front);
        x += pitchX;
      }
      y_ += pitchY + 4;
    }
    y_ += 6;
  }

  const std::vector<Sheet>& sheets_;
  const ContactOptions& opt_;
  Palette pal_;
  bool draw_;
  const Sheet* font_ = nullptr;
  Image* canvas_ = nullptr;
  int y_ = 0;
};

}  // namespace

Image RenderContact(const std::vector<Sheet>& sheets, const ContactOptions& opt) {
  int height = 0;
  for (const auto& pal : kPalettes) {
    Page measure(sheets, opt, pal, false);
    measure.Run();
    height = std::max(height, measure.Height());
  }
  const int panels = static_cast<int>(std::size(kPalettes));
  Image page(opt.width * panels, height);
  for (int p = 0; p < panels; ++p) {
    Image panel(opt.width, height);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < opt.width; ++x) panel.Set(x, y, kPalettes[p].back);
    Page painter(sheets, opt, kPalettes[p], true);
    painter.SetCanvas(&panel);
    painter.Run();
    page.Draw(panel, p * opt.width, 0);
  }
  return page;
}

}  // namespace artgen

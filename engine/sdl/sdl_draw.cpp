/*
 * Replays a draw list on an SDL renderer, command by command, scaling list units to the target
 * rectangle. Pictures and fonts are loaded on first use and cached, failures included, so a Drawer
 * tries a missing picture once. A loaded picture also gets a table of see-through pixel counts,
 * which tells whether a cell can be copied without blending. Text goes through one glyph sheet per
 * pixel size, where a character is rendered when first needed and copied from the texture
 * afterwards.
 */
#include "engine/sdl/sdl_draw.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/log.h"
#include "engine/sprite.h"

namespace engine::sdl {

std::string FindFontFile() {
  // An empty variable counts as unset. A set one is returned without a check that the file opens;
  // Font logs it if it does not.
  if (const char* env = std::getenv("GOOPWELL_FONT"); env && *env) return env;
  for (const char* f : {"/usr/share/fonts/truetype/misaki/misaki_gothic.ttf",
                        "/usr/share/fonts/truetype/misaki/misaki_gothic_2nd.ttf",
                        "/usr/local/share/fonts/misaki_gothic.ttf"}) {
    if (FILE* file = std::fopen(f, "rb")) {
      std::fclose(file);
      return f;
    }
  }
  return {};
}

Drawer::Drawer(SDL_Renderer* renderer) : mRenderer(renderer) {
  if (!TTF_WasInit()) TTF_Init();
}

// The textures belong to mRenderer, so a Drawer has to be destroyed before its renderer.
Drawer::~Drawer() {
  for (SDL_Texture* t : mImages)
    if (t) SDL_DestroyTexture(t);
  for (auto& [px, sheet] : mSheets)
    if (sheet.tex) SDL_DestroyTexture(sheet.tex);
  for (auto& [px, f] : mFonts)
    if (f) TTF_CloseFont(f);
}

// Builds a summed-area table: the entry at (x, y) counts the pixels with alpha below 255 in
// columns before x and rows before y. The extra zero row and column spare Opaque any special case
// at the edges. If the conversion fails the table stays empty, and Opaque then answers false.
void Drawer::NoteSeeThrough(SDL_Surface* picture, SeeThrough& t) {
  SDL_Surface* s = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!s) return;
  t.w = s->w;
  t.h = s->h;
  t.count.assign(static_cast<size_t>(t.w + 1) * (t.h + 1), 0);
  SDL_LockSurface(s);
  for (int y = 0; y < t.h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    int line = 0;
    for (int x = 0; x < t.w; ++x) {
      line += (row[x] >> 24) != 255;
      // The entry above covers the earlier rows and line covers this one up to x. A 2 x 1 picture
      // with only its right pixel see-through gets 0, 0, 1 in its second row.
      t.count[(y + 1) * (t.w + 1) + x + 1] = t.count[y * (t.w + 1) + x + 1] + line;
    }
  }
  SDL_UnlockSurface(s);
  SDL_FreeSurface(s);
}

bool Drawer::Opaque(int image, const SDL_Rect& cell) const {
  if (image < 0 || image >= static_cast<int>(mSeeThrough.size())) return false;
  const SeeThrough& t = mSeeThrough[image];
  if (t.count.empty() || cell.x < 0 || cell.y < 0 || cell.w <= 0 || cell.h <= 0 || cell.x + cell.w > t.w ||
      cell.y + cell.h > t.h)
    return false;
  auto at = [&](int x, int y) { return t.count[static_cast<size_t>(y) * (t.w + 1) + x]; };
  const int x1 = cell.x + cell.w, y1 = cell.y + cell.h;
  // The see-through pixels inside the cell, from its four corners. Corner counts of 5, 2, 3 and 1
  // give 5 - 2 - 3 + 1 = 1, so that cell is not opaque.
  return at(x1, y1) - at(cell.x, y1) - at(x1, cell.y) + at(cell.x, cell.y) == 0;
}

SDL_Texture* Drawer::Image(int image) {
  if (image < 0) return nullptr;
  if (image >= static_cast<int>(mImages.size())) {
    mImages.resize(image + 1, nullptr);
    mImageTried.resize(image + 1, false);
    mSeeThrough.resize(image + 1);
  }
  if (!mImageTried[image]) {
    // Marked before the load, so a picture that fails is logged once and not read from disk again
    // on every frame.
    mImageTried[image] = true;
    const std::string& file = ImagePath(image);
    if (SDL_Surface* s = IMG_Load(file.c_str())) {
      NoteSeeThrough(s, mSeeThrough[image]);
      mImages[image] = SDL_CreateTextureFromSurface(mRenderer, s);
      if (mImages[image]) SDL_SetTextureBlendMode(mImages[image], SDL_BLENDMODE_BLEND);
      SDL_FreeSurface(s);
    } else {
      DebugLog("cannot load picture " + file);
    }
  }
  return mImages[image];
}

_TTF_Font* Drawer::Font(int px) {
  auto it = mFonts.find(px);
  if (it != mFonts.end()) return it->second;
  // The search runs once for the whole process. A failed open is stored as null below and is not
  // tried again for that size.
  static const std::string file = FindFontFile();
  TTF_Font* f = file.empty() ? nullptr : TTF_OpenFont(file.c_str(), px);
  if (!f && !file.empty()) DebugLog("cannot open font " + file);
  mFonts[px] = f;
  return f;
}

namespace {
constexpr int kSheetSize = 1024;

// The next character of UTF-8 text (a broken sequence reads as U+FFFD).
char32_t NextChar(std::string_view text, size_t& at) {
  const unsigned char lead = static_cast<unsigned char>(text[at++]);
  // The top bits of the lead byte tell how many bytes follow, and -1 marks a byte that cannot
  // lead. For E3 81 82, 0xE3 >> 4 is 14, so two follow; the lead gives 3, and the loop makes 0xC1
  // and then 0x3042.
  int more = lead < 0x80 ? 0 : (lead >> 5) == 6 ? 1 : (lead >> 4) == 14 ? 2 : (lead >> 3) == 30 ? 3 : -1;
  if (more < 0) return 0xFFFD;
  char32_t ch = more == 0 ? lead : lead & (0x3F >> more);
  for (; more > 0; --more) {
    // The offending byte is not consumed, so the next call reads it as a new lead.
    if (at >= text.size() || (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80) return 0xFFFD;
    ch = (ch << 6) | (static_cast<unsigned char>(text[at++]) & 0x3F);
  }
  return ch;
}
}  // namespace

Drawer::GlyphSheet* Drawer::Sheet(int px) {
  auto it = mSheets.find(px);
  if (it != mSheets.end()) return it->second.tex ? &it->second : nullptr;
  GlyphSheet& sheet = mSheets[px];
  TTF_Font* f = Font(px);
  if (!f) return nullptr;
  sheet.tex = SDL_CreateTexture(mRenderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kSheetSize, kSheetSize);
  if (!sheet.tex) {
    DebugLog(std::string("cannot make a glyph sheet: ") + SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(sheet.tex, SDL_BLENDMODE_BLEND);
  sheet.height = TTF_FontHeight(f);
  return &sheet;
}

// The reference points into sheet.glyphs and lasts until the sheet is started again, so use it
// before asking for another character.
const Drawer::Glyph& Drawer::GlyphOf(GlyphSheet& sheet, int px, char32_t ch) {
  auto it = sheet.glyphs.find(ch);
  if (it != sheet.glyphs.end()) return it->second;
  TTF_Font* f = Font(px);
  Glyph g{{0, 0, 0, 0}, 0};
  int minx, maxx, miny, maxy;
  if (TTF_GlyphMetrics32(f, ch, &minx, &maxx, &miny, &maxy, &g.advance) != 0) g.advance = 0;
  SDL_Surface* drawn = TTF_RenderGlyph32_Solid(f, ch, SDL_Color{255, 255, 255, 255});
  SDL_Surface* s = drawn ? SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
  // A glyph that does not render, or is larger than the sheet, keeps an empty src: it still moves
  // the pen but draws nothing.
  if (s && s->w <= kSheetSize && s->h <= kSheetSize) {
    // A glyph that would cross the right edge opens a new row below the tallest glyph of the
    // current one. At rowX 1000 a width of 32 ends at 1032, past 1024, so the row is closed.
    if (sheet.rowX + s->w > kSheetSize) {
      sheet.rowX = 0;
      sheet.rowY += sheet.rowH;
      sheet.rowH = 0;
    }
    if (sheet.rowY + s->h > kSheetSize) {
      // Full: start the sheet again (texts already drawn this frame keep their pixels, since
      // the renderer flushes before a texture is written).
      sheet.glyphs.clear();
      sheet.rowX = sheet.rowY = sheet.rowH = 0;
    }
    g.src = {sheet.rowX, sheet.rowY, s->w, s->h};
    SDL_UpdateTexture(sheet.tex, &g.src, s->pixels, s->pitch);
    sheet.rowX += s->w;
    sheet.rowH = std::max(sheet.rowH, s->h);
  }
  if (s) SDL_FreeSurface(s);
  if (drawn) SDL_FreeSurface(drawn);
  return sheet.glyphs.emplace(ch, g).first->second;
}

int Drawer::LineWidth(GlyphSheet& sheet, int px, std::string_view line) {
  int w = 0;
  for (size_t at = 0; at < line.size();) w += GlyphOf(sheet, px, NextChar(line, at)).advance;
  return w;
}

void Drawer::DrawText(const DrawCmd& c, std::string_view text, const SDL_FRect& box, float ky) {
  auto to8 = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  // Pixel font: draw at a whole multiple of its 8 px design size.
  const float wantPx = c.linePx * ky;
  // Rounds to the nearest multiple of 8, never below 8, and k makes up the difference: a wantPx of
  // 21 gives lround(2.625) * 8 = 24 and k = 0.875.
  const int px = std::max(8, static_cast<int>(std::lround(wantPx / 8.0f)) * 8);
  GlyphSheet* sheet = Sheet(px);
  if (!sheet) return;
  const float k = wantPx / px;
  SDL_SetTextureColorMod(sheet->tex, to8(c.color.r), to8(c.color.g), to8(c.color.b));
  SDL_SetTextureAlphaMod(sheet->tex, to8(c.color.a));
  const size_t lines = static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
  const float lineH = c.linePx * c.lineSpacing * ky * c.scaleY;
  const float cx = box.x + box.w * 0.5f, cy = box.y + box.h * 0.5f;
  const float kx = k * c.scaleX, kh = k * c.scaleY;
  float y = cy - lineH * lines * 0.5f;
  size_t start = 0;
  while (true) {
    const size_t nl = text.find('\n', start);
    std::string_view line = text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!line.empty()) {
      const float w = LineWidth(*sheet, px, line) * kx, h = sheet->height * kh;
      const float bw = box.w * c.scaleX;
      // Align 0 starts at the left edge of the box, scaled about its centre; 2 ends at the right
      // edge; every other value centres the line.
      const float x = c.align == 0 ? cx - bw * 0.5f : c.align == 2 ? cx + bw * 0.5f - w : cx - w * 0.5f;
      const float x0 = std::round(x), y0 = std::round(y + (lineH - h) * 0.5f);
      int pen = 0;
      for (size_t at = 0; at < line.size();) {
        const Glyph& g = GlyphOf(*sheet, px, NextChar(line, at));
        if (g.src.w > 0) {
          // Each glyph on whole pixels, as pictures are.
          const float gx = std::round(x0 + pen * kx), gx1 = std::round(x0 + (pen + g.src.w) * kx);
          const SDL_FRect dst{gx, y0, gx1 - gx, std::round(y0 + g.src.h * kh) - y0};
          SDL_RenderCopyF(mRenderer, sheet->tex, &g.src, &dst);
        }
        pen += g.advance;
      }
    }
    y += lineH;
    if (nl == std::string_view::npos) break;
    start = nl + 1;
  }
}

void Drawer::Execute(const DrawList& list, const SDL_Rect& target) {
  const float kx = list.width > 0 ? target.w / list.width : 1;
  const float ky = list.height > 0 ? target.h / list.height : 1;
  auto mapRect = [&](float x, float y, float w, float h) {
    SDL_FRect r{target.x + x * kx, target.y + y * ky, w * kx, h * ky};
    return r;
  };
  mClips.clear();
  SDL_RenderSetClipRect(mRenderer, &target);
  auto applyClip = [&]() {
    if (mClips.empty()) SDL_RenderSetClipRect(mRenderer, &target);
    else SDL_RenderSetClipRect(mRenderer, &mClips.back());
  };
  auto to8 = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  for (const DrawCmd& c : list.cmds) {
    switch (c.kind) {
      case DrawCmd::Kind::ClipPush: {
        const SDL_FRect f = mapRect(c.x, c.y, c.w, c.h);
        SDL_Rect r{static_cast<int>(std::floor(f.x)), static_cast<int>(std::floor(f.y)),
                   static_cast<int>(std::ceil(f.w)), static_cast<int>(std::ceil(f.h))};
        // A nested clip is cut by the one around it, and the outermost by the target, so no clip
        // can widen the area that may be drawn.
        if (!mClips.empty()) SDL_IntersectRect(&r, &mClips.back(), &r);
        else SDL_IntersectRect(&r, &target, &r);
        mClips.push_back(r);
        applyClip();
        break;
      }
      case DrawCmd::Kind::ClipPop:
        // A pop without a push is ignored, and the clip stays the whole target.
        if (!mClips.empty()) mClips.pop_back();
        applyClip();
        break;
      case DrawCmd::Kind::Fill: {
        SDL_SetRenderDrawBlendMode(mRenderer, to8(c.color.a) == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(mRenderer, to8(c.color.r), to8(c.color.g), to8(c.color.b), to8(c.color.a));
        const SDL_FRect r = mapRect(c.x, c.y, c.w, c.h);
        SDL_RenderFillRectF(mRenderer, &r);
        break;
      }
      case DrawCmd::Kind::Image: {
        SDL_Texture* tex = Image(c.image);
        if (!tex) break;
        // Colour, alpha and blend mode stay on the texture between copies, so each command sets
        // them all again.
        SDL_SetTextureColorMod(tex, to8(c.color.r), to8(c.color.g), to8(c.color.b));
        SDL_SetTextureAlphaMod(tex, to8(c.color.a));
        const SDL_Rect src{c.sx, c.sy, c.sw, c.sh};
        const bool solid = to8(c.color.a) == 255 && Opaque(c.image, src);
        SDL_SetTextureBlendMode(tex, solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        // Pictures land on whole pixels: the software renderer would cut a size of 25.9999 px
        // down to 25 and squeeze the picture.
        const SDL_FRect raw = mapRect(c.x - c.w * 0.5f, c.y - c.h * 0.5f, c.w, c.h);
        const float x0 = std::round(raw.x), y0 = std::round(raw.y);
        // The two edges are rounded, not the size, so pictures sharing an edge meet without a gap.
        // A left edge of 10.4 and a width of 5.3 cover 10 to 16, and a neighbour starting at 15.7
        // begins at 16.
        const SDL_FRect dst{x0, y0, std::round(raw.x + raw.w) - x0, std::round(raw.y + raw.h) - y0};
        SDL_RenderCopyExF(mRenderer, tex, &src, &dst, c.angle, nullptr, c.flipV ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
        break;
      }
      case DrawCmd::Kind::Text:
        DrawText(c, list.TextOf(c), mapRect(c.x, c.y, c.w, c.h), ky);
        break;
    }
  }
  SDL_RenderSetClipRect(mRenderer, nullptr);
}

}  // namespace engine::sdl

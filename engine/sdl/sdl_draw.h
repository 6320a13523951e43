#pragma once
// Executes a draw list on an SDL renderer: pictures from the image table (loaded on first
// use), flat rectangles, and texts drawn from a sheet of glyphs per pixel size, each glyph
// rendered once with the system's Japanese pixel font.
#include <SDL.h>

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/draw_list.h"

struct _TTF_Font;

namespace engine::sdl {

class Drawer {
 public:
  explicit Drawer(SDL_Renderer* renderer);
  ~Drawer();
  Drawer(const Drawer&) = delete;
  Drawer& operator=(const Drawer&) = delete;

  // Draws the list into the rectangle `target` of the renderer's output.
  void Execute(const DrawList& list, const SDL_Rect& target);

 private:
  SDL_Texture* Image(int image);
  // Whether a cell of a picture has no see-through pixel (then it is drawn without blending,
  // which costs a software renderer much less).
  bool Opaque(int image, const SDL_Rect& cell) const;
  _TTF_Font* Font(int px);

  // A glyph's place on its sheet (empty for blanks) and how far the pen moves after it.
  struct Glyph {
    SDL_Rect src;
    int advance;
  };
  // The glyphs of one pixel size, packed in rows on one texture as they are first needed.
  struct GlyphSheet {
    SDL_Texture* tex = nullptr;
    int height = 0;  // the font's line height
    int rowX = 0, rowY = 0, rowH = 0;
    std::unordered_map<char32_t, Glyph> glyphs;
  };
  GlyphSheet* Sheet(int px);
  const Glyph& GlyphOf(GlyphSheet& sheet, int px, char32_t ch);
  int LineWidth(GlyphSheet& sheet, int px, std::string_view line);
  void DrawText(const DrawCmd& c, std::string_view text, const SDL_FRect& box, float ky);

  SDL_Renderer* mRenderer;
  std::vector<SDL_Texture*> mImages;
  std::vector<bool> mImageTried;
  // Per picture: for every (x, y), how many see-through pixels lie above and left of it.
  struct SeeThrough {
    int w = 0, h = 0;
    std::vector<int> count;  // (w + 1) x (h + 1)
  };
  std::vector<SeeThrough> mSeeThrough;
  static void NoteSeeThrough(SDL_Surface* picture, SeeThrough& table);
  std::map<int, _TTF_Font*> mFonts;
  std::map<int, GlyphSheet> mSheets;
  std::vector<SDL_Rect> mClips;
};

// The font file used for interface texts (GOOPWELL_FONT overrides the search).
std::string FindFontFile();

}  // namespace engine::sdl

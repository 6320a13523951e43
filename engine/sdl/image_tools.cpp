/*
 * Lays pictures, or cut-out pieces of them, row by row on a dark sheet and saves it as a PNG. Both
 * functions size the cells by the largest entry, and both free the surfaces they loaded on failure
 * as well.
 */
#include "engine/image_tools.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

namespace engine {

bool ComposeGrid(const std::vector<std::string>& files, int columns, int cellWidth, int gap, const std::string& out) {
  if (files.empty() || columns < 1 || cellWidth < 1) return false;
  std::vector<SDL_Surface*> pics;
  int cellHeight = 0;
  for (const std::string& f : files) {
    SDL_Surface* s = IMG_Load(f.c_str());
    if (!s) {
      for (SDL_Surface* p : pics) SDL_FreeSurface(p);
      return false;
    }
    // Keeps each picture's proportions: 400 x 300 at a cell width of 100 is 75 high. The tallest
    // result sets the height of all rows.
    cellHeight = std::max(cellHeight, s->h * cellWidth / std::max(1, s->w));
    pics.push_back(s);
  }
  // Rounds up: 7 pictures in 3 columns need (7 + 2) / 3 = 3 rows.
  const int rows = (static_cast<int>(pics.size()) + columns - 1) / columns;
  const int cols = std::min(columns, static_cast<int>(pics.size()));
  // A gap goes around the outside too: 3 cells of 100 with gaps of 10 make 340.
  SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, cols * cellWidth + (cols + 1) * gap,
                                                      rows * cellHeight + (rows + 1) * gap, 32, SDL_PIXELFORMAT_ARGB8888);
  bool ok = sheet != nullptr;
  if (ok) {
    SDL_FillRect(sheet, nullptr, SDL_MapRGB(sheet->format, 24, 24, 28));
    for (size_t i = 0; i < pics.size(); ++i) {
      const int c = static_cast<int>(i) % columns, r = static_cast<int>(i) / columns;
      // Shorter pictures sit at the top of their cell and leave background below.
      SDL_Rect dst{gap + c * (cellWidth + gap), gap + r * (cellHeight + gap), cellWidth,
                   pics[i]->h * cellWidth / std::max(1, pics[i]->w)};
      SDL_BlitScaled(pics[i], nullptr, sheet, &dst);
    }
    ok = IMG_SavePNG(sheet, out.c_str()) == 0;
    SDL_FreeSurface(sheet);
  }
  for (SDL_Surface* p : pics) SDL_FreeSurface(p);
  return ok;
}

// Unlike ComposeGrid it enlarges by a whole factor, so one source pixel covers scale x scale
// pixels of the sheet.
bool ComposePieces(const std::vector<PicturePiece>& pieces, int columns, int scale, int gap, const std::string& out) {
  if (pieces.empty() || columns < 1 || scale < 1) return false;
  int cellW = 0, cellH = 0;
  for (const PicturePiece& p : pieces) {
    if (p.w < 1 || p.h < 1) return false;
    cellW = std::max(cellW, p.w * scale);
    cellH = std::max(cellH, p.h * scale);
  }
  const int rows = (static_cast<int>(pieces.size()) + columns - 1) / columns;
  const int cols = std::min(columns, static_cast<int>(pieces.size()));
  SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, cols * cellW + (cols + 1) * gap, rows * cellH + (rows + 1) * gap,
                                                      32, SDL_PIXELFORMAT_ARGB8888);
  if (!sheet) return false;
  SDL_FillRect(sheet, nullptr, SDL_MapRGB(sheet->format, 24, 24, 28));
  bool ok = true;
  // Pieces of one file follow each other; it is read once for them.
  std::string loadedName;
  SDL_Surface* loaded = nullptr;
  for (size_t i = 0; i < pieces.size() && ok; ++i) {
    const PicturePiece& p = pieces[i];
    // Only the last file is held: the order A, A, B, A reads three times, so callers should group
    // pieces by file.
    if (!loaded || p.file != loadedName) {
      if (loaded) SDL_FreeSurface(loaded);
      SDL_Surface* raw = IMG_Load(p.file.c_str());
      // The converted copy is a surface of its own, so the raw one is freed at once.
      loaded = raw ? SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
      if (raw) SDL_FreeSurface(raw);
      loadedName = p.file;
      if (!loaded) {
        ok = false;
        break;
      }
    }
    const int c = static_cast<int>(i) % columns, r = static_cast<int>(i) / columns;
    const int ox = gap + c * (cellW + gap), oy = gap + r * (cellH + gap);
    SDL_Rect src{p.x, p.y, p.w, p.h};
    SDL_Rect pic{0, 0, loaded->w, loaded->h};
    SDL_Rect part;
    // A piece wholly outside its picture leaves its cell empty and is not an error.
    if (!SDL_IntersectRect(&src, &pic, &part)) continue;
    // Moves a clipped piece so that what remains keeps its place in the cell: with p.x = -2 and
    // scale 4 the visible part starts 8 pixels in.
    SDL_Rect dst{ox + (part.x - p.x) * scale, oy + (part.y - p.y) * scale, part.w * scale, part.h * scale};
    ok = SDL_BlitScaled(loaded, &part, sheet, &dst) == 0;
  }
  if (loaded) SDL_FreeSurface(loaded);
  if (ok) ok = IMG_SavePNG(sheet, out.c_str()) == 0;
  SDL_FreeSurface(sheet);
  return ok;
}

}  // namespace engine

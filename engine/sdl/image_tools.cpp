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
    cellHeight = std::max(cellHeight, s->h * cellWidth / std::max(1, s->w));
    pics.push_back(s);
  }
  const int rows = (static_cast<int>(pics.size()) + columns - 1) / columns;
  const int cols = std::min(columns, static_cast<int>(pics.size()));
  SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, cols * cellWidth + (cols + 1) * gap,
                                                      rows * cellHeight + (rows + 1) * gap, 32, SDL_PIXELFORMAT_ARGB8888);
  bool ok = sheet != nullptr;
  if (ok) {
    SDL_FillRect(sheet, nullptr, SDL_MapRGB(sheet->format, 24, 24, 28));
    for (size_t i = 0; i < pics.size(); ++i) {
      const int c = static_cast<int>(i) % columns, r = static_cast<int>(i) / columns;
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

}  // namespace engine

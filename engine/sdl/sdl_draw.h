#pragma once
// Executes a draw list on an SDL renderer: pictures from the image table (loaded on first
// use), flat rectangles, and texts rendered with the system's Japanese pixel font.
#include <SDL.h>

#include <map>
#include <string>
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
  struct TextTex {
    SDL_Texture* tex;
    int w, h;
    long lastUse;
  };
  const TextTex* Text(const std::string& line, int px);
  _TTF_Font* Font(int px);

  SDL_Renderer* mRenderer;
  std::vector<SDL_Texture*> mImages;
  std::vector<bool> mImageTried;
  std::map<int, _TTF_Font*> mFonts;
  std::map<std::pair<std::string, int>, TextTex> mTexts;
  std::vector<SDL_Rect> mClips;
  long mUse = 0;
};

// The font file used for interface texts (GOOPWELL_FONT overrides the search).
std::string FindFontFile();

}  // namespace engine::sdl

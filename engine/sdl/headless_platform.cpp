/*
 * Feeds scripted input to the engine and draws screenshots in memory, with no window. PollInput
 * must let the script move the fingers before it builds the touches from them.
 */
#include "engine/sdl/headless_platform.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/log.h"
#include "engine/sdl/sdl_draw.h"

namespace engine::sdl {

HeadlessPlatform::HeadlessPlatform(int width, int height) : mW(width), mH(height) {}
HeadlessPlatform::~HeadlessPlatform() = default;

void HeadlessPlatform::PollInput(InputState& state, bool& quit) {
  state.wheel = 0;
  if (mScript) {
    bool q = false;
    mScript->Step(state, mFingers, static_cast<float>(mW), static_cast<float>(mH), mScriptShot, q);
    if (q) quit = true;
  }
  mFingers.Build(state.touches);
  // With no finger down the pointer stays where it last was.
  if (!state.touches.empty()) state.pointer = state.touches.front().position;
  // A limit of 3 lets three polls pass and quits on the fourth; the count then rests at -1, which
  // means no limit.
  if (mFramesLeft >= 0 && mFramesLeft-- == 0) quit = true;
}

bool HeadlessPlatform::WriteScreenshot(const DrawList& list, const std::string& file) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, mW, mH, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return false;
  bool ok = false;
  if (SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface)) {
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    {
      // Scoped so that the drawer is gone before its renderer is destroyed.
      Drawer drawer(r);
      drawer.Execute(list, SDL_Rect{0, 0, mW, mH});
    }
    SDL_RenderPresent(r);
    ok = IMG_SavePNG(surface, file.c_str()) == 0;
    SDL_DestroyRenderer(r);
  }
  SDL_FreeSurface(surface);
  return ok;
}

void HeadlessPlatform::OpenUrl(const std::string& url) { DebugLog("open page: " + url); }

}  // namespace engine::sdl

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

Drawer::~Drawer() {
  for (SDL_Texture* t : mImages)
    if (t) SDL_DestroyTexture(t);
  for (auto& [k, t] : mTexts) SDL_DestroyTexture(t.tex);
  for (auto& [px, f] : mFonts)
    if (f) TTF_CloseFont(f);
}

SDL_Texture* Drawer::Image(int image) {
  if (image < 0) return nullptr;
  if (image >= static_cast<int>(mImages.size())) {
    mImages.resize(image + 1, nullptr);
    mImageTried.resize(image + 1, false);
  }
  if (!mImageTried[image]) {
    mImageTried[image] = true;
    const std::string& file = ImagePath(image);
    if (SDL_Surface* s = IMG_Load(file.c_str())) {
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
  static const std::string file = FindFontFile();
  TTF_Font* f = file.empty() ? nullptr : TTF_OpenFont(file.c_str(), px);
  if (!f && !file.empty()) DebugLog("cannot open font " + file);
  mFonts[px] = f;
  return f;
}

const Drawer::TextTex* Drawer::Text(const std::string& line, int px) {
  auto key = std::make_pair(line, px);
  auto it = mTexts.find(key);
  if (it != mTexts.end()) {
    it->second.lastUse = ++mUse;
    return &it->second;
  }
  TTF_Font* f = Font(px);
  if (!f || line.empty()) return nullptr;
  SDL_Surface* s = TTF_RenderUTF8_Solid(f, line.c_str(), SDL_Color{255, 255, 255, 255});
  if (!s) return nullptr;
  SDL_Texture* tex = SDL_CreateTextureFromSurface(mRenderer, s);
  TextTex t{tex, s->w, s->h, ++mUse};
  SDL_FreeSurface(s);
  if (!tex) return nullptr;
  if (mTexts.size() > 600) {
    // Forget the least recently used half.
    std::vector<long> uses;
    for (auto& [k, v] : mTexts) uses.push_back(v.lastUse);
    std::nth_element(uses.begin(), uses.begin() + uses.size() / 2, uses.end());
    const long cut = uses[uses.size() / 2];
    for (auto i = mTexts.begin(); i != mTexts.end();) {
      if (i->second.lastUse < cut) {
        SDL_DestroyTexture(i->second.tex);
        i = mTexts.erase(i);
      } else {
        ++i;
      }
    }
  }
  return &mTexts.emplace(key, t).first->second;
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
        if (!mClips.empty()) SDL_IntersectRect(&r, &mClips.back(), &r);
        else SDL_IntersectRect(&r, &target, &r);
        mClips.push_back(r);
        applyClip();
        break;
      }
      case DrawCmd::Kind::ClipPop:
        if (!mClips.empty()) mClips.pop_back();
        applyClip();
        break;
      case DrawCmd::Kind::Fill: {
        SDL_SetRenderDrawBlendMode(mRenderer, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(mRenderer, to8(c.color.r), to8(c.color.g), to8(c.color.b), to8(c.color.a));
        const SDL_FRect r = mapRect(c.x, c.y, c.w, c.h);
        SDL_RenderFillRectF(mRenderer, &r);
        break;
      }
      case DrawCmd::Kind::Image: {
        SDL_Texture* tex = Image(c.image);
        if (!tex) break;
        SDL_SetTextureColorMod(tex, to8(c.color.r), to8(c.color.g), to8(c.color.b));
        SDL_SetTextureAlphaMod(tex, to8(c.color.a));
        const SDL_Rect src{c.sx, c.sy, c.sw, c.sh};
        // Pictures land on whole pixels: the software renderer would cut a size of 25.9999 px
        // down to 25 and squeeze the picture.
        const SDL_FRect raw = mapRect(c.x - c.w * 0.5f, c.y - c.h * 0.5f, c.w, c.h);
        const float x0 = std::round(raw.x), y0 = std::round(raw.y);
        const SDL_FRect dst{x0, y0, std::round(raw.x + raw.w) - x0, std::round(raw.y + raw.h) - y0};
        SDL_RenderCopyExF(mRenderer, tex, &src, &dst, c.angle, nullptr, c.flipV ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
        break;
      }
      case DrawCmd::Kind::Text: {
        // Pixel font: draw at a whole multiple of its 8 px design size.
        const float wantPx = c.linePx * ky;
        const int px = std::max(8, static_cast<int>(std::lround(wantPx / 8.0f)) * 8);
        const float k = wantPx / px;
        std::vector<std::string> lines;
        size_t start = 0;
        while (true) {
          size_t nl = c.text.find('\n', start);
          std::string line = c.text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
          if (!line.empty() && line.back() == '\r') line.pop_back();
          lines.push_back(std::move(line));
          if (nl == std::string::npos) break;
          start = nl + 1;
        }
        const float lineH = c.linePx * c.lineSpacing * ky * c.scaleY;
        const SDL_FRect box = mapRect(c.x, c.y, c.w, c.h);
        const float cx = box.x + box.w * 0.5f, cy = box.y + box.h * 0.5f;
        float y = cy - lineH * lines.size() * 0.5f;
        for (const std::string& line : lines) {
          if (const TextTex* t = Text(line, px)) {
            const float w = t->w * k * c.scaleX, h = t->h * k * c.scaleY;
            const float bw = box.w * c.scaleX;
            float x = c.align == 0 ? cx - bw * 0.5f : c.align == 2 ? cx + bw * 0.5f - w : cx - w * 0.5f;
            SDL_SetTextureColorMod(t->tex, to8(c.color.r), to8(c.color.g), to8(c.color.b));
            SDL_SetTextureAlphaMod(t->tex, to8(c.color.a));
            SDL_SetTextureBlendMode(t->tex, SDL_BLENDMODE_BLEND);
            const SDL_FRect dst{std::round(x), std::round(y + (lineH - h) * 0.5f), w, h};
            SDL_RenderCopyF(mRenderer, t->tex, nullptr, &dst);
          }
          y += lineH;
        }
        break;
      }
    }
  }
  SDL_RenderSetClipRect(mRenderer, nullptr);
}

}  // namespace engine::sdl

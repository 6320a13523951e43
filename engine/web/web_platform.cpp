/*
 * Connects the SDL window backend to the web page. Calls go out through the JavaScript functions
 * on Module.gwWeb, and the exported C functions at the end come in through gCurrent, which the
 * constructor sets. A visibility change reaches OnVisibility straight from the browser's event,
 * while a requested back press waits in a flag until PollInput turns it into SDL key events.
 */
#include "engine/web/web_platform.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include "engine/log.h"

namespace engine::web {
namespace {
WebPlatform* gCurrent = nullptr;

EM_BOOL OnVisibilityChange(int, const EmscriptenVisibilityChangeEvent* e, void* self) {
  static_cast<WebPlatform*>(self)->OnVisibility(e->hidden != 0);
  return EM_FALSE;
}

// The page's side (web/goopwell_web.js).
EM_JS(void, JsOpenUrl, (const char* url), { Module.gwWeb.openUrl(UTF8ToString(url)); });
EM_JS(void, JsCopyText, (const char* text), { Module.gwWeb.copyText(UTF8ToString(text)); });
EM_JS(int, JsShare, (const char* text, const char* link, const char* file),
      { return Module.gwWeb.share(UTF8ToString(text), UTF8ToString(link), UTF8ToString(file)); });
EM_JS(void, JsAfterFrame, (), { Module.gwWeb.afterFrame(); });
EM_JS(void, JsFirstFrame, (), { Module.gwWeb.firstFrame(); });
}  // namespace

WebPlatform::WebPlatform(FrameClock::Mode mode) : mClock(mode) {
  gCurrent = this;
  emscripten_set_visibilitychange_callback(this, EM_FALSE, OnVisibilityChange);
}

WebPlatform::~WebPlatform() {
  // The registered callback holds this object's address, so it has to go before the object does.
  emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, nullptr);
  if (gCurrent == this) gCurrent = nullptr;
}

WebPlatform* WebPlatform::Current() { return gCurrent; }

// The browser's time is in milliseconds and the clock is ticked in seconds: 1500 becomes 1.5.
float WebPlatform::FrameTime(int targetFps) { return mClock.Tick(emscripten_get_now() / 1000.0, targetFps); }

void WebPlatform::OnVisibility(bool hidden) {
  // A repeated event with the same state is dropped, so the pause handler runs once per change.
  if (hidden == mHidden) return;
  mHidden = hidden;
  if (mPauseHandler) mPauseHandler(hidden);
  // What the background event saved goes to IndexedDB now: the tab may never come back.
  if (hidden) JsAfterFrame();
}

void WebPlatform::AfterFrame() {
  if (!mFrameShown) {
    mFrameShown = true;
    JsFirstFrame();
  }
  JsAfterFrame();
}

Vec2 WebPlatform::ScreenToPage(Vec2 screen) const {
  // Window coordinates are CSS pixels of the canvas; the output has the device's pixels.
  int ww = 1, wh = 1, ow = 1, oh = 1;
  SDL_GetWindowSize(Window(), &ww, &wh);
  SDL_GetRendererOutputSize(Renderer(), &ow, &oh);
  const SDL_Rect r = ScreenRect();
  // The game counts y up from the bottom of its rectangle, the page down from the top: in a
  // rectangle at y 10 and 300 high, a y of 100 becomes 10 + 200 = 210.
  const float px = r.x + screen.x, py = r.y + (r.h - screen.y);
  const double left = EM_ASM_DOUBLE({ return Module.canvas.getBoundingClientRect().left; });
  const double top = EM_ASM_DOUBLE({ return Module.canvas.getBoundingClientRect().top; });
  // Scales output pixels to CSS pixels, then adds the canvas's place on the page: with a window
  // 400 wide and an output 800 wide, px 200 lands 100 CSS pixels right of the canvas's left edge.
  return {static_cast<float>(left + px * ww / ow), static_cast<float>(top + py * wh / oh)};
}

void WebPlatform::PollInput(InputState& state, bool& quit) {
  if (mBackPending) {
    // A press and release between two frames: the frame sees the key held once.
    mBackPending = false;
    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
      SDL_Event e{};
      e.type = type;
      e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
      e.key.keysym.sym = SDLK_AC_BACK;
      e.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
      SDL_PushEvent(&e);
    }
  }
  // Polled after the push above, so that the back key is already in SDL's queue.
  WindowPlatform::PollInput(state, quit);
}

int WebPlatform::TakePauseChange() {
  WindowPlatform::TakePauseChange();  // focus changes inside the page are no background event
  return -1;
}

void WebPlatform::OpenUrl(const std::string& url) { JsOpenUrl(url.c_str()); }

void WebPlatform::SetClipboardText(const std::string& text) { JsCopyText(text.c_str()); }

ShareResult WebPlatform::Share(const std::string& text, const std::string& link, const std::string& imageFile) {
  // The page answers with a number: 1 and 2 say how the text was shared, and anything else counts
  // as not available.
  switch (JsShare(text.c_str(), link.c_str(), imageFile.c_str())) {
    case 1: return ShareResult::ShareSheet;
    case 2: return ShareResult::CopiedAndDownloaded;
    default: return ShareResult::NotAvailable;
  }
}

}  // namespace engine::web

// Called by the page's script.
extern "C" {
EMSCRIPTEN_KEEPALIVE void gw_web_back() {
  if (engine::web::WebPlatform* p = engine::web::WebPlatform::Current()) p->RequestBack();
}
EMSCRIPTEN_KEEPALIVE void gw_web_grant_frames(int frames) {
  if (engine::web::WebPlatform* p = engine::web::WebPlatform::Current()) p->Clock().Grant(frames);
}
// Without a live platform the page gets 0.
EMSCRIPTEN_KEEPALIVE int gw_web_granted_frames() {
  engine::web::WebPlatform* p = engine::web::WebPlatform::Current();
  return p ? static_cast<int>(p->Clock().Granted()) : 0;
}
}

/*
 * Runs the game in a desktop window: it makes the window, renderer, drawer and sound, turns SDL
 * events into the engine's input state, shows draw lists and paces frames. PollInput gathers keys,
 * mouse, touches and the controller into one state, with positions measured from the bottom left
 * of the game's rectangle. ScreenRect fits that rectangle into the window, and input and drawing
 * both use it, so they agree after a resize. Present skips a frame equal to the one shown unless
 * an event has set mMustRedraw. CreateWindowPlatform checks Ok() before handing the object out.
 */
#include "engine/sdl/window_platform.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <thread>

#include <SDL_image.h>

#include "engine/engine_config.h"
#include "engine/log.h"
#include "engine/sdl/sdl_keys.h"

namespace engine::sdl {
namespace {
constexpr int kMouseFinger = 0;
// Touch ids are offset from here and stay above 0, so a touch never shares an id with the mouse.
constexpr int kTouchFingerBase = 1000;
}  // namespace

// Returns at the first step that fails, leaving the later parts unmade.
WindowPlatform::WindowPlatform(const WindowConfig& config) {
  // Asks for nearest-pixel scaling. SDL reads the hint when a texture is created, so it has to be
  // set before any picture or glyph sheet is made.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0) {
    DebugLog(std::string("cannot start video: ") + SDL_GetError());
    return;
  }
  IMG_Init(IMG_INIT_PNG);
  // A comfortable portrait window: two thirds of the display's height.
  int h = 840;
  SDL_DisplayMode mode;
  // Dividing and multiplying by 6 rounds down to a multiple of 6: a display 800 high gives 533,
  // then 528. The result is kept within 480 to 1080, and 840 stands when the display's mode cannot
  // be read.
  if (SDL_GetDesktopDisplayMode(0, &mode) == 0) h = std::clamp(mode.h * 2 / 3 / 6 * 6, 480, 1080);
  // Without a title the window keeps the system's (a browser page keeps its own).
  mWindow = SDL_CreateWindow(config.title.empty() ? nullptr : config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             h * GetEngineConfig().screenAspectWidth / GetEngineConfig().screenAspectHeight, h,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!mWindow) {
    DebugLog(std::string("cannot open a window: ") + SDL_GetError());
    return;
  }
  SDL_SetWindowMinimumSize(mWindow, 240, 360);
  if (!config.iconFile.empty()) {
    if (SDL_Surface* icon = IMG_Load(config.iconFile.c_str())) {
      SDL_SetWindowIcon(mWindow, icon);
      SDL_FreeSurface(icon);
    } else {
      DebugLog("cannot load the window icon " + config.iconFile + ": " + IMG_GetError());
    }
  }
  mRenderer = SDL_CreateRenderer(mWindow, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  // Without an accelerated renderer the software one is tried, so the window can still draw,
  // though without asking for vsync.
  if (!mRenderer) mRenderer = SDL_CreateRenderer(mWindow, -1, SDL_RENDERER_SOFTWARE);
  if (!mRenderer) {
    DebugLog(std::string("cannot draw: ") + SDL_GetError());
    return;
  }
  mDrawer = std::make_unique<Drawer>(mRenderer);
  mAudio = std::make_unique<MixerAudio>();
  for (int i = 0; i < SDL_NumJoysticks(); ++i)
    if (SDL_IsGameController(i) && !mController) mController = SDL_GameControllerOpen(i);
  mStart = mLastFrame = SDL_GetPerformanceCounter();
  NoteWindowedSize();
}

// The drawer goes before the renderer, which owns its textures, and the sound closes its mixer
// before SDL_Quit ends the audio system.
WindowPlatform::~WindowPlatform() {
  mDrawer.reset();
  mAudio.reset();
  if (mController) SDL_GameControllerClose(mController);
  if (mRenderer) SDL_DestroyRenderer(mRenderer);
  if (mWindow) SDL_DestroyWindow(mWindow);
  IMG_Quit();
  SDL_Quit();
}

SDL_Rect WindowPlatform::ScreenRect() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(mRenderer, &w, &h);
  // The largest rectangle of the game's shape in the middle of the window.
  const EngineConfig& config = GetEngineConfig();
  // Fits to the width first, and to the height if that comes out too tall. For a shape of 2 to 3
  // in a 900 x 900 output, sh is 1350, too tall, so the result is 600 x 900 placed at (150, 0).
  int sw = w, sh = w * config.screenAspectHeight / config.screenAspectWidth;
  if (sh > h) {
    sh = h;
    sw = h * config.screenAspectWidth / config.screenAspectHeight;
  }
  return {(w - sw) / 2, (h - sh) / 2, sw, sh};
}

Vec2 WindowPlatform::ScreenSize() const {
  const SDL_Rect r = ScreenRect();
  return {static_cast<float>(r.w), static_cast<float>(r.h)};
}

// Goes from window coordinates to output pixels, then to a position inside ScreenRect with y
// counted upwards. With the rectangle 600 x 900 at (150, 0) and equal scales, (450, 200) becomes
// (300, 700). Points on the bars outside the rectangle are not clamped and can come out negative.
Vec2 WindowPlatform::ToScreen(int wx, int wy) const {
  // Window coordinates can differ from output pixels on high-density displays.
  int ww = 1, wh = 1, ow = 1, oh = 1;
  SDL_GetWindowSize(mWindow, &ww, &wh);
  SDL_GetRendererOutputSize(mRenderer, &ow, &oh);
  const float px = wx * static_cast<float>(ow) / ww, py = wy * static_cast<float>(oh) / wh;
  const SDL_Rect r = ScreenRect();
  return {px - r.x, static_cast<float>(r.h) - (py - r.y)};
}

void WindowPlatform::SetKey(SDL_Keycode key, bool down) {
  // The system's back key acts as Escape and the keypad's Enter as Return; neither has a pair of
  // its own in the key table.
  const Key k = KeyOfSdl(key == SDLK_AC_BACK ? SDLK_ESCAPE : key == SDLK_KP_ENTER ? SDLK_RETURN : key);
  if (k == Key::Count) return;
  const int i = static_cast<int>(k);
  if (down) {
    mKeys[i] = true;
    mDownThisFrame[i] = true;
  } else if (mDownThisFrame[i]) {
    // Pressed and released between two frames: the frame still sees it held once.
    mReleaseLater[i] = true;
  } else {
    mKeys[i] = false;
  }
}

void WindowPlatform::ToggleFullscreen() {
  WindowMode mode = GetWindowMode();
  mode.fullscreen = !mode.fullscreen;
  SetWindowMode(mode);
}

void WindowPlatform::NoteWindowedSize() {
  // Fullscreen, maximised and minimised sizes are left out, so GetWindowMode goes on reporting the
  // last ordinary size.
  if (mFullscreen || !mWindow || (SDL_GetWindowFlags(mWindow) & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED))) return;
  SDL_GetWindowSize(mWindow, &mWindowedW, &mWindowedH);
}

WindowMode WindowPlatform::GetWindowMode() const { return {mFullscreen, mWindowedW, mWindowedH}; }

void WindowPlatform::SetWindowMode(const WindowMode& mode) {
  if (!mWindow) return;
  // A size below the window's minimum of 240 x 360 is ignored, but the fullscreen part below still
  // applies, so a mode without a usable size can still switch fullscreen.
  if (mode.width >= 240 && mode.height >= 360 && (mode.width != mWindowedW || mode.height != mWindowedH)) {
    // A size from another screen is kept within this one.
    int w = mode.width, h = mode.height;
    SDL_DisplayMode dm;
    if (SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(mWindow), &dm) == 0) {
      w = std::min(w, dm.w);
      h = std::min(h, dm.h);
    }
    // SDL does not resize a window while it is fullscreen, so fullscreen is left for the change
    // and entered again after it.
    if (mFullscreen) SDL_SetWindowFullscreen(mWindow, 0);
    SDL_SetWindowSize(mWindow, w, h);
    SDL_SetWindowPosition(mWindow, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    mWindowedW = w;
    mWindowedH = h;
    if (mFullscreen) SDL_SetWindowFullscreen(mWindow, SDL_WINDOW_FULLSCREEN_DESKTOP);
  }
  if (mode.fullscreen != mFullscreen) {
    // Has to come before mFullscreen is set, because NoteWindowedSize does nothing once that is
    // true.
    if (mode.fullscreen) NoteWindowedSize();
    mFullscreen = mode.fullscreen;
    SDL_SetWindowFullscreen(mWindow, mFullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  }
}

std::string WindowPlatform::KeyName(Key k) const {
  if (DeviceOf(k) == KeyDevice::Keyboard) {
    // The name of the symbol on the key, as the keyboard's layout has it.
    const SDL_Keycode code = SdlOfKey(k);
    const char* name = code != SDLK_UNKNOWN ? SDL_GetKeyName(code) : "";
    std::string upper;
    for (const char* c = name; *c; ++c) upper += static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
    // A key without a symbol, or one SDL has no name for, falls back to the engine's default name.
    return upper.empty() ? DefaultKeyName(k) : upper;
  }
  return ControllerButtonName(mController, k);
}

// Events change mKeys and mFingers as they arrive, while the controller is read afresh once the
// queue is empty. Both are then merged into state.held. The wheel adds up over one call, and quit
// is only ever set to true, never cleared.
void WindowPlatform::PollInput(InputState& state, bool& quit) {
  state.wheel = 0;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT: quit = true; break;
      case SDL_KEYDOWN:
        if (e.key.repeat) break;
        // F11 and Alt+Return switch fullscreen here, and the press is not passed on to the game.
        if (e.key.keysym.sym == SDLK_F11 || (e.key.keysym.sym == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT))) {
          ToggleFullscreen();
          break;
        }
        SetKey(e.key.keysym.sym, true);
        break;
      case SDL_KEYUP: SetKey(e.key.keysym.sym, false); break;
      case SDL_MOUSEBUTTONDOWN:
        // SDL also makes mouse events out of touches. They are dropped here, since the same touch
        // arrives as a finger event and would count twice.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        mFingers.Down(kMouseFinger, ToScreen(e.button.x, e.button.y));
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        mFingers.Up(kMouseFinger);
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        state.pointer = ToScreen(e.motion.x, e.motion.y);
        mFingers.Move(kMouseFinger, state.pointer);
        break;
      case SDL_MOUSEWHEEL: state.wheel += static_cast<float>(e.wheel.y); break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        int ww = 1, wh = 1;
        SDL_GetWindowSize(mWindow, &ww, &wh);
        // Finger positions come as fractions of the window, so they are scaled to window
        // coordinates first, as ToScreen expects.
        const Vec2 p = ToScreen(static_cast<int>(e.tfinger.x * ww), static_cast<int>(e.tfinger.y * wh));
        const int id = kTouchFingerBase + static_cast<int>(e.tfinger.fingerId % 1000);
        if (e.type == SDL_FINGERDOWN) mFingers.Down(id, p);
        else if (e.type == SDL_FINGERMOTION) mFingers.Move(id, p);
        else mFingers.Up(id);
        break;
      }
      case SDL_CONTROLLERDEVICEADDED:
        // The first controller is kept and others are ignored while it is connected. For this
        // event which is a device index; for the removal below it is an instance id, hence the
        // different lookup.
        if (!mController) mController = SDL_GameControllerOpen(e.cdevice.which);
        break;
      case SDL_CONTROLLERDEVICEREMOVED:
        if (mController && SDL_GameControllerFromInstanceID(e.cdevice.which) == mController) {
          SDL_GameControllerClose(mController);
          mController = nullptr;
          mPad.fill(false);
        }
        break;
      case SDL_RENDER_TARGETS_RESET:
      case SDL_RENDER_DEVICE_RESET:
        mMustRedraw = true;
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) NoteWindowedSize();
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
            e.window.event == SDL_WINDOWEVENT_SHOWN || e.window.event == SDL_WINDOWEVENT_RESTORED)
          mMustRedraw = true;
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) mPauseChange = 1;
        else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) mPauseChange = 0;
        break;
      default: break;
    }
  }
  mPad.fill(false);
  if (mController) {
    auto btn = [&](SDL_GameControllerButton b) { return SDL_GameControllerGetButton(mController, b) != 0; };
    const int ax = SDL_GameControllerGetAxis(mController, SDL_CONTROLLER_AXIS_LEFTX);
    const int ay = SDL_GameControllerGetAxis(mController, SDL_CONTROLLER_AXIS_LEFTY);
    // Stick axes run from -32768 to 32767, so the left stick counts as a direction from about half
    // way. Its y axis grows downwards, which makes up the negative side.
    mPad[static_cast<int>(Key::PadLeft)] = btn(SDL_CONTROLLER_BUTTON_DPAD_LEFT) || ax < -16000;
    mPad[static_cast<int>(Key::PadRight)] = btn(SDL_CONTROLLER_BUTTON_DPAD_RIGHT) || ax > 16000;
    mPad[static_cast<int>(Key::PadUp)] = btn(SDL_CONTROLLER_BUTTON_DPAD_UP) || ay < -16000;
    mPad[static_cast<int>(Key::PadDown)] = btn(SDL_CONTROLLER_BUTTON_DPAD_DOWN) || ay > 16000;
    mPad[static_cast<int>(Key::PadA)] = btn(SDL_CONTROLLER_BUTTON_A);
    mPad[static_cast<int>(Key::PadB)] = btn(SDL_CONTROLLER_BUTTON_B);
    mPad[static_cast<int>(Key::PadX)] = btn(SDL_CONTROLLER_BUTTON_X);
    mPad[static_cast<int>(Key::PadY)] = btn(SDL_CONTROLLER_BUTTON_Y);
    mPad[static_cast<int>(Key::PadStart)] = btn(SDL_CONTROLLER_BUTTON_START);
    mPad[static_cast<int>(Key::PadBack)] = btn(SDL_CONTROLLER_BUTTON_BACK);
    mPad[static_cast<int>(Key::PadLeftShoulder)] = btn(SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
    mPad[static_cast<int>(Key::PadRightShoulder)] = btn(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
    mPad[static_cast<int>(Key::PadLeftStick)] = btn(SDL_CONTROLLER_BUTTON_LEFTSTICK);
    mPad[static_cast<int>(Key::PadRightStick)] = btn(SDL_CONTROLLER_BUTTON_RIGHTSTICK);
    mPad[static_cast<int>(Key::PadLeftTrigger)] = SDL_GameControllerGetAxis(mController, SDL_CONTROLLER_AXIS_TRIGGERLEFT) > 16000;
    mPad[static_cast<int>(Key::PadRightTrigger)] = SDL_GameControllerGetAxis(mController, SDL_CONTROLLER_AXIS_TRIGGERRIGHT) > 16000;
  }
  // Has to run before the late releases below. A key pressed and released within one call is still
  // true here, then cleared, so it reads as held for exactly one frame.
  for (size_t i = 0; i < mKeys.size(); ++i) state.held[i] = mKeys[i] || mPad[i];
  for (size_t i = 0; i < mKeys.size(); ++i) {
    if (mReleaseLater[i]) mKeys[i] = false;
    mReleaseLater[i] = false;
    mDownThisFrame[i] = false;
  }
  mFingers.Build(state.touches);
}

void WindowPlatform::Present(const DrawList& list) {
  // A frame that would draw exactly what the window shows is not drawn again: a slime standing
  // still in a quiet room costs no drawing at all. The window is redrawn when the system asks.
  const SDL_Rect target = ScreenRect();
  // The target is compared too, because a resize moves the picture even when the list is the same.
  if (!mMustRedraw && SDL_RectEquals(&target, &mShownTarget) && list.SameAs(mShown)) return;
  SDL_SetRenderDrawColor(mRenderer, 0, 0, 0, 255);
  // Clears the whole output to black, which leaves the bars beside the game's rectangle black.
  SDL_RenderClear(mRenderer);
  mDrawer->Execute(list, target);
  SDL_RenderPresent(mRenderer);
  mShown.CopyFrom(list);
  mShownTarget = target;
  mMustRedraw = false;
}

bool WindowPlatform::WriteScreenshot(const DrawList& list, const std::string& file) {
  const SDL_Rect r = ScreenRect();
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, r.w, r.h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return false;
  bool ok = false;
  if (SDL_Renderer* sr = SDL_CreateSoftwareRenderer(s)) {
    {
      // Textures belong to one renderer, so the window's drawer cannot be used and this one loads
      // its own. The inner block destroys it before SDL_DestroyRenderer below.
      Drawer d(sr);
      d.Execute(list, SDL_Rect{0, 0, r.w, r.h});
    }
    // Carries out drawing SDL may still hold queued, so the surface is complete before it is
    // saved.
    SDL_RenderPresent(sr);
    ok = IMG_SavePNG(s, file.c_str()) == 0;
    SDL_DestroyRenderer(sr);
  }
  SDL_FreeSurface(s);
  return ok;
}

AudioBackend& WindowPlatform::Audio() { return *mAudio; }

void WindowPlatform::OpenUrl(const std::string& url) {
  // The system's browser; the address is a build setting, never player input.
  if (SDL_OpenURL(url.c_str()) != 0) DebugLog("cannot open " + url + ": " + SDL_GetError());
}

void WindowPlatform::SetClipboardText(const std::string& text) {
  if (SDL_SetClipboardText(text.c_str()) != 0) DebugLog(std::string("cannot set the clipboard: ") + SDL_GetError());
}

// SDL hands over a string the caller must release with SDL_free, so it is copied first.
std::string WindowPlatform::GetClipboardText() const {
  char* text = SDL_GetClipboardText();
  std::string out = text ? text : "";
  SDL_free(text);
  return out;
}

double WindowPlatform::Now() const {
  return static_cast<double>(SDL_GetPerformanceCounter() - mStart) / SDL_GetPerformanceFrequency();
}

float WindowPlatform::WaitForNextFrame(int targetFps) {
  const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
  if (targetFps > 0) {
    // Frames are due on a fixed beat; the thread sleeps until the next one is due (the
    // system's sleep may run a fraction of a millisecond over, and the beat takes it back on
    // the next frame). A frame that ran late starts the beat again from now.
    const double frame = 1.0 / targetFps;
    const double now = (SDL_GetPerformanceCounter() - mStart) / freq;
    // At 50 frames a second, frame is 0.02. With mDue at 1.00 and now at 1.005, the next due time
    // is 1.02 and the sleep 0.015 s. With now at 1.05, the lag exceeds a frame, so the beat
    // restarts and the next is due at 1.07.
    if (mDue <= 0 || now - mDue > frame) mDue = now;
    mDue += frame;
    const double left = mDue - now;
    if (left > 0) std::this_thread::sleep_for(std::chrono::duration<double>(left));
  }
  // Read again after the sleep, so the returned seconds span the whole time since the last call,
  // waiting included. A targetFps of 0 or less skips the wait.
  const Uint64 now = SDL_GetPerformanceCounter();
  const float dt = static_cast<float>((now - mLastFrame) / freq);
  mLastFrame = now;
  return dt;
}

}  // namespace engine::sdl

#include "engine/sdl/window.h"

namespace engine::sdl {

std::unique_ptr<Platform> CreateWindowPlatform(const WindowConfig& config) {
  auto p = std::make_unique<WindowPlatform>(config);
  // The unfinished object is destroyed on return, which closes whatever had been opened.
  if (!p->Ok()) return nullptr;
  return p;
}

}  // namespace engine::sdl

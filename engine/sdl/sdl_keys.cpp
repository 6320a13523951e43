/*
 * Translates between SDL's key symbols and the engine's keys, and finds the text to show for a
 * controller key. One table serves both directions of the keyboard lookup, so the two cannot
 * disagree. Controller names are tried in steps: the label set for a recognised kind of
 * controller, then SDL's own name for the button or axis, with DefaultKeyName for the d-pad and
 * for whatever is left over.
 */
#include "engine/sdl/sdl_keys.h"

#include <cctype>
#include <utility>

#include "engine/key_names.h"

namespace engine::sdl {
namespace {

// Each symbol and each engine key stands here once, which makes the lookup reversible. A key added
// to the engine stays unknown to KeyOfSdl and SdlOfKey until it has a pair here.
constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
    {SDLK_ESCAPE, Key::Escape}, {SDLK_LEFT, Key::Left}, {SDLK_RIGHT, Key::Right}, {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down}, {SDLK_SPACE, Key::Space}, {SDLK_RETURN, Key::Return}, {SDLK_TAB, Key::Tab},
    {SDLK_F11, Key::F11}, {SDLK_a, Key::A}, {SDLK_b, Key::B}, {SDLK_c, Key::C}, {SDLK_d, Key::D}, {SDLK_e, Key::E},
    {SDLK_f, Key::F}, {SDLK_g, Key::G}, {SDLK_h, Key::H}, {SDLK_i, Key::I}, {SDLK_j, Key::J}, {SDLK_k, Key::K},
    {SDLK_l, Key::L}, {SDLK_m, Key::M}, {SDLK_n, Key::N}, {SDLK_o, Key::O}, {SDLK_p, Key::P}, {SDLK_q, Key::Q},
    {SDLK_r, Key::R}, {SDLK_s, Key::S}, {SDLK_t, Key::T}, {SDLK_u, Key::U}, {SDLK_v, Key::V}, {SDLK_w, Key::W},
    {SDLK_x, Key::X}, {SDLK_y, Key::Y}, {SDLK_z, Key::Z}, {SDLK_0, Key::Num0}, {SDLK_1, Key::Num1},
    {SDLK_2, Key::Num2}, {SDLK_3, Key::Num3}, {SDLK_4, Key::Num4}, {SDLK_5, Key::Num5}, {SDLK_6, Key::Num6},
    {SDLK_7, Key::Num7}, {SDLK_8, Key::Num8}, {SDLK_9, Key::Num9}, {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete}, {SDLK_INSERT, Key::Insert}, {SDLK_HOME, Key::Home}, {SDLK_END, Key::End},
    {SDLK_PAGEUP, Key::PageUp}, {SDLK_PAGEDOWN, Key::PageDown}, {SDLK_LSHIFT, Key::LeftShift},
    {SDLK_RSHIFT, Key::RightShift}, {SDLK_LCTRL, Key::LeftCtrl}, {SDLK_RCTRL, Key::RightCtrl},
    {SDLK_LALT, Key::LeftAlt}, {SDLK_RALT, Key::RightAlt}, {SDLK_COMMA, Key::Comma}, {SDLK_PERIOD, Key::Period},
    {SDLK_SLASH, Key::Slash}, {SDLK_SEMICOLON, Key::Semicolon}, {SDLK_QUOTE, Key::Quote},
    {SDLK_LEFTBRACKET, Key::LeftBracket}, {SDLK_RIGHTBRACKET, Key::RightBracket}, {SDLK_MINUS, Key::Minus},
    {SDLK_EQUALS, Key::Equals}, {SDLK_BACKSLASH, Key::Backslash}, {SDLK_BACKQUOTE, Key::Grave},
    {SDLK_KP_0, Key::Kp0}, {SDLK_KP_1, Key::Kp1}, {SDLK_KP_2, Key::Kp2}, {SDLK_KP_3, Key::Kp3},
    {SDLK_KP_4, Key::Kp4}, {SDLK_KP_5, Key::Kp5}, {SDLK_KP_6, Key::Kp6}, {SDLK_KP_7, Key::Kp7},
    {SDLK_KP_8, Key::Kp8}, {SDLK_KP_9, Key::Kp9}, {SDLK_KP_PLUS, Key::KpPlus}, {SDLK_KP_MINUS, Key::KpMinus},
    {SDLK_KP_MULTIPLY, Key::KpMultiply}, {SDLK_KP_DIVIDE, Key::KpDivide}, {SDLK_KP_PERIOD, Key::KpPeriod},
    {SDLK_F1, Key::F1}, {SDLK_F2, Key::F2}, {SDLK_F3, Key::F3}, {SDLK_F4, Key::F4}, {SDLK_F5, Key::F5},
    {SDLK_F6, Key::F6}, {SDLK_F7, Key::F7}, {SDLK_F8, Key::F8}, {SDLK_F9, Key::F9}, {SDLK_F10, Key::F10},
    {SDLK_F12, Key::F12},
};

// The triggers are absent because SDL reports them as axes, not buttons; ControllerButtonName
// handles them apart.
constexpr std::pair<Key, SDL_GameControllerButton> kButtons[] = {
    {Key::PadLeft, SDL_CONTROLLER_BUTTON_DPAD_LEFT}, {Key::PadRight, SDL_CONTROLLER_BUTTON_DPAD_RIGHT},
    {Key::PadUp, SDL_CONTROLLER_BUTTON_DPAD_UP}, {Key::PadDown, SDL_CONTROLLER_BUTTON_DPAD_DOWN},
    {Key::PadA, SDL_CONTROLLER_BUTTON_A}, {Key::PadB, SDL_CONTROLLER_BUTTON_B},
    {Key::PadX, SDL_CONTROLLER_BUTTON_X}, {Key::PadY, SDL_CONTROLLER_BUTTON_Y},
    {Key::PadStart, SDL_CONTROLLER_BUTTON_START}, {Key::PadBack, SDL_CONTROLLER_BUTTON_BACK},
    {Key::PadLeftShoulder, SDL_CONTROLLER_BUTTON_LEFTSHOULDER},
    {Key::PadRightShoulder, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER},
    {Key::PadLeftStick, SDL_CONTROLLER_BUTTON_LEFTSTICK}, {Key::PadRightStick, SDL_CONTROLLER_BUTTON_RIGHTSTICK},
};

// A null pointer gives an empty string. The cast to unsigned char is needed because toupper is
// undefined for negative values other than EOF, which a plain char can hold.
std::string Upper(const char* s) {
  std::string out;
  for (; s && *s; ++s) out += static_cast<char>(std::toupper(static_cast<unsigned char>(*s)));
  return out;
}

// The labels of the face and menu buttons by the controller's kind, in the order
// A, B, X, Y, back, start, left and right shoulder, left and right trigger, left and right stick.
struct Labels {
  const char* a;
  const char* b;
  const char* x;
  const char* y;
  const char* back;
  const char* start;
  const char* lb;
  const char* rb;
  const char* lt;
  const char* rt;
  const char* ls;
  const char* rs;
};
// Labels are matched to fields by position alone, so a field added or moved in Labels needs the
// same change in all three sets.
constexpr Labels kXbox{"A", "B", "X", "Y", "VIEW", "MENU", "LB", "RB", "LT", "RT", "LS", "RS"};
constexpr Labels kPlayStation{"CROSS", "CIRCLE", "SQUARE", "TRIANGLE", "SHARE", "OPTIONS",
                              "L1", "R1", "L2", "R2", "L3", "R3"};
constexpr Labels kNintendo{"A", "B", "X", "Y", "-", "+", "L", "R", "ZL", "ZR", "L STICK", "R STICK"};

// Returns null both without a controller and for a kind that has no label set here, which sends
// ControllerButtonName on to its general names.
const Labels* LabelsOf(SDL_GameController* c) {
  if (!c) return nullptr;
  switch (SDL_GameControllerGetType(c)) {
    case SDL_CONTROLLER_TYPE_XBOX360:
    case SDL_CONTROLLER_TYPE_XBOXONE: return &kXbox;
    case SDL_CONTROLLER_TYPE_PS3:
    case SDL_CONTROLLER_TYPE_PS4:
    case SDL_CONTROLLER_TYPE_PS5: return &kPlayStation;
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO: return &kNintendo;
    default: return nullptr;
  }
}

}  // namespace

// Walks the table from the front. Key::Count means not found and is no real key, so a caller must
// test for it before using the result as an index, as WindowPlatform::SetKey does.
Key KeyOfSdl(SDL_Keycode code) {
  for (const auto& [sdl, key] : kKeys)
    if (sdl == code) return key;
  return Key::Count;
}

// The same walk the other way. Controller keys have no pair in kKeys, so they end in SDLK_UNKNOWN.
SDL_Keycode SdlOfKey(Key k) {
  for (const auto& [sdl, key] : kKeys)
    if (key == k) return sdl;
  return SDLK_UNKNOWN;
}

// The left trigger on a PS4 controller comes from its label set as L2. On a kind without a set,
// SDL's axis name lefttrigger is put in capitals as LEFTTRIGGER. With no controller at all, every
// key takes its default name.
std::string ControllerButtonName(SDL_GameController* controller, Key k) {
  if (const Labels* l = LabelsOf(controller)) {
    switch (k) {
      case Key::PadA: return l->a;
      case Key::PadB: return l->b;
      case Key::PadX: return l->x;
      case Key::PadY: return l->y;
      case Key::PadBack: return l->back;
      case Key::PadStart: return l->start;
      case Key::PadLeftShoulder: return l->lb;
      case Key::PadRightShoulder: return l->rb;
      case Key::PadLeftTrigger: return l->lt;
      case Key::PadRightTrigger: return l->rt;
      case Key::PadLeftStick: return l->ls;
      case Key::PadRightStick: return l->rs;
      // The d-pad has no entry in Labels, so even a recognised controller falls through to the
      // general names for it.
      default: break;
    }
  }
  // The d-pad reads the same on every kind; other buttons take SDL's own name.
  if (k == Key::PadLeft || k == Key::PadRight || k == Key::PadUp || k == Key::PadDown || !controller)
    return DefaultKeyName(k);
  // Reached only with a controller connected but no label found above.
  for (const auto& [key, button] : kButtons)
    if (key == k) return Upper(SDL_GameControllerGetStringForButton(button));
  if (k == Key::PadLeftTrigger) return Upper(SDL_GameControllerGetStringForAxis(SDL_CONTROLLER_AXIS_TRIGGERLEFT));
  if (k == Key::PadRightTrigger) return Upper(SDL_GameControllerGetStringForAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT));
  // Takes any key that is neither in kButtons nor a trigger.
  return DefaultKeyName(k);
}

}  // namespace engine::sdl

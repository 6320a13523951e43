/*
 * Keeps one constant table with a row per key and answers lookups in both directions. Going from a
 * key to its number, word or name is a direct index through Row, which works because compile-time
 * checks hold the table to the order of Key. Going from a number or word back to a key scans the
 * rows for an exact match. A failed lookup returns a marker value instead of raising an error.
 */
#include "engine/key_names.h"

#include <array>

namespace engine {
namespace {

struct KeyRow {
  Key key;
  // Must differ in every row, since KeyFromCode returns the first match: Num0 is 48, but Kp0 is
  // 300.
  int code;
  // Must be unique too, so the letter is a and the controller button is pad-a.
  const char* script;
  // For display only: Key::A and Key::PadA both read A here, so a name can't be turned back into a
  // key.
  const char* name;
};

// In the order of Key; the numbers never change once released.
constexpr KeyRow kRows[] = {
    {Key::Escape, 27, "escape", "ESCAPE"},
    {Key::Left, 256, "left", "LEFT"},
    {Key::Right, 257, "right", "RIGHT"},
    {Key::Up, 258, "up", "UP"},
    {Key::Down, 259, "down", "DOWN"},
    {Key::Z, 90, "z", "Z"},
    {Key::X, 88, "x", "X"},
    {Key::M, 77, "m", "M"},
    {Key::Space, 32, "space", "SPACE"},
    {Key::Return, 13, "return", "RETURN"},
    {Key::I, 73, "i", "I"},
    {Key::R, 82, "r", "R"},
    {Key::Tab, 9, "tab", "TAB"},
    {Key::F11, 331, "f11", "F11"},
    {Key::A, 65, "a", "A"},
    {Key::B, 66, "b", "B"},
    {Key::C, 67, "c", "C"},
    {Key::D, 68, "d", "D"},
    {Key::E, 69, "e", "E"},
    {Key::F, 70, "f", "F"},
    {Key::G, 71, "g", "G"},
    {Key::H, 72, "h", "H"},
    {Key::J, 74, "j", "J"},
    {Key::K, 75, "k", "K"},
    {Key::L, 76, "l", "L"},
    {Key::N, 78, "n", "N"},
    {Key::O, 79, "o", "O"},
    {Key::P, 80, "p", "P"},
    {Key::Q, 81, "q", "Q"},
    {Key::S, 83, "s", "S"},
    {Key::T, 84, "t", "T"},
    {Key::U, 85, "u", "U"},
    {Key::V, 86, "v", "V"},
    {Key::W, 87, "w", "W"},
    {Key::Y, 89, "y", "Y"},
    {Key::Num0, 48, "0", "0"},
    {Key::Num1, 49, "1", "1"},
    {Key::Num2, 50, "2", "2"},
    {Key::Num3, 51, "3", "3"},
    {Key::Num4, 52, "4", "4"},
    {Key::Num5, 53, "5", "5"},
    {Key::Num6, 54, "6", "6"},
    {Key::Num7, 55, "7", "7"},
    {Key::Num8, 56, "8", "8"},
    {Key::Num9, 57, "9", "9"},
    {Key::Backspace, 260, "backspace", "BACKSPACE"},
    {Key::Delete, 261, "delete", "DELETE"},
    {Key::Insert, 262, "insert", "INSERT"},
    {Key::Home, 263, "home", "HOME"},
    {Key::End, 264, "end", "END"},
    {Key::PageUp, 265, "pageup", "PAGEUP"},
    {Key::PageDown, 266, "pagedown", "PAGEDOWN"},
    {Key::LeftShift, 267, "lshift", "LEFT SHIFT"},
    {Key::RightShift, 268, "rshift", "RIGHT SHIFT"},
    {Key::LeftCtrl, 269, "lctrl", "LEFT CTRL"},
    {Key::RightCtrl, 270, "rctrl", "RIGHT CTRL"},
    {Key::LeftAlt, 271, "lalt", "LEFT ALT"},
    {Key::RightAlt, 272, "ralt", "RIGHT ALT"},
    {Key::Comma, 44, "comma", ","},
    {Key::Period, 46, "period", "."},
    {Key::Slash, 47, "slash", "/"},
    {Key::Semicolon, 59, "semicolon", ";"},
    {Key::Quote, 39, "quote", "'"},
    {Key::LeftBracket, 91, "lbracket", "["},
    {Key::RightBracket, 93, "rbracket", "]"},
    {Key::Minus, 45, "minus", "-"},
    {Key::Equals, 61, "equals", "="},
    {Key::Backslash, 92, "backslash", "\\"},
    {Key::Grave, 96, "grave", "`"},
    {Key::Kp0, 300, "kp0", "KEYPAD 0"},
    {Key::Kp1, 301, "kp1", "KEYPAD 1"},
    {Key::Kp2, 302, "kp2", "KEYPAD 2"},
    {Key::Kp3, 303, "kp3", "KEYPAD 3"},
    {Key::Kp4, 304, "kp4", "KEYPAD 4"},
    {Key::Kp5, 305, "kp5", "KEYPAD 5"},
    {Key::Kp6, 306, "kp6", "KEYPAD 6"},
    {Key::Kp7, 307, "kp7", "KEYPAD 7"},
    {Key::Kp8, 308, "kp8", "KEYPAD 8"},
    {Key::Kp9, 309, "kp9", "KEYPAD 9"},
    {Key::KpPlus, 310, "kp-plus", "KEYPAD +"},
    {Key::KpMinus, 311, "kp-minus", "KEYPAD -"},
    {Key::KpMultiply, 312, "kp-multiply", "KEYPAD *"},
    {Key::KpDivide, 313, "kp-divide", "KEYPAD /"},
    {Key::KpPeriod, 314, "kp-period", "KEYPAD ."},
    {Key::F1, 321, "f1", "F1"},
    {Key::F2, 322, "f2", "F2"},
    {Key::F3, 323, "f3", "F3"},
    {Key::F4, 324, "f4", "F4"},
    {Key::F5, 325, "f5", "F5"},
    {Key::F6, 326, "f6", "F6"},
    {Key::F7, 327, "f7", "F7"},
    {Key::F8, 328, "f8", "F8"},
    {Key::F9, 329, "f9", "F9"},
    {Key::F10, 330, "f10", "F10"},
    {Key::F12, 332, "f12", "F12"},
    {Key::PadLeft, 512, "pad-left", "D-PAD LEFT"},
    {Key::PadRight, 513, "pad-right", "D-PAD RIGHT"},
    {Key::PadUp, 514, "pad-up", "D-PAD UP"},
    {Key::PadDown, 515, "pad-down", "D-PAD DOWN"},
    {Key::PadA, 516, "pad-a", "A"},
    {Key::PadB, 517, "pad-b", "B"},
    {Key::PadX, 518, "pad-x", "X"},
    {Key::PadY, 519, "pad-y", "Y"},
    {Key::PadStart, 520, "pad-start", "START"},
    {Key::PadBack, 521, "pad-back", "BACK"},
    {Key::PadLeftShoulder, 522, "pad-lb", "LB"},
    {Key::PadRightShoulder, 523, "pad-rb", "RB"},
    {Key::PadLeftStick, 524, "pad-ls", "LS"},
    {Key::PadRightStick, 525, "pad-rs", "RS"},
    {Key::PadLeftTrigger, 526, "pad-lt", "LT"},
    {Key::PadRightTrigger, 527, "pad-rt", "RT"},
};
// The array takes its length from the rows, so a key added to the enum without a row stops the
// build here.
static_assert(std::size(kRows) == static_cast<size_t>(Key::Count), "one row per key");

// Equal length alone would let two rows be swapped. Key::Z has the value 5, for example, so
// kRows[5] must be the Z row.
constexpr bool RowsInKeyOrder() {
  for (size_t i = 0; i < std::size(kRows); ++i)
    if (static_cast<size_t>(kRows[i].key) != i) return false;
  return true;
}
static_assert(RowsInKeyOrder(), "rows in the order of Key");

// Null for Key::Count, whose value is one past the last row. A negative value becomes a huge
// size_t and fails the same test.
const KeyRow* Row(Key k) {
  const auto i = static_cast<size_t>(k);
  return i < std::size(kRows) ? &kRows[i] : nullptr;
}

}  // namespace

int KeyCode(Key k) {
  const KeyRow* r = Row(k);
  return r ? r->code : -1;
}

// Scans because the numbers have gaps (300 comes next after 272) and don't follow the order of
// Key. The -1 that KeyCode gives for Key::Count matches no row, so it comes back as Key::Count.
Key KeyFromCode(int code) {
  for (const KeyRow& r : kRows)
    if (r.code == code) return r.key;
  return Key::Count;
}

std::string_view KeyScriptName(Key k) {
  const KeyRow* r = Row(k);
  return r ? r->script : "";
}

// Case matters: left finds Key::Left, LEFT finds nothing.
Key KeyFromScriptName(std::string_view name) {
  for (const KeyRow& r : kRows)
    if (name == r.script) return r.key;
  return Key::Count;
}

std::string DefaultKeyName(Key k) {
  const KeyRow* r = Row(k);
  return r ? r->name : "?";
}

}  // namespace engine

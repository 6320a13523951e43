#include "progress/settings_data.h"

#include "engine/input.h"
#include "engine/key_names.h"

namespace gw {
namespace {

using engine::Key;

// The keys of a new game: Z or Left, X or Right, M or Up, Escape; the d-pad or left stick,
// A, and B or Back on a controller.
struct DefaultRow {
  GameAction action;
  Key keys[2];
  Key pads[2];
};
constexpr DefaultRow kDefaults[] = {
    {GameAction::LEFT, {Key::Z, Key::Left}, {Key::PadLeft, Key::Count}},
    {GameAction::RIGHT, {Key::X, Key::Right}, {Key::PadRight, Key::Count}},
    {GameAction::JUMP, {Key::M, Key::Up}, {Key::PadA, Key::Count}},
    {GameAction::BACK, {Key::Escape, Key::Count}, {Key::PadB, Key::PadBack}},
};

int32_t Code(Key k) { return k == Key::Count ? SettingsData::NO_KEY : engine::KeyCode(k); }

}  // namespace

SettingsData::SettingsData() { ResetBindings(); }

void SettingsData::ResetBindings() {
  for (const DefaultRow& row : kDefaults) {
    At(row.action, 0) = {Code(row.keys[0]), Code(row.keys[1])};
    At(row.action, 1) = {Code(row.pads[0]), Code(row.pads[1])};
  }
}

}  // namespace gw

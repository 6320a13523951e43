#pragma once
// The settings of this machine that the three save records do not hold: the keys and
// controller buttons of each action, reduced motion, and the window (full screen, size). Kept
// in a file of its own (goopwell_settings.bytes with its backup, progress/save_files.h).
#include <array>
#include <cstddef>
#include <cstdint>

#include "core/game_action.h"

namespace gw {

struct SettingsData {
  static constexpr int32_t VERSION = 1;
  static constexpr int DEVICE_NUM = 2;  // 0 keyboard, 1 controller
  static constexpr int SLOT_NUM = 2;    // keys per action and device
  static constexpr int32_t NO_KEY = -1;
  using Slots = std::array<int32_t, SLOT_NUM>;

  int32_t mVersion = VERSION;
  int32_t mReducedMotion = 0;  // 1: no shakes or zoom pulses, fades for curtains, soft flashes
  int32_t mFullscreen = 0;
  int32_t mWindowWidth = 0;  // the window's size when not full screen; 0 = the game's choice
  int32_t mWindowHeight = 0;
  // Stable key numbers (engine/key_names.h) by action and device; NO_KEY for an empty slot.
  std::array<std::array<Slots, DEVICE_NUM>, static_cast<int>(GameAction::NUM)> mBinding{};

  SettingsData();
  void InitSettingsData() { *this = SettingsData{}; }
  // Back to the keys and buttons of a new game, leaving the other settings.
  void ResetBindings();

  Slots& At(GameAction a, int device) { return mBinding[static_cast<std::size_t>(a)][static_cast<std::size_t>(device)]; }
  const Slots& At(GameAction a, int device) const {
    return mBinding[static_cast<std::size_t>(a)][static_cast<std::size_t>(device)];
  }
  bool IsReducedMotion() const { return mReducedMotion != 0; }

  friend bool operator==(const SettingsData&, const SettingsData&) = default;
};

}  // namespace gw

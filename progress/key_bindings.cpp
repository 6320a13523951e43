/*
 * Reads and changes the key codes in the settings record and builds the engine's action table from
 * them. Codes are turned into keys through KeyOf, which also checks the device, so a code stored
 * on the wrong side counts as no key. BindKey and SanitizeBindings both keep a key from sitting in
 * two slots.
 */
#include "progress/key_bindings.h"

#include <algorithm>
#include <vector>

#include "engine/key_names.h"

namespace gw {
namespace {

int DeviceIndex(engine::KeyDevice d) { return d == engine::KeyDevice::Controller ? 1 : 0; }

engine::Key KeyOf(int32_t code, int device) {
  const engine::Key k = engine::KeyFromCode(code);
  if (k == engine::Key::Count || DeviceIndex(engine::DeviceOf(k)) != device) return engine::Key::Count;
  return k;
}

// Goes by action, then device, then slot. SanitizeBindings relies on this fixed order to decide
// which of two equal bindings stays.
template <class F>
void ForEachSlot(F f) {
  for (int a = 0; a < static_cast<int>(GameAction::NUM); ++a)
    for (int d = 0; d < SettingsData::DEVICE_NUM; ++d)
      for (int s = 0; s < SettingsData::SLOT_NUM; ++s) f(static_cast<GameAction>(a), d, s);
}

}  // namespace

engine::Key BoundKey(const SettingsData& data, GameAction action, engine::KeyDevice device, int slot) {
  if (slot < 0 || slot >= SettingsData::SLOT_NUM || action == GameAction::NUM) return engine::Key::Count;
  const int d = DeviceIndex(device);
  return KeyOf(data.At(action, d)[static_cast<size_t>(slot)], d);
}

void BindKey(SettingsData& data, GameAction action, engine::KeyDevice device, int slot, engine::Key key) {
  if (slot < 0 || slot >= SettingsData::SLOT_NUM || action == GameAction::NUM) return;
  const int d = DeviceIndex(device);
  // A key of the other device leaves the record as it was.
  if (key != engine::Key::Count && DeviceIndex(engine::DeviceOf(key)) != d) return;
  const int32_t code = key == engine::Key::Count ? SettingsData::NO_KEY : engine::KeyCode(key);
  // Clear first, write after: the search may also hit the target slot. A key moved from slot 0 to
  // slot 1 of one action leaves slot 0 empty.
  if (code != SettingsData::NO_KEY)
    ForEachSlot([&](GameAction a, int dd, int s) {
      if (dd == d && data.At(a, dd)[static_cast<size_t>(s)] == code) data.At(a, dd)[static_cast<size_t>(s)] = SettingsData::NO_KEY;
    });
  data.At(action, d)[static_cast<size_t>(slot)] = code;
}

void SanitizeBindings(SettingsData& data) {
  std::vector<int32_t> seen;
  ForEachSlot([&](GameAction a, int d, int s) {
    int32_t& code = data.At(a, d)[static_cast<size_t>(s)];
    const bool known = KeyOf(code, d) != engine::Key::Count;
    const bool again = std::find(seen.begin(), seen.end(), code) != seen.end();
    // The first slot to hold a code keeps it; later ones are emptied.
    if (!known || again) code = SettingsData::NO_KEY;
    else seen.push_back(code);
  });
}

engine::ActionMap BuildActionMap(const SettingsData& data) {
  engine::ActionMap map;
  ForEachSlot([&](GameAction a, int d, int s) {
    map.Bind(ActionNumber(a), KeyOf(data.At(a, d)[static_cast<size_t>(s)], d));
  });
  return map;
}

}  // namespace gw

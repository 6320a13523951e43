/*
 * Shows held buttons, key names, the stage and the life marks. UpdatePad is the path for repeated
 * calls: it swaps button sprites and refreshes the key labels, both behind cached values.
 * UpdateStageName and UpdateLife set their texts and both end in LayoutLabels, since the two
 * labels and the life marks share one row.
 */
#include "world/pad.h"

#include "engine/object.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"
#include "present/texts.h"
#include "progress/global.h"
#include "engine/input.h"
#include "present/key_label.h"
#include "progress/game_settings.h"
#include "progress/key_bindings.h"
#include "world/hud_labels.h"
#include "core/input_data.h"

namespace gw {

void Pad::RemapReferences(const engine::CloneMap& map) {
  map.Fix(IMG_BTN_LEFT);
  map.Fix(IMG_BTN_RIGHT);
  map.Fix(IMG_BTN_JUMP);
  map.Fix(TXT_CATEGORY);
  map.Fix(TXT_STAGE);
  map.Fix(TXT_LIFE);
  map.Fix(TXT_KEY_LEFT);
  map.Fix(TXT_KEY_RIGHT);
  map.Fix(TXT_KEY_JUMP);
}

void Pad::UpdatePad(const InputData& in) {
  auto update = [](bool held, bool& cache, engine::UiImage* img, const engine::Sprite* on, const engine::Sprite* off) {
    // The caches start as not held, so the off sprite has to be on the image from the start; it is
    // written here only after a button has been held.
    if (held == cache) return;
    cache = held;
    if (img) img->sprite = held ? on : off;
  };
  update(in.IsHoldLeft(), mCacheLeft, IMG_BTN_LEFT, SPRITE_BTN_LEFT_ON, SPRITE_BTN_LEFT_OFF);
  update(in.IsHoldRight(), mCacheRight, IMG_BTN_RIGHT, SPRITE_BTN_RIGHT_ON, SPRITE_BTN_RIGHT_OFF);
  update(in.IsHoldJump(), mCacheJump, IMG_BTN_JUMP, SPRITE_BTN_JUMP_ON, SPRITE_BTN_JUMP_OFF);
  UpdateKeyLabels();
}

void Pad::UpdateKeyLabels() {
  // Only when the keys or the device in use change: a frame of play allocates nothing.
  const GameSettings& settings = GameSettings::Instance();
  const engine::KeyDevice device = engine::Input::LastKeyDevice();
  if (settings.GetKeysRevision() == mKeysRevision && static_cast<int>(device) == mKeysDevice) return;
  mKeysRevision = settings.GetKeysRevision();
  mKeysDevice = static_cast<int>(device);
  const std::pair<engine::UiText*, GameAction> labels[] = {
      {TXT_KEY_LEFT, GameAction::LEFT}, {TXT_KEY_RIGHT, GameAction::RIGHT}, {TXT_KEY_JUMP, GameAction::JUMP}};
  for (const auto& [text, action] : labels) {
    if (!text) continue;
    std::string s;
    for (int slot = 0; slot < SettingsData::SLOT_NUM; ++slot) {
      const engine::Key k = BoundKey(settings.Get(), action, device, slot);
      // Key::Count stands for a slot without a key; each bound key gets its own line.
      if (k == engine::Key::Count) continue;
      s += (s.empty() ? "" : "\n") + KeyLabel(k);
    }
    // Called for an empty text too, so that a label without keys also loses its plate.
    FitKeyLabel(*text, s, KEY_LABEL_WIDTH, KEY_FONT_SIZE);
  }
}

void Pad::UpdateStageName(CategoryId::ID category, int stageNo) {
  const bool eng = Ctx().global().IsEnglish();
  if (TXT_CATEGORY) TXT_CATEGORY->SetText(CategoryId::GetShortLabel(category, eng));
  if (TXT_STAGE) TXT_STAGE->SetText(TxWith(TextId::STAGE_NUMBER, std::to_string(stageNo)));
  LayoutLabels();
}

void Pad::LayoutLabels() {
  // Both labels are passed by reference and so must exist; TXT_LIFE may be null.
  if (TXT_CATEGORY && TXT_STAGE) LayoutHudLabels(*TXT_CATEGORY, *TXT_STAGE, TXT_LIFE, LABEL_FONT_SIZE);
}

void Pad::UpdateLife(int now, int max) {
  std::string marks;
  // With now 2 and max 3 this gives ●●○; now above max fills every mark, and max 0 gives an empty
  // text.
  for (int i = 0; i < max; ++i) marks += i < now ? "●" : "○";
  if (TXT_LIFE) TXT_LIFE->SetText(std::move(marks));
  // The width of the marks sets how far the other labels may reach, so the row is laid out again.
  LayoutLabels();
}

void Pad::SetVisible(bool visible) {
  // SetActive is called only on a real change, so repeating the same value does nothing.
  if (GetObject().IsActiveSelf() != visible) GetObject().SetActive(visible);
}

}  // namespace gw

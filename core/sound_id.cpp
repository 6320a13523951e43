/*
 * Turns the shared sound table into an array indexed by id and answers kind, path and logo period
 * from it. The enum expands the same table, so ids and rows stay in step.
 */
#include "core/sound_id.h"

namespace gw {

// The table's order gives the ids; the effects are 1-15 and the music 16-26, as the game's
// design numbers them.
static_assert(SoundId::SE_BTN_OK == 1 && SoundId::SE_BOM == 15 && SoundId::BGM_DEFAULT == 16 && SoundId::BGM_CASTLE == 26);

namespace {

struct SoundRow {
  const char* name;
  SoundId::Kind kind;
  float logoTime;
};

// The table writes its kinds unqualified, so these two names must exist before it is expanded
// below.
constexpr SoundId::Kind EFFECT = SoundId::Kind::EFFECT;
constexpr SoundId::Kind MUSIC = SoundId::Kind::MUSIC;

constexpr SoundRow kSounds[SoundId::NUM] = {
    {nullptr, SoundId::Kind::NONE, 0.0f},
#define GW_SOUND_ROW(id, name, kind, logoTime) {name, kind, logoTime},
    GW_SOUND_TABLE(GW_SOUND_ROW)
#undef GW_SOUND_ROW
};

// Row 0 has a null name, so SE_ZERO is refused here along with out-of-range ids.
const SoundRow* Row(SoundId::ID id) { return id > SoundId::SE_ZERO && id < SoundId::NUM ? &kSounds[id] : nullptr; }

}  // namespace

SoundId::Kind SoundId::GetKind(ID id) {
  const SoundRow* row = Row(id);
  return row ? row->kind : Kind::NONE;
}

std::string SoundId::GetResourcePath(ID id) {
  const SoundRow* row = Row(id);
  return row ? std::string("Sounds/") + row->name : std::string();
}

// Effects carry 0 in the table, so the kind is checked to give them 0.8 instead.
float SoundId::GetLogoActionTime(ID bgm) {
  const SoundRow* row = Row(bgm);
  return row && row->kind == Kind::MUSIC ? row->logoTime : 0.8f;
}

}  // namespace gw

#pragma once
// Who made what, as the staff roll and the credit panel name them.
#include "core/build_settings.h"

namespace gw {

struct CreditNames {
  static constexpr const char* DEVELOPER = "tarnvick";
  // The handle's reading, for the Japanese credits.
  static constexpr const char* DEVELOPER_READING = "ターンヴィック";
  static constexpr const char* DEVELOPER_URL = BuildSettings::FOLLOW_URL;

  // Music and sound effects, by who made them: our own synthesiser renders every one of them
  // from a score (sound/), and the scores are the developer's. (The libraries that play them
  // are not their makers.)
  static constexpr const char* MUSIC = "goopwell synth";
  static constexpr const char* MUSIC_URL = BuildSettings::HOME_URL;
  static constexpr const char* SOUND = DEVELOPER;
  static constexpr const char* SOUND_URL = DEVELOPER_URL;

  // The 8 x 8 pixel font of the texts.
  static constexpr const char* FONT = "Num Kadoma (Little Limit)";
  static constexpr const char* FONT_URL = "https://littlelimit.net/misaki.htm";

  static constexpr const char* RIGHTS = "(C) tarnvick";
};

}  // namespace gw

/*
 * Shows and hides the credits and builds their text from the constants in CreditNames, in an
 * English or a Japanese wording.
 */
#include "ui/credit_panel.h"

#include "engine/object.h"
#include "engine/ui_text.h"
#include "present/audio_manager.h"
#include "progress/global.h"
#include "ui/credit_names.h"

namespace gw {

void CreditPanel::OpenCreditPanel() {
  Ctx().audio().PlayOneShotSe(SoundId::SE_PAUSE);
  GetObject().SetActive(true);
  InitCreditText(Ctx().global().IsEnglish());
}

void CreditPanel::CloseCreditPanel() {
  Ctx().audio().PlayOneShotSe(SoundId::SE_PAUSE);
  GetObject().SetActive(false);
}

// Both branches give the same 17 lines: the title and two blanks (3), three entries of name,
// address and blank (9), the developer's two lines and two blanks (4), and the rights (1). The
// std::string around a label is needed, because + cannot join two char pointers.
std::string CreditPanel::BuildCreditText(bool eng) {
  using C = CreditNames;
  const std::string nl = "\r\n";
  std::string t;
  if (eng) {
    t += "CREDIT" + nl + nl + nl;
    t += std::string("SE,BGM : ") + C::MUSIC + nl + C::MUSIC_URL + nl + nl;
    t += std::string("SE,BGM : ") + C::SOUND + nl + C::SOUND_URL + nl + nl;
    t += std::string("FONT : ") + C::FONT + nl + C::FONT_URL + nl + nl;
    t += std::string("Development：") + C::DEVELOPER + nl + C::DEVELOPER_URL + nl + nl + nl;
  } else {
    t += "クレジット" + nl + nl + nl;
    t += std::string("効果音、BGM：") + C::MUSIC + "様" + nl + C::MUSIC_URL + nl + nl;
    t += std::string("効果音、BGM：") + C::SOUND + "様" + nl + C::SOUND_URL + nl + nl;
    t += std::string("フォント：") + C::FONT + "様" + nl + C::FONT_URL + nl + nl;
    t += std::string("開発：") + C::DEVELOPER + "（" + C::DEVELOPER_READING + "）" + nl + C::DEVELOPER_URL + nl + nl + nl;
  }
  t += C::RIGHTS;
  return t;
}

void CreditPanel::InitCreditText(bool eng) {
  // Without a text object the panel still opens and closes, with no text set.
  if (TXT_CREDIT) TXT_CREDIT->SetText(BuildCreditText(eng));
}

}  // namespace gw

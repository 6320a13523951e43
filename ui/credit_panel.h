#pragma once
// The credits: who made the music and sounds, the font and the game, in the current
// language. The text is built anew at every opening, so it follows a change of language.
#include <string>

#include "engine/component.h"
#include "present/game_context.h"

namespace engine {
class UiText;
}

namespace gw {

class CreditPanel : public engine::ComponentOf<CreditPanel>, public UsesGameContext {
 public:
  engine::UiText* TXT_CREDIT = nullptr;

  // Button actions.
  void OpenCreditPanel();
  void CloseCreditPanel();

  // The 17 lines of the credits, separated by "\r\n".
  static std::string BuildCreditText(bool eng);

  void RemapReferences(const engine::CloneMap& map) override { map.Fix(TXT_CREDIT); }

 private:
  void InitCreditText(bool eng);
};

}  // namespace gw

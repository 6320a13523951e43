#pragma once
// A label with a Japanese and an English text: picks one by the language of the run when the
// label is made. A later language change leaves existing labels as they are (the option
// board reloads the scene).
#include <string>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/ui_text.h"
#include "progress/global.h"

namespace gw {

class InitText : public engine::ComponentOf<InitText> {
 public:
  std::string TXT_JPN;
  std::string TXT_ENG;

 protected:
  // Made from a filled-in template the texts are there at once; added by a layout they are
  // filled in just after, so an empty label is chosen before its first frame instead.
  void Awake() override {
    mApplied = false;
    if (!TXT_JPN.empty() || !TXT_ENG.empty()) Apply();
  }
  void Start() override {
    if (!mApplied) Apply();
  }

 private:
  void Apply() {
    mApplied = true;
    if (auto* text = GetObject().GetComponent<engine::UiText>())
      text->SetText(Global::Instance().IsEnglish() ? TXT_ENG : TXT_JPN);
  }

  bool mApplied = false;
};

}  // namespace gw

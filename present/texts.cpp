/*
 * Expands the text table into a constant array and looks texts up in it by id and language.
 * Compile-time checks keep the array in step with TextId and Language. The overloads without a
 * language ask Global on each call and pass the answer on.
 */
#include "present/texts.h"

#include <array>

#include "progress/global.h"

namespace gw {
namespace {

using Row = std::array<const char*, static_cast<size_t>(Language::NUM)>;

constexpr Row kTexts[] = {
#define GW_TEXT_ROW(id, ...) Row{__VA_ARGS__},
    GW_TEXT_TABLE(GW_TEXT_ROW)
#undef GW_TEXT_ROW
};
static_assert(std::size(kTexts) == static_cast<size_t>(TextId::NUM), "one row per text");

// A row with too few texts would compile with null in the missing places; this finds it.
constexpr bool EveryLanguageGiven() {
  for (const Row& row : kTexts)
    for (const char* text : row)
      if (!text) return false;
  return true;
}
static_assert(EveryLanguageGiven(), "every row gives a text in every language");

}  // namespace

Language CurrentLanguage() { return LanguageOf(Global::Instance().IsEnglish()); }

const char* Tx(TextId id, Language language) {
  const auto i = static_cast<size_t>(id);
  const auto l = static_cast<size_t>(language);
  if (i >= std::size(kTexts) || l >= static_cast<size_t>(Language::NUM)) return "";
  return kTexts[i][l];
}

const char* Tx(TextId id) { return Tx(id, CurrentLanguage()); }

std::string TxWith(TextId id, const std::string& value, Language language) {
  std::string text = Tx(id, language);
  // Only the first "{}" is replaced: "BEST {}" with "9.8" gives "BEST 9.8".
  if (const std::size_t at = text.find("{}"); at != std::string::npos) text.replace(at, 2, value);
  return text;
}

std::string TxWith(TextId id, const std::string& value) { return TxWith(id, value, CurrentLanguage()); }

}  // namespace gw

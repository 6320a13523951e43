#include "present/texts.h"

#include <array>

#include "progress/global.h"

namespace gw {
namespace {

struct Entry {
  TextId id;
  const char* english;
  const char* japanese;
};

constexpr Entry kTexts[] = {
    {TextId::CLOSE, "CLOSE", "とじる"},
    {TextId::START, "START", "スタート"},
    {TextId::OPTION_KEYS, "KEYS", "キーせってい"},
    {TextId::OPTION_CREDIT, "CREDIT", "クレジット"},
    {TextId::OPTION_REVIEW, "REVIEW", "レビューをかく"},
    {TextId::OPTION_DELETE, "DELETE DATA", "データをけす"},
    {TextId::OPTION_DELETE_CONFIRM, "PRESS AGAIN TO DELETE", "もういちどおすとけします"},
    {TextId::OPTION_DELETED, "DATA DELETED", "データをけしました"},
    {TextId::OPTION_MOTION_FULL, "MOTION: FULL", "うごき：ふつう"},
    {TextId::OPTION_MOTION_REDUCED, "MOTION: LESS", "うごき：へらす"},
    {TextId::OPTION_SCREEN_WINDOW, "SCREEN: WINDOW", "がめん：ウィンドウ"},
    {TextId::OPTION_SCREEN_FULL, "SCREEN: FULL", "がめん：フル"},
    {TextId::KEYS_TITLE, "KEYS", "キー"},
    {TextId::KEYS_KEYBOARD, "KEYBOARD", "キーボード"},
    {TextId::KEYS_CONTROLLER, "CONTROLLER", "コントローラー"},
    {TextId::KEYS_RESET, "RESET", "もとにもどす"},
    {TextId::KEYS_WAITING_KEY, "PRESS A KEY", "キーをおす"},
    {TextId::KEYS_WAITING_BUTTON, "PRESS A BUTTON", "ボタンをおす"},
    {TextId::KEYS_WAITING_HINT, "TAP TO CANCEL", "タップでやめる"},
    {TextId::KEYS_HINT, "CHOOSE A SLOT TO CHANGE", "かえるところをえらぶ"},
    {TextId::KEYS_NONE, "-", "-"},
    {TextId::ACTION_LEFT, "LEFT", "ひだり"},
    {TextId::ACTION_RIGHT, "RIGHT", "みぎ"},
    {TextId::ACTION_JUMP, "JUMP", "ジャンプ"},
    {TextId::ACTION_BACK, "BACK", "もどる"},
    {TextId::COLOR_CURRENT, "NOW", "いま"},
    {TextId::NEW_MARK, "NEW", "NEW"},
};
static_assert(std::size(kTexts) == static_cast<size_t>(TextId::NUM), "one entry per text");

constexpr bool InIdOrder() {
  for (size_t i = 0; i < std::size(kTexts); ++i)
    if (static_cast<size_t>(kTexts[i].id) != i) return false;
  return true;
}
static_assert(InIdOrder(), "entries in the order of TextId");

}  // namespace

const char* Tx(TextId id, Language language) {
  const auto i = static_cast<size_t>(id);
  if (i >= std::size(kTexts)) return "";
  return language == Language::ENGLISH ? kTexts[i].english : kTexts[i].japanese;
}

const char* Tx(TextId id) { return Tx(id, Global::Instance().IsEnglish() ? Language::ENGLISH : Language::JAPANESE); }

}  // namespace gw

#pragma once
// The course select board: one button per course that the star total has opened, from the
// bottom up; locked courses are simply absent. A course without any star wears a new mark.
#include <string>
#include <vector>

#include "core/category_id.h"
#include "engine/component.h"
#include "present/game_context.h"

namespace engine {
class UiText;
}

namespace gw {

class MenuPanel;
class MessagePanel;
class ContentRect;

class CategorySelectButton : public engine::ComponentOf<CategorySelectButton>, public UsesGameContext {
 public:
  MessagePanel* MSG_PANEL = nullptr;
  MenuPanel* MENU_PANEL = nullptr;
  engine::UiText* TXT_LABEL = nullptr;
  engine::UiText* TXT_STAR = nullptr;
  engine::UiText* TXT_NEW = nullptr;
  CategoryId::ID mCategoryId = CategoryId::NUM;

  void InitCategorySelectButton(CategoryId::ID category);
  void ButtonAction();

  // "★ n/m" with n right-aligned in two characters.
  static std::string StarText(int now, int max);

  void RemapReferences(const engine::CloneMap& map) override;
};

class CategorySelectBoard : public engine::ComponentOf<CategorySelectBoard>, public UsesGameContext {
 public:
  static constexpr float POS_START_X = 11.5f;
  static constexpr float POS_DIFF_Y = 30.0f;
  static constexpr float CONTENT_HEIGHT = 270.0f;
  static constexpr int BUTTON_NUM = 4;

  engine::UiText* TXT_STAR_NUM = nullptr;
  ContentRect* CONTENT_RECT = nullptr;
  std::vector<CategorySelectButton*> LIST_SELECT_BTN;

  void InitCategorySelectBoard();

  void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace gw

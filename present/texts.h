#pragma once
// The interface texts in every language, one entry per text, so that a third language is one
// more column. Boards ask for a text by its id in the run's language (Global's flag) or in a
// language they name.
namespace gw {

enum class TextId {
  CLOSE,
  START,
  OPTION_KEYS,
  OPTION_CREDIT,
  OPTION_REVIEW,
  OPTION_DELETE,
  OPTION_DELETE_CONFIRM,
  OPTION_DELETED,
  OPTION_MOTION_FULL,
  OPTION_MOTION_REDUCED,
  OPTION_SCREEN_WINDOW,
  OPTION_SCREEN_FULL,
  KEYS_TITLE,
  KEYS_KEYBOARD,
  KEYS_CONTROLLER,
  KEYS_RESET,
  KEYS_WAITING_KEY,
  KEYS_WAITING_BUTTON,
  KEYS_WAITING_HINT,
  KEYS_HINT,
  KEYS_NONE,
  ACTION_LEFT,
  ACTION_RIGHT,
  ACTION_JUMP,
  ACTION_BACK,
  COLOR_CURRENT,
  NEW_MARK,
  NUM
};

enum class Language { ENGLISH = 0, JAPANESE = 1 };

// The text in the run's language.
const char* Tx(TextId id);
const char* Tx(TextId id, Language language);

}  // namespace gw

/*
 * Keeps the ids and the strings in step by producing both from a single macro list. The list is
 * expanded here into the enumerators of TextId and again in texts.cpp into the rows of the string
 * array, so an id's value is also its row number. A lookup takes that row and then the column
 * given by the Language value. TxWith goes through the same lookup and fills the marker in a copy,
 * so the table itself stays constant.
 */
#pragma once
// The interface texts in every language. GW_TEXT_TABLE is the one list of them: a row per text,
// its id and then the text in each language in the order of Language. Adding a text is one row;
// a third language is one more Language and one more column in every row. "{}" in a text
// stands for the value that TxWith puts in. Boards ask for a text by its id in the run's
// language (Global's flag) or in a language they name.
#include <string>

// TEXT is the name of a macro that gets applied to each row, which lets one list yield different
// code. Every row but the last needs its closing backslash, and a // comment inside the list would
// swallow the rows after it, because lines are joined before comments are removed. A text should
// hold "{}" at most once, since TxWith fills only the first. A column may leave it out:
// SHARE_SAVED shows the value in English, while its Japanese text has no place for it. "\r\n"
// breaks a text into two lines.
#define GW_TEXT_TABLE(TEXT) \
  TEXT(CLOSE, "CLOSE", "とじる")                                                                 \
  TEXT(START, "START", "スタート")                                                                \
  TEXT(OPTION_KEYS, "KEYS", "キーせってい")                                                         \
  TEXT(OPTION_CREDIT, "CREDIT", "クレジット")                                                      \
  TEXT(OPTION_REVIEW, "REVIEW", "レビューをかく")                                                    \
  TEXT(OPTION_DELETE, "DELETE DATA", "データをけす")                                                \
  TEXT(OPTION_DELETE_CONFIRM, "PRESS AGAIN TO DELETE", "もういちどおすとけします")                        \
  TEXT(OPTION_DELETED, "DATA DELETED", "データをけしました")                                           \
  TEXT(OPTION_MOTION_FULL, "MOTION: FULL", "うごき：ふつう")                                         \
  TEXT(OPTION_MOTION_REDUCED, "MOTION: LESS", "うごき：へらす")                                      \
  TEXT(OPTION_SCREEN_WINDOW, "SCREEN: WINDOW", "がめん：ウィンドウ")                                   \
  TEXT(OPTION_SCREEN_FULL, "SCREEN: FULL", "がめん：フル")                                          \
  TEXT(KEYS_TITLE, "KEYS", "キー")                                                              \
  TEXT(KEYS_KEYBOARD, "KEYBOARD", "キーボード")                                                    \
  TEXT(KEYS_CONTROLLER, "CONTROLLER", "コントローラー")                                              \
  TEXT(KEYS_RESET, "RESET", "もとにもどす")                                                         \
  TEXT(KEYS_WAITING_KEY, "PRESS A KEY", "キーをおす")                                              \
  TEXT(KEYS_WAITING_BUTTON, "PRESS A BUTTON", "ボタンをおす")                                       \
  TEXT(KEYS_WAITING_HINT, "TAP TO CANCEL", "タップでやめる")                                         \
  TEXT(KEYS_HINT, "CHOOSE A SLOT TO CHANGE", "かえるところをえらぶ")                                    \
  TEXT(KEYS_NONE, "-", "-")                                                                   \
  TEXT(ACTION_LEFT, "LEFT", "ひだり")                                                            \
  TEXT(ACTION_RIGHT, "RIGHT", "みぎ")                                                           \
  TEXT(ACTION_JUMP, "JUMP", "ジャンプ")                                                           \
  TEXT(ACTION_BACK, "BACK", "もどる")                                                            \
  TEXT(COLOR_CURRENT, "NOW", "いま")                                                            \
  TEXT(NEW_MARK, "NEW", "NEW")                                                                \
  TEXT(HEADER_COURSE_SELECT, "COURSE SELECT", "コースセレクト")                                      \
  TEXT(BOARD_SLIME, "SLIME", "スライム")                                                          \
  TEXT(BOARD_COLOR, "COLOR", "カラー")                                                           \
  TEXT(BOARD_OPTION, "OPTION", "オプション")                                                       \
  TEXT(PAUSE_TITLE, "PAUSE", "ポーズ")                                                           \
  TEXT(PAUSE_RESUME, "RESUME", "さいかいする")                                                      \
  TEXT(PAUSE_STAGE_SELECT, "STAGE SELECT", "ステージセレクトへ")                                       \
  TEXT(PAUSE_AD_CLEAR, "VIEW AD\r\nSTAGE CLEAR", "こうこくをみて\r\nクリアしたことにする")                     \
  TEXT(CLEAR_BACK, "BACK", "もどる")                                                             \
  TEXT(CLEAR_NEXT_STAGE, "NEXT STAGE", "つぎのステージへ")                                            \
  TEXT(STAGE_NUMBER, "No{}", "ステージ {}")                                                       \
  TEXT(BEST_TIME, "BEST {}", "ベスト {}")                                                          \
  TEXT(NEW_BEST, "NEW BEST !", "ベストタイム！")                                                     \
  TEXT(DEMO, "DEMO", "おてほん")                                                                \
  TEXT(OPTION_WATCH_RUN, "WATCH A RUN", "ランをみる")                                                \
  TEXT(OPTION_NO_RUN_CODE, "NO RUN CODE", "コードがありません")                                        \
  TEXT(STAGE_NUMBER_TIGHT, "No{}", "ステージ{}")                                                  \
  TEXT(MSG_OK, "OK", "OK")                                                                    \
  TEXT(MSG_NEW_COURSE, "YOU GOT NEW COURSE !!", "コースがふえました！")                                 \
  TEXT(MSG_NEW_SLIME, "YOU GOT NEW SLIME !!", "スライムがふえました！")                                  \
  TEXT(MSG_NEW_COLOR, "YOU GOT NEW COLOR !!", "カラーがふえました！")                                   \
  TEXT(MSG_SHORTAGE, "YOU ARE ★{} SHORT.", "★が、あと{}コたりません")                                   \
  TEXT(MSG_GAME_OVER, "GAME OVER", "ゲームオーバー")                                                 \
  TEXT(MSG_CONTINUE, "CONTINUE", "コンテニュー")                                                    \
  TEXT(SHARE_HASHTAG, "#GoopWell ", "#グープウェル ")                                               \
  TEXT(SHARE_SAVED, "SAVED {}, COPIED THE LINK", "がぞうをほぞんしリンクをコピーしました")                       \
  TEXT(SHARE_COPIED, "COPIED THE TEXT AND LINK", "テキストとリンクをコピーしました")                          \
  TEXT(SHARE_DOWNLOADED, "COPIED THE LINK, DOWNLOADED THE PICTURE", "リンクをコピーしがぞうをダウンロードしました") \
  TEXT(ENDING_FOLLOW, "FOLLOW\r\ntarnvick", "ツイッターで\r\nさくしゃをフォロー")                            \
  TEXT(ENDING_REVIEW, "REVIEW", "レビューで\r\nかんそうをかく")                                           \
  TEXT(ENDING_TITLE, "TITLE", "タイトルにもどる")                                                    

namespace gw {

// The values follow the row order from 0: CLOSE is 0, START is 1, OPTION_KEYS is 2. A row put in
// the middle renumbers all later ids, so code should use the names and not keep the numbers. NUM
// comes last and equals the number of rows.
enum class TextId {
// Takes the id and drops the texts; the variadic part lets the rows gain a column without a change
// here.
#define GW_TEXT_ID(id, ...) id,
  GW_TEXT_TABLE(GW_TEXT_ID)
#undef GW_TEXT_ID
  NUM
};

// The values are column numbers, so their order must match the order of the texts in a row. NUM is
// the row width: a language added before it stops texts.cpp from compiling until every row has its
// text.
enum class Language { ENGLISH = 0, JAPANESE = 1, NUM };

// The run's language (Global's flag), and the language of such a flag.
Language CurrentLanguage();
// A flag can tell only two languages apart, so a third one needs another way to be chosen here.
constexpr Language LanguageOf(bool english) { return english ? Language::ENGLISH : Language::JAPANESE; }
// The text in the run's language, or in the one named.
const char* Tx(TextId id);
// Returns a pointer to a string literal, valid for the whole run and not to be freed.
// Tx(TextId::START, Language::JAPANESE) reads row 1, column 1. An id or language out of range, NUM
// included, gives an empty string, never null.
const char* Tx(TextId id, Language language);
// The text with its "{}" replaced by `value`.
std::string TxWith(TextId id, const std::string& value);
// Returns a new string. A text without the marker comes back unchanged and the value is dropped;
// STAGE_NUMBER with "12" gives "No12" in English.
std::string TxWith(TextId id, const std::string& value, Language language);

}  // namespace gw

#pragma once
// The result card shown only while the share picture is taken: the rating, the stars, the
// course and stage, the time, and a faint line of play statistics.
#include <string>

#include "core/category_id.h"
#include "engine/component.h"
#include "present/game_context.h"

namespace engine {
class UiText;
}

namespace gw {

class BitmapFont;
class StarBoard;

class SecretInfo : public engine::ComponentOf<SecretInfo>, public UsesGameContext {
 public:
  static constexpr float INFO_OPACITY = 0.1f;

  BitmapFont* BF_INFO = nullptr;
  engine::UiText* TXT_CLEAR_MSG = nullptr;
  engine::UiText* TXT_CATEGORY_NAME = nullptr;
  engine::UiText* TXT_STAGE_NAME = nullptr;
  engine::UiText* TXT_CLEAR_TIME = nullptr;
  StarBoard* STAR_BOARD = nullptr;

  void InitSecretInfo();
  void InitTweetInfo(const std::string& msg, int starNum, int maxStarNum, CategoryId::ID category, int stageNo,
                     const std::string& time);

  // "D{deaths}C{ad clears}S{ad stars}I{interstitials}T{minutes}".
  static std::string InfoLine();
  // "No12" in English, "ステージ12" in Japanese.
  static std::string StageName(int stageNo, bool english);

  void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace gw

#pragma once
// The title board: the logo letters stretch in turn to the beat of the colour set's music,
// the share of all stars taken shows once it passes one half, and the start button leads to
// the course select board.
#include <string>
#include <vector>

#include "core/color_set_id.h"
#include "engine/component.h"
#include "present/game_context.h"

namespace engine {
class UiImage;
class UiText;
}  // namespace engine

namespace gw {

class MenuPanel;
class ObjAnime;

class TitleBoard : public engine::ComponentOf<TitleBoard>, public UsesGameContext {
 public:
  static constexpr float NYON_SIZE = 0.1f;
  static constexpr const char* VERSION_TEXT = "VER " GW_VERSION;  // the project version
  // The version label's local height at rest; it bobs by the pulse.
  static constexpr float VERSION_BASE_Y = 48.0f;

  TitleBoard() { SetWantsUpdate(true); }

  MenuPanel* MENU_PANEL = nullptr;
  engine::UiText* TXT_VERSION = nullptr;
  engine::UiText* TXT_STAR_RATIO = nullptr;
  std::vector<engine::UiImage*> LIST_IMG_LOGO;
  std::vector<ObjAnime*> LIST_OBJ_ANIME;
  engine::UiImage* IMG_DEBUG_BTN = nullptr;

  float mActionTime = 1.0f;
  float mActionCount = 0;

  void ChangeColorSetId(ColorSetId::ID id);
  void ButtonStart();
  void ButtonDebugSwitch();

  // The star ratio text for a total of stars, or empty when it is not shown (one half or less).
  static std::string StarRatioText(int starNum, int allStars);

  void RemapReferences(const engine::CloneMap& map) override;

 protected:
  void OnEnable() override;
  void Start() override;
  void Update(float deltaTime) override;

 private:
  void ShowStarRatio();
};

}  // namespace gw

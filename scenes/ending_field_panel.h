#pragma once
// The small landscape of the ending: the player's slime walking on a ground that scrolls,
// scenery with flip-book animations, and a row of mask strips that fades the picture out
// towards both sides.
#include <vector>

#include "core/slime_id.h"
#include "engine/component.h"

namespace engine {
class UiImage;
}

namespace gw {

class ObjAnime;

class EndingFieldPanel : public engine::ComponentOf<EndingFieldPanel> {
 public:
  static constexpr int MASK_NUM = 21;
  static constexpr float MASK_SIZE = 8.0f;
  static constexpr float LAND_MOVE_TIME = 0.5f;
  static constexpr float LAND_MOVE_SIZE = 10.0f;

  engine::UiImage* IMG_LAND = nullptr;
  // The first strip is the template of the others.
  std::vector<engine::UiImage*> LIST_IMG_MASK;
  std::vector<ObjAnime*> LIST_OBJ_ANIME;
  std::vector<engine::UiImage*> LIST_SLIME_PIC;

  void InitEndingFieldPanel(SlimeId::ID slimeId);
  void UpdateEndingFieldPanel(float deltaTime);

  void RemapReferences(const engine::CloneMap& map) override;

 private:
  float mLandMoveCount = 0.0f;
};

}  // namespace gw

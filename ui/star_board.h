#pragma once
// A row of star frames with filled stars over them, centred on the board's position. The
// frames and bodies grow by copying their first entries; an additional-star action pops
// further stars in one by one.
#include <vector>

#include "engine/component.h"
#include "present/game_context.h"

namespace engine {
class UiImage;
}

namespace gw {

class StarBoard : public engine::ComponentOf<StarBoard>, public UsesGameContext {
 public:
  static constexpr float ACTION_INTERVAL = 0.5f;

  StarBoard() { SetWantsUpdate(true); }

  float POS_INTERVAL = 20.0f;
  std::vector<engine::UiImage*> LIST_IMG_FRAME;
  std::vector<engine::UiImage*> LIST_IMG_BODY;

  int mNowValue = 0;
  int mTargetValue = 0;
  float mActionCount = 0;

  // `max` frames with the first `now` stars filled, no animation.
  void InitStarBoard(int now, int max);
  // Fills further stars one by one up to `target`.
  void StartAdditionalAction(int target);
  bool IsActioning() const { return mActionCount > 0; }

  // Frames laid out now (the rest of the lists are hidden).
  int GetShownCount() const { return mShownCount; }

  void RemapReferences(const engine::CloneMap& map) override;

 protected:
  void Update(float deltaTime) override;

 private:
  int mShownCount = 0;
};

}  // namespace gw

#include "objects/traps/star.h"

#include "objects/trap_general.h"
#include "objects/trap_id.h"

namespace gw {
namespace {

constexpr int STAR_FRAME_NUM = 6;
constexpr float STAR_REST_TIME = 1.0f;
constexpr float STAR_FLASH_TIME = 0.02f;

// mTmpValue1: the time left on the frame.
class Star final : public TrapKind {
 public:
  void Init(TrapGeneral& t) const override {
    t.mPicIndex = 0;
    t.ChangePic(0, false);
    t.mTmpValue1 = STAR_REST_TIME;
  }

  // Frame 0 for a second, then frames 1-5 at 0.02 s each.
  void Update(TrapGeneral& t, float deltaTime) const override {
    t.mTmpValue1 -= deltaTime;
    if (t.mTmpValue1 > 0) return;
    t.mPicIndex = t.mPicIndex + 1;
    if (t.mPicIndex >= STAR_FRAME_NUM) t.mPicIndex = 0;
    t.ChangePic(t.mPicIndex, false);
    t.mTmpValue1 = t.mPicIndex == 0 ? STAR_REST_TIME : STAR_FLASH_TIME;
  }
};

}  // namespace

const TrapKindInfo& StarKind() {
  static const Star behaviour;
  static const TrapKindInfo info{TrapId::STAR, "star", "star", {}, behaviour};
  return info;
}

}  // namespace gw

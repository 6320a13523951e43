#pragma once
// A developer's overlay line: the world's current area and the frame rate, measured over at
// least half a second of real time.
#include <string>

#include "engine/component.h"
#include "present/game_context.h"

namespace engine {
class UiText;
}

namespace gw {

class DebugBanner : public engine::ComponentOf<DebugBanner>, public UsesGameContext {
 public:
  DebugBanner() { SetWantsUpdate(true); }

  engine::UiText* TEXT_DEBUG = nullptr;
  int mFrameCount = 0;
  float mPrevTime = 0.0f;
  float mFps = 0.0f;

  void UpdateDebugBanner();

  // A float as the platform writes it by default: the shortest text that reads back the same.
  static std::string FormatNumber(float value);

  void RemapReferences(const engine::CloneMap& map) override { map.Fix(TEXT_DEBUG); }

 protected:
  // The first measurement counts from the banner's start, not from the start of the run.
  void Start() override;
  void Update(float) override { UpdateDebugBanner(); }

 private:
  void UpdateText();
};

}  // namespace gw

/*
 * Resolves the four services when they are asked for: the pointer the context was given, or else
 * the singleton. HandOutContext walks the scene's object tree and gives one shared copy to the
 * components whose CONTEXT is still empty. The context does not own the services, so they must
 * outlive it.
 */
#include "present/game_context.h"

#include <vector>

#include "ads/ad_mob_manager.h"
#include "engine/app.h"
#include "engine/object.h"
#include "engine/scene.h"
#include "present/audio_manager.h"
#include "progress/global.h"
#include "progress/random_manager.h"

namespace gw {

Global& GameContext::global() const { return mGlobal ? *mGlobal : Global::Instance(); }
AudioManager& GameContext::audio() const { return mAudio ? *mAudio : AudioManager::Instance(); }
AdMobManager& GameContext::ads() const { return mAds ? *mAds : AdMobManager::Instance(); }
RandomManager& GameContext::random() const { return mRandom ? *mRandom : RandomManager::Instance(); }
engine::App* GameContext::app() const { return engine::App::HasCurrent() ? &engine::App::Current() : nullptr; }

const GameContext& GameContext::Process() {
  static const GameContext process;
  return process;
}

void HandOutContext(engine::Scene& scene, const GameContext& context) {
  // Copied, so the caller's object may go away while components still hold theirs.
  auto shared = std::make_shared<const GameContext>(context);
  // A work list replaces recursion, so deep trees cost no call stack.
  std::vector<engine::Object*> open(scene.GetRoots().begin(), scene.GetRoots().end());
  while (!open.empty()) {
    engine::Object* o = open.back();
    open.pop_back();
    for (const auto& c : o->GetComponents())
      if (auto* user = dynamic_cast<UsesGameContext*>(c.get()); user && !user->CONTEXT) user->CONTEXT = shared;
    for (engine::Object* child : o->GetChildren()) open.push_back(child);
  }
}

}  // namespace gw

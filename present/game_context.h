#pragma once
// The game's shared services as one object handed to a scene's layout and, through it, to the
// components the layout builds: the save records and flags (Global), the sound (AudioManager),
// the advertising (AdMobManager), the random numbers (RandomManager) and the running App. The
// scene's layout hands one to every component it built (HandOutContext); a test builds its own
// after giving the services a fresh start (tests/fresh_game.h). A service that the context
// was not given is the process's, taken when it is asked for (so the services are still made on
// first use, and a test's fresh start is seen at once).
#include <memory>

namespace engine {
class App;
class Scene;
}  // namespace engine

namespace gw {

class Global;
class AudioManager;
class AdMobManager;
class RandomManager;

class GameContext {
 public:
  GameContext() = default;
  GameContext(Global* global, AudioManager* audio, AdMobManager* ads, RandomManager* random)
      : mGlobal(global), mAudio(audio), mAds(ads), mRandom(random) {}

  Global& global() const;
  AudioManager& audio() const;
  AdMobManager& ads() const;
  RandomManager& random() const;
  // nullptr without a running App.
  engine::App* app() const;

  // The context of the process's services.
  static const GameContext& Process();

 private:
  Global* mGlobal = nullptr;
  AudioManager* mAudio = nullptr;
  AdMobManager* mAds = nullptr;
  RandomManager* mRandom = nullptr;
};

// A component that reaches the services through the context its layout handed it; without one
// (a component made outside a layout) through the process's.
class UsesGameContext {
 public:
  std::shared_ptr<const GameContext> CONTEXT;

 protected:
  const GameContext& Ctx() const { return CONTEXT ? *CONTEXT : GameContext::Process(); }
};

// Hands `context` to every component of the scene that reaches the services and has none yet;
// a scene's layout calls it once it has built the scene.
void HandOutContext(engine::Scene& scene, const GameContext& context);

}  // namespace gw

#pragma once
// A copy of a scene's state between two frames that can be put back, so that a play can be
// tried again from a point without replaying it from its start (a solver's search, a replay
// that seeks, a demo).
//
// It holds every object of the scene as it was: transform, activation, name and tag, parent
// and order of children; the state of every component (through Component::CopyStateFrom)
// with the engine's bookkeeping of its hooks; the boxes registered for the trigger step and
// the contacts between them; the lists of updates, pending Start hooks, cameras and roots.
//
//   engine::SceneSnapshot snap;
//   snap.Take(scene);        // between frames
//   ...play on...
//   snap.Restore(scene);     // the scene is as it was; play on again from there
//
// Restoring calls no hook: it is as if the frames since had never been played. Objects made
// since are removed (a snapshot taken while they were there then no longer fits: restore
// refuses it). Objects kept across scene loads (DontDestroyOnLoad, and their children)
// are services outside the play, such as the audio manager's: they are neither copied nor
// put back, and what was added to them since stays.
//
// What lies outside the scene is the caller's: the frame driver's clock (engine::Time), the input
// state, the interface events, and singletons of the game (world/play_snapshot.h adds the
// game's own).
//
// Taking into a snapshot that already holds the same scene copies into its buffers, and
// restoring copies out of them: once both have run, a take or restore allocates nothing
// unless the scene has grown or strings and lists of the play have outgrown their buffers.
#include <memory>
#include <string>
#include <vector>

#include "engine/math.h"

namespace engine {

class Scene;
class Object;
class Component;
class Collider;

class SceneSnapshot {
 public:
  SceneSnapshot();
  ~SceneSnapshot();
  SceneSnapshot(const SceneSnapshot&) = delete;
  SceneSnapshot& operator=(const SceneSnapshot&) = delete;
  SceneSnapshot(SceneSnapshot&&) noexcept;
  SceneSnapshot& operator=(SceneSnapshot&&) noexcept;

  // Copies the scene. False (and the snapshot left empty) while objects wait for their end of
  // frame destruction or a scene load, or when a component cannot copy its state (Failure()
  // names it).
  bool Take(const Scene& scene);
  // Puts the scene back as it was taken. False, with the scene untouched, when the snapshot is
  // empty or of another scene, or when an object it holds has been destroyed since.
  bool Restore(Scene& scene) const;

  bool Empty() const { return mScene == nullptr; }
  void Clear();
  const std::string& Failure() const { return mFailure; }
  // Objects and components held (tests and benchmarks report them).
  size_t ObjectCount() const { return mObjectCount; }
  size_t ComponentCount() const { return mComponentCount; }

 private:
  struct ObjectState;
  struct ComponentState;
  struct Lists;

  bool TakeObject(size_t index, Object& o, bool kept);
  bool TakeComponent(size_t index, Component& c);
  void RemoveMadeSince(Scene& scene) const;
  void RestoreObjects() const;
  void RestoreLists(Scene& scene) const;

  bool Fits(const Scene& scene) const;

  const Scene* mScene = nullptr;
  size_t mObjectCount = 0;
  size_t mComponentCount = 0;
  std::vector<ObjectState> mObjects;
  std::vector<ComponentState> mComponents;
  std::unique_ptr<Lists> mLists;
  std::string mFailure;
};

}  // namespace engine

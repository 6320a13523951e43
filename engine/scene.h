#pragma once
// The running scene: owns every object, drives the components' hooks once per frame, runs
// the trigger step, destroys objects at the end of the frame and loads scenes by name.
// Objects marked persistent survive scene loads.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/object.h"

namespace engine {

class Collider;
class Camera;

class Scene {
 public:
  using Builder = std::function<void(Scene&)>;

  Scene();
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  // --- objects ---
  Object* CreateObject(std::string name, Object* parent = nullptr);
  // A copy of `original` and everything under it, with references inside the copy remapped
  // to the copy. The copy keeps the original's local transform and activation, under `parent`.
  Object* Instantiate(const Object& original, Object* parent);
  // Destroyed at the end of the frame; it is taken out of its parent at once.
  void Destroy(Object* object);
  void DontDestroyOnLoad(Object* object);
  // The first active object with that name, searching depth-first from the roots.
  Object* Find(const std::string& name) const;
  const std::vector<Object*>& GetRoots() const { return mRoots; }

  // --- frame ---
  // Runs pending Start hooks and Update on every active component that wants it.
  void UpdateComponents(float deltaTime);
  // Overlap test of every detecting collider against the others; reports begin/continue/end.
  void RunTriggerStep();
  // Destroys what was marked and performs a requested scene load.
  void EndFrame();

  // --- scenes by name ---
  static void Register(const std::string& name, Builder builder);
  static bool IsRegistered(const std::string& name);
  void LoadSceneNow(const std::string& name);
  // Asks for a load at the end of the frame.
  void RequestLoadScene(const std::string& name) { mPendingLoad = name; }
  const std::string& GetSceneName() const { return mSceneName; }
  bool HasPendingLoad() const { return !mPendingLoad.empty(); }

  // An overlap of a detector box with another box, as the trigger step keeps it.
  struct Contact {
    Collider* detector;
    Collider* other;
  };

  // --- registries for the engine's services ---
  const std::vector<Camera*>& GetCameras() const { return mCameras; }
  // Counts objects ever created; tests use it to show that a steady state creates none.
  long GetCreatedObjectCount() const { return mCreatedObjects; }

 private:
  friend class Object;
  friend class Collider;
  friend class Camera;
  friend class SceneSnapshot;

  void AddRoot(Object* o);
  void RemoveRoot(Object* o);
  void OnComponentEnabled(Component* c);
  void OnComponentDestroyed(Component* c);
  void DestroyNow(Object* o);
  void CollectForDestroy(Object* o, std::vector<Object*>& out);
  void RegisterCollider(Collider* c);
  void UnregisterCollider(Collider* c);
  void DropContacts(Collider* c, bool notifyOthers);

  std::vector<std::unique_ptr<Object>> mObjects;
  std::vector<Object*> mRoots;
  std::vector<Component*> mUpdaters;
  std::vector<Component*> mStartQueue;
  bool mStartQueueStirred = false;  // a component was enabled since the queue's last pass
  void RunStartQueue();
  std::vector<Object*> mDestroyQueue;
  std::vector<Collider*> mColliders;
  std::vector<Camera*> mCameras;
  std::vector<Contact> mContacts;
  std::vector<Contact> mContactsNext;
  std::vector<Contact> mContactsPrev;
  std::vector<Contact> mContactsEnded;
  std::string mPendingLoad;
  std::string mSceneName;
  long mCreatedObjects = 0;
  bool mUpdatersDirty = false;
};

}  // namespace engine

/*
 * Copies a scene's objects, components and registries into reusable buffers and later writes them
 * back into the same live objects, so pointers between those objects stay valid. Take walks the
 * objects in scene order and stores their components in one flat run, then copies the lists.
 * Restore checks with Fits that the same objects are there, gathers the kept entries, drops what
 * is newer, rewrites the fields and rebuilds the registries last. That order matters, because the
 * last steps replace pointers the removal leaves stale.
 */
#include "engine/scene_snapshot.h"

#include <algorithm>
#include <typeinfo>

#include "engine/camera.h"
#include "engine/collider.h"
#include "engine/object.h"
#include "engine/scene.h"

namespace engine {

// Has the same index as its object in the scene's list. Its components are the range of
// mComponents from firstComponent on: objects with 2, 0 and 3 components start at 0, 2 and 2.
struct SceneSnapshot::ObjectState {
  Object* object = nullptr;
  // Checked along with the address, since a new object may be given the address of a destroyed
  // one.
  long serial = 0;
  bool kept = false;  // kept across scene loads: not copied
  std::string name, tag;
  bool activeSelf = false, activeInHierarchy = false, persistent = false;
  Object* parent = nullptr;
  std::vector<Object*> children;
  Vec3 pos, euler, scale;
  size_t firstComponent = 0, componentCount = 0;
};

// Pairs a component in the scene, which is not owned here, with an owned clone that holds its
// state.
struct SceneSnapshot::ComponentState {
  Component* live = nullptr;
  std::unique_ptr<Component> copy;
  Collider* box = nullptr;  // the live component, when it is a trigger box
  bool registered = false;
  bool awoken = false, enabled = false, started = false, wantsUpdate = false, queuedForStart = false;
};

// The scene's registries as they were, without the entries of kept objects; the scratch lists
// carry the kept objects' entries through a restore.
struct SceneSnapshot::Lists {
  std::vector<Object*> roots;
  std::vector<Component*> updaters, startQueue;
  std::vector<Collider*> colliders;
  std::vector<Camera*> cameras;
  std::vector<Scene::Contact> contacts;
  bool updatersDirty = false;

  // Scratch for Restore, which is const but may write here because the lists sit behind a pointer.
  // Reusing them saves allocating on each restore.
  std::vector<Object*> keptRoots, madeSince;
  std::vector<Component*> keptUpdaters, keptStartQueue;
  std::vector<Collider*> keptColliders;
  std::vector<Camera*> keptCameras;
  std::vector<Scene::Contact> keptContacts;
};

namespace {

// Only the root decides: a child with its own persistent flag under a plain root is not kept. The
// object must not be null.
bool IsKept(const Object* o) {
  while (o->GetParent()) o = o->GetParent();
  return o->IsPersistent();
}
// A null entry counts as kept, so CopyOwn leaves it out and CollectKept carries it over.
// RestoreLists looks for such holes among the updaters.
bool IsKept(const Component* c) { return !c || IsKept(&c->GetObject()); }
bool IsKept(const Scene::Contact& k) { return IsKept(k.detector) || IsKept(k.other); }

// `saved` without the entries of kept objects.
template <class T>
void CopyOwn(const std::vector<T>& live, std::vector<T>& saved) {
  saved.clear();
  for (const T& e : live)
    if (!IsKept(e)) saved.push_back(e);
}

template <class T>
void CollectKept(const std::vector<T>& live, std::vector<T>& kept) {
  kept.clear();
  for (const T& e : live)
    if (IsKept(e)) kept.push_back(e);
}

// Kept entries go behind the saved ones whatever their place before: live {K, A} with K kept comes
// back as {A, K}.
template <class T>
void PutBack(std::vector<T>& live, const std::vector<T>& saved, const std::vector<T>& kept) {
  live.assign(saved.begin(), saved.end());
  live.insert(live.end(), kept.begin(), kept.end());
}

}  // namespace

SceneSnapshot::SceneSnapshot() : mLists(std::make_unique<Lists>()) {}
// Defaulted here because the header only declares the state structs, and destroying the vectors
// and the pointer needs their full definitions.
SceneSnapshot::~SceneSnapshot() = default;
SceneSnapshot::SceneSnapshot(SceneSnapshot&&) noexcept = default;
SceneSnapshot& SceneSnapshot::operator=(SceneSnapshot&&) noexcept = default;

// Resets only the scene and the counts. The entries keep their strings and clones for the next
// Take, and nothing reads them while the counts are zero.
void SceneSnapshot::Clear() {
  mScene = nullptr;
  mObjectCount = mComponentCount = 0;
}

bool SceneSnapshot::Take(const Scene& scene) {
  // Emptied first and marked as filled only at the end, so each early return leaves an empty
  // snapshot.
  Clear();
  mFailure.clear();
  if (!scene.mDestroyQueue.empty() || !scene.mPendingLoad.empty()) {
    mFailure = "objects wait for destruction or a scene load";
    return false;
  }
  // Grows but doesn't shrink; entries past mObjectCount are leftovers of a larger take.
  if (mObjects.size() < scene.mObjects.size()) mObjects.resize(scene.mObjects.size());
  size_t components = 0;
  for (size_t i = 0; i < scene.mObjects.size(); ++i) {
    Object& o = *scene.mObjects[i];
    ObjectState& s = mObjects[i];
    s.firstComponent = components;
    // A kept object still gets an entry with address and serial, so that indices match the scene's
    // list, but its component range is empty.
    s.kept = IsKept(&o);
    if (!TakeObject(i, o, s.kept)) return false;
    if (!s.kept)
      for (const auto& c : o.mComponents)
        if (!TakeComponent(components++, *c)) return false;
    s.componentCount = components - s.firstComponent;
  }
  Lists& l = *mLists;
  CopyOwn(scene.mRoots, l.roots);
  CopyOwn(scene.mUpdaters, l.updaters);
  CopyOwn(scene.mStartQueue, l.startQueue);
  CopyOwn(scene.mColliders, l.colliders);
  CopyOwn(scene.mCameras, l.cameras);
  CopyOwn(scene.mContacts, l.contacts);
  l.updatersDirty = scene.mUpdatersDirty;
  mObjectCount = scene.mObjects.size();
  mComponentCount = components;
  mScene = &scene;
  return true;
}

bool SceneSnapshot::TakeObject(size_t index, Object& o, bool kept) {
  ObjectState& s = mObjects[index];
  s.object = &o;
  s.serial = o.mSerial;
  if (kept) return true;
  s.name = o.mName;
  s.tag = o.mTag;
  s.activeSelf = o.mActiveSelf;
  s.activeInHierarchy = o.mActiveInHierarchy;
  s.persistent = o.mPersistent;
  s.parent = o.mParent;
  s.children.assign(o.mChildren.begin(), o.mChildren.end());
  s.pos = o.mPos;
  s.euler = o.mEuler;
  s.scale = o.mScale;
  return true;
}

bool SceneSnapshot::TakeComponent(size_t index, Component& c) {
  if (mComponents.size() <= index) mComponents.resize(index + 1);
  ComponentState& s = mComponents[index];
  // A copy made for this very component is reused; anything else is made anew.
  if (s.live != &c || !s.copy || typeid(*s.copy) != typeid(c)) {
    s.copy = c.Clone();
    // The clone belongs to no object; it only stores state.
    s.copy->mOwner = nullptr;
    s.live = &c;
    s.box = dynamic_cast<Collider*>(&c);
  }
  // Runs after a fresh Clone too, so a component that cannot copy its state is found here, during
  // Take, and not in the middle of a restore. Dropping the clone and the address makes the next
  // Take start anew for this entry.
  if (!s.copy->CopyStateFrom(c)) {
    mFailure = "component on " + c.GetObject().GetName() + " (" + typeid(c).name() + ") cannot copy its state";
    s.copy.reset();
    s.live = nullptr;
    return false;
  }
  s.registered = s.box && s.box->mRegistered;
  s.awoken = c.mAwoken;
  s.enabled = c.mEnabledState;
  s.started = c.mStarted;
  s.wantsUpdate = c.mWantsUpdate;
  s.queuedForStart = c.mQueuedForStart;
  return true;
}

// Every object the snapshot holds is still there: the scene keeps its objects in the order they
// were made, so they are still the first ones, each with the serial it had.
bool SceneSnapshot::Fits(const Scene& scene) const {
  // An empty snapshot fails here too, its scene being null. More objects than were taken is fine:
  // with 5 taken and 7 present, 0 to 4 are compared and the last two are left to RemoveMadeSince.
  if (mScene != &scene || scene.mObjects.size() < mObjectCount || !scene.mDestroyQueue.empty()) return false;
  for (size_t i = 0; i < mObjectCount; ++i)
    if (scene.mObjects[i].get() != mObjects[i].object || scene.mObjects[i]->mSerial != mObjects[i].serial) return false;
  return true;
}

bool SceneSnapshot::Restore(Scene& scene) const {
  if (!Fits(scene)) return false;
  // What kept objects registered stays; collected while every object is still there.
  Lists& l = *mLists;
  CollectKept(scene.mRoots, l.keptRoots);
  CollectKept(scene.mUpdaters, l.keptUpdaters);
  CollectKept(scene.mStartQueue, l.keptStartQueue);
  CollectKept(scene.mColliders, l.keptColliders);
  CollectKept(scene.mCameras, l.keptCameras);
  CollectKept(scene.mContacts, l.keptContacts);
  // From here until RestoreLists the registries may still name removed objects and components, so
  // nothing in between may follow their entries.
  RemoveMadeSince(scene);
  RestoreObjects();
  RestoreLists(scene);
  return true;
}

// Objects made since the snapshot (unless kept) and components added since to the objects it
// holds go without a hook; nothing refers to them once the rest is put back.
void SceneSnapshot::RemoveMadeSince(Scene& scene) const {
  auto forget = [](Component& c) {
    if (auto* box = dynamic_cast<Collider*>(&c)) box->mRegistered = false;
  };
  for (size_t i = 0; i < mObjectCount; ++i) {
    const ObjectState& s = mObjects[i];
    auto& list = s.object->mComponents;
    if (s.kept || list.size() <= s.componentCount) continue;
    for (size_t c = s.componentCount; c < list.size(); ++c) forget(*list[c]);
    // Relies on added components standing at the end of the list: with 3 taken and 5 present,
    // those at 3 and 4 go.
    list.resize(s.componentCount);
  }
  std::vector<Object*>& made = mLists->madeSince;
  made.clear();
  for (size_t i = mObjectCount; i < scene.mObjects.size(); ++i)
    if (!IsKept(scene.mObjects[i].get())) made.push_back(scene.mObjects[i].get());
  if (made.empty()) return;
  for (Object* o : made) {
    for (auto& c : o->mComponents) forget(*c);
    // Out of a kept parent's children; the parents the snapshot holds get their lists back.
    if (o->mParent && IsKept(o->mParent)) {
      auto& sib = o->mParent->mChildren;
      sib.erase(std::remove(sib.begin(), sib.end(), o), sib.end());
    }
  }
  auto from = scene.mObjects.begin() + static_cast<long>(mObjectCount);
  // Looks objects up in the gathered list instead of calling IsKept, which would walk up through
  // parents this very pass may have destroyed. Kept objects made since close up in their old
  // order.
  scene.mObjects.erase(std::remove_if(from, scene.mObjects.end(),
                                      [&](const std::unique_ptr<Object>& o) {
                                        return std::find(made.begin(), made.end(), o.get()) != made.end();
                                      }),
                       scene.mObjects.end());
}

void SceneSnapshot::RestoreObjects() const {
  for (size_t i = 0; i < mObjectCount; ++i) {
    const ObjectState& s = mObjects[i];
    if (s.kept) continue;
    Object& o = *s.object;
    // Fields are written directly, not through setters, which is how no hook gets called. Strings
    // are assigned only when they differ.
    if (o.mName != s.name) o.mName = s.name;
    if (o.mTag != s.tag) o.mTag = s.tag;
    o.mActiveSelf = s.activeSelf;
    o.mActiveInHierarchy = s.activeInHierarchy;
    o.mPersistent = s.persistent;
    o.mParent = s.parent;
    o.mChildren.assign(s.children.begin(), s.children.end());
    o.mPos = s.pos;
    o.mEuler = s.euler;
    o.mScale = s.scale;
    // Comes after the parent and the transform, so that it finds the restored values.
    o.Moved();
    for (size_t c = 0; c < s.componentCount; ++c) {
      const ComponentState& cs = mComponents[s.firstComponent + c];
      Component& live = *cs.live;
      // The state goes first and the engine's flags after it, so the flags saved by TakeComponent
      // have the last word.
      live.CopyStateFrom(*cs.copy);
      live.mAwoken = cs.awoken;
      live.mEnabledState = cs.enabled;
      live.mStarted = cs.started;
      live.mWantsUpdate = cs.wantsUpdate;
      live.mQueuedForStart = cs.queuedForStart;
      // Must agree with the collider list that RestoreLists puts back.
      if (cs.box) cs.box->mRegistered = cs.registered;
    }
  }
}

void SceneSnapshot::RestoreLists(Scene& scene) const {
  const Lists& l = *mLists;
  PutBack(scene.mRoots, l.roots, l.keptRoots);
  PutBack(scene.mUpdaters, l.updaters, l.keptUpdaters);
  PutBack(scene.mStartQueue, l.startQueue, l.keptStartQueue);
  scene.mStartQueueStirred = true;  // the objects' switches were put back behind its back
  PutBack(scene.mColliders, l.colliders, l.keptColliders);
  PutBack(scene.mCameras, l.cameras, l.keptCameras);
  PutBack(scene.mContacts, l.contacts, l.keptContacts);
  // Live updaters {A, null, K} with K kept give saved {A} and carried {null, K}; the null is back
  // in the list, so it has to be marked dirty even if it was not at the time of the take.
  scene.mUpdatersDirty = l.updatersDirty || std::find(scene.mUpdaters.begin(), scene.mUpdaters.end(), nullptr) !=
                                                scene.mUpdaters.end();
}

}  // namespace engine

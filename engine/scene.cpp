#include "engine/scene.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "engine/camera.h"
#include "engine/collider.h"
#include "engine/log.h"

namespace engine {
namespace {
std::map<std::string, Scene::Builder>& Builders() {
  static std::map<std::string, Scene::Builder> builders;
  return builders;
}

}  // namespace

Scene::Scene() = default;

Scene::~Scene() {
  // Tear down without running game hooks on half-destroyed state.
  mContacts.clear();
  mUpdaters.clear();
  mStartQueue.clear();
  for (auto& o : mObjects) o->mDestroyed = true;
  mColliders.clear();
  mCameras.clear();
}

Object* Scene::CreateObject(std::string name, Object* parent) {
  auto owned = std::make_unique<Object>(*this, std::move(name));
  Object* o = owned.get();
  mObjects.push_back(std::move(owned));
  o->mSerial = ++mCreatedObjects;
  if (parent) {
    o->mParent = parent;
    o->Moved();
    parent->mChildren.push_back(o);
    o->RefreshHierarchyActive(parent->mActiveInHierarchy);
  } else {
    AddRoot(o);
    o->RefreshHierarchyActive(true);
  }
  return o;
}

namespace {
Object* CopyTree(Scene& scene, const Object& src, Object* parent, CloneMap& map, std::vector<std::pair<Object*, const Object*>>& pairs) {
  Object* dst = scene.CreateObject(src.GetName(), nullptr);
  // Build inactive, activate once everything is copied and remapped.
  dst->SetActive(false);
  dst->SetTag(src.GetTag());
  dst->SetLocalPosition(src.GetLocalPosition());
  dst->SetLocalEuler(src.GetLocalEuler());
  dst->SetLocalScale(src.GetLocalScale());
  if (parent) dst->SetParent(parent, false);
  map.Add(&src, dst);
  pairs.emplace_back(dst, &src);
  for (const Object* child : src.GetChildren()) CopyTree(scene, *child, dst, map, pairs);
  return dst;
}
}  // namespace

Object* Scene::Instantiate(const Object& original, Object* parent) {
  CloneMap map;
  std::vector<std::pair<Object*, const Object*>> pairs;
  Object* root = CopyTree(*this, original, parent, map, pairs);
  // Components are copied while their objects are inactive, so no hook runs yet.
  for (auto& [dst, src] : pairs) {
    for (auto& c : src->GetComponents()) {
      std::unique_ptr<Component> copy = c->Clone();
      map.Add(c.get(), copy.get());
      dst->Attach(std::move(copy));
    }
  }
  for (auto& [dst, src] : pairs)
    for (auto& c : dst->GetComponents()) c->RemapReferences(map);
  // Restore the activation flags of the template, children first, the root last.
  for (auto it = pairs.rbegin(); it != pairs.rend(); ++it) it->first->SetActive(it->second->IsActiveSelf());
  return root;
}

void Scene::Destroy(Object* object) {
  if (!object || object->mDestroyed) return;
  std::vector<Object*> all;
  CollectForDestroy(object, all);
  // Out of the hierarchy at once, so that a rebuilt list of children no longer shows it.
  object->SetActive(false);
  if (object->mParent) {
    auto& sib = object->mParent->mChildren;
    sib.erase(std::find(sib.begin(), sib.end(), object));
    object->mParent = nullptr;
    object->Moved();
  } else {
    RemoveRoot(object);
  }
  for (Object* o : all) {
    o->mDestroyed = true;
    mDestroyQueue.push_back(o);
  }
}

void Scene::CollectForDestroy(Object* o, std::vector<Object*>& out) {
  out.push_back(o);
  for (Object* c : o->mChildren) CollectForDestroy(c, out);
}

void Scene::DontDestroyOnLoad(Object* object) {
  if (object && !object->mParent) object->mPersistent = true;
}

Object* Scene::Find(const std::string& name) const {
  std::vector<Object*> stack(mRoots.rbegin(), mRoots.rend());
  while (!stack.empty()) {
    Object* o = stack.back();
    stack.pop_back();
    if (!o->IsActiveInHierarchy()) continue;
    if (o->GetName() == name) return o;
    for (auto it = o->mChildren.rbegin(); it != o->mChildren.rend(); ++it) stack.push_back(*it);
  }
  return nullptr;
}

void Scene::AddRoot(Object* o) { mRoots.push_back(o); }
void Scene::RemoveRoot(Object* o) {
  auto it = std::find(mRoots.begin(), mRoots.end(), o);
  if (it != mRoots.end()) mRoots.erase(it);
}

void Scene::OnComponentEnabled(Component* c) {
  if (!c->mStarted && !c->mQueuedForStart) {
    c->mQueuedForStart = true;
    mStartQueue.push_back(c);
  }
  mStartQueueStirred = true;
  if (c->mWantsUpdate && std::find(mUpdaters.begin(), mUpdaters.end(), c) == mUpdaters.end()) mUpdaters.push_back(c);
}

void Scene::OnComponentDestroyed(Component* c) {
  for (auto& u : mUpdaters)
    if (u == c) u = nullptr, mUpdatersDirty = true;
  for (auto& s : mStartQueue)
    if (s == c) s = nullptr;
}

void Scene::UpdateComponents(float deltaTime) {
  // Start hooks run before the first Update of each component, in the order they were enabled.
  // A component waits in the queue while its object is switched off (pooled objects wait there
  // for good). Only an enabling can make one of them ready, so when nothing was enabled since
  // the last pass the queue is left alone.
  if (mStartQueueStirred) RunStartQueue();
  const size_t n = mUpdaters.size();
  for (size_t i = 0; i < n && i < mUpdaters.size(); ++i) {
    Component* c = mUpdaters[i];
    if (!c || !c->mStarted || !c->IsActiveAndEnabled()) continue;
    c->Update(deltaTime);
  }
}

void Scene::RunStartQueue() {
  mStartQueueStirred = false;
  for (size_t i = 0; i < mStartQueue.size(); ++i) {
    Component* c = mStartQueue[i];
    if (!c || c->mStarted) continue;
    if (!c->IsActiveAndEnabled()) continue;
    c->mStarted = true;
    c->Start();
  }
  mStartQueue.erase(std::remove_if(mStartQueue.begin(), mStartQueue.end(),
                                   [](Component* c) { return !c || c->mStarted; }),
                    mStartQueue.end());
}

// The list stays in report order, so the trigger step's reports are a function of the boxes'
// keys alone, never of the order in which recycled boxes were switched on and off.
void Scene::RegisterCollider(Collider* c) {
  if (c->mRegistered) return;
  c->mRegistered = true;
  auto at = std::lower_bound(mColliders.begin(), mColliders.end(), c,
                             [](const Collider* a, const Collider* b) { return a->ReportsBefore(*b); });
  mColliders.insert(at, c);
}

void Scene::UnregisterCollider(Collider* c) {
  if (!c->mRegistered) return;
  c->mRegistered = false;
  auto at = std::lower_bound(mColliders.begin(), mColliders.end(), c,
                             [](const Collider* a, const Collider* b) { return a->ReportsBefore(*b); });
  if (at != mColliders.end() && *at == c) mColliders.erase(at);
}

void Scene::DropContacts(Collider* c, bool notifyOthers) {
  // A scratch list kept between calls: switching pooled boxes on and off allocates nothing.
  mContactsEnded.clear();
  for (const Contact& k : mContacts)
    if (k.detector == c || k.other == c) mContactsEnded.push_back(k);
  if (mContactsEnded.empty()) return;
  mContacts.erase(std::remove_if(mContacts.begin(), mContacts.end(),
                                 [c](const Contact& k) { return k.detector == c || k.other == c; }),
                  mContacts.end());
  if (!notifyOthers) return;
  // The box that went away tells the boxes it was touching that the contact has ended.
  for (size_t n = 0; n < mContactsEnded.size(); ++n) {
    const Contact k = mContactsEnded[n];
    Collider* partner = k.detector == c ? k.other : k.detector;
    if (!partner->IsActiveAndEnabled()) continue;
    Object& o = partner->GetObject();
    for (size_t i = 0; i < o.mComponents.size(); ++i) o.mComponents[i]->OnTriggerExit(*c);
  }
}

void Scene::RunTriggerStep() {
  // The edges of every active box, taken once: detectors as they come, the other boxes side by
  // side in columns so that one detector is tested against all of them in a straight run.
  // Right and top edges are x + w and y + h, exactly as the overlap test has always summed them.
  struct Edges {
    float x0, x1, y0, y1;
  };
  static thread_local std::vector<Collider*> detectors, others;
  static thread_local std::vector<Edges> detectorEdges;
  static thread_local std::vector<float> ox0, ox1, oy0, oy1;
  static thread_local std::vector<unsigned char> hits;
  detectors.clear();
  detectorEdges.clear();
  others.clear();
  ox0.clear();
  ox1.clear();
  oy0.clear();
  oy1.clear();
  for (Collider* c : mColliders) {
    if (!c->IsActiveAndEnabled()) continue;
    const Rect r = c->WorldBounds();
    if (c->mDetector) {
      detectors.push_back(c);
      detectorEdges.push_back({r.x, r.x + r.w, r.y, r.y + r.h});
    } else {
      others.push_back(c);
      ox0.push_back(r.x);
      ox1.push_back(r.x + r.w);
      oy0.push_back(r.y);
      oy1.push_back(r.y + r.h);
    }
  }
  mContactsNext.clear();
  const size_t count = others.size();
  hits.resize(count);
  const float* left = ox0.data();
  const float* right = ox1.data();
  const float* bottom = oy0.data();
  const float* top = oy1.data();
  unsigned char* hit = hits.data();
  for (size_t d = 0; d < detectors.size(); ++d) {
    const Edges e = detectorEdges[d];
    unsigned any = 0;
    for (size_t j = 0; j < count; ++j) {
      hit[j] = (e.x0 < right[j]) & (left[j] < e.x1) & (e.y0 < top[j]) & (bottom[j] < e.y1);
      any |= hit[j];
    }
    if (!any) continue;
    // Most boxes are missed: skip them eight at a time.
    for (size_t j = 0; j < count; j += 8) {
      uint64_t eight = 0;
      std::memcpy(&eight, hit + j, std::min<size_t>(8, count - j));
      if (!eight) continue;
      for (size_t k = j; k < std::min(j + 8, count); ++k)
        if (hit[k]) mContactsNext.push_back({detectors[d], others[k]});
    }
  }

  auto same = [](const Contact& a, const Contact& b) { return a.detector == b.detector && a.other == b.other; };
  auto dispatch = [](Collider& target, Collider& partner, int kind) {
    Object& o = target.GetObject();
    if (!o.IsActiveInHierarchy()) return;
    for (size_t i = 0; i < o.mComponents.size(); ++i) {
      Component* comp = o.mComponents[i].get();
      if (kind == 0) comp->OnTriggerEnter(partner);
      else if (kind == 1) comp->OnTriggerStay(partner);
      else comp->OnTriggerExit(partner);
    }
  };
  // Keep the contact lists as they were before any callback runs; callbacks may move
  // objects or switch them off.
  std::vector<Contact>& previous = mContactsPrev;
  previous.swap(mContacts);
  mContacts.assign(mContactsNext.begin(), mContactsNext.end());
  for (const Contact& k : mContactsNext) {
    const bool known = std::any_of(previous.begin(), previous.end(), [&](const Contact& p) { return same(p, k); });
    if (!k.detector->mRegistered || !k.other->mRegistered) continue;
    dispatch(*k.detector, *k.other, known ? 1 : 0);
    dispatch(*k.other, *k.detector, known ? 1 : 0);
  }
  for (const Contact& p : previous) {
    const bool still = std::any_of(mContactsNext.begin(), mContactsNext.end(), [&](const Contact& k) { return same(p, k); });
    if (still || !p.detector->mRegistered || !p.other->mRegistered) continue;
    dispatch(*p.detector, *p.other, 2);
    dispatch(*p.other, *p.detector, 2);
  }
}

void Scene::DestroyNow(Object* o) {
  for (auto& c : o->mComponents) {
    OnComponentDestroyed(c.get());
    c->OnDestroy();
  }
}

void Scene::EndFrame() {
  if (!mDestroyQueue.empty()) {
    std::vector<Object*> queue;
    queue.swap(mDestroyQueue);
    for (Object* o : queue) DestroyNow(o);
    mObjects.erase(std::remove_if(mObjects.begin(), mObjects.end(),
                                  [](const std::unique_ptr<Object>& o) { return o->mDestroyed; }),
                   mObjects.end());
  }
  if (mUpdatersDirty) {
    mUpdaters.erase(std::remove(mUpdaters.begin(), mUpdaters.end(), nullptr), mUpdaters.end());
    mUpdatersDirty = false;
  }
  if (!mPendingLoad.empty()) {
    std::string name;
    name.swap(mPendingLoad);
    LoadSceneNow(name);
  }
}

void Scene::Register(const std::string& name, Builder builder) { Builders()[name] = std::move(builder); }
bool Scene::IsRegistered(const std::string& name) { return Builders().count(name) > 0; }

void Scene::LoadSceneNow(const std::string& name) {
  auto it = Builders().find(name);
  if (it == Builders().end()) {
    DebugLog("no scene named " + name);
    return;
  }
  std::vector<Object*> roots = mRoots;
  for (Object* r : roots)
    if (!r->mPersistent) Destroy(r);
  std::vector<Object*> queue;
  queue.swap(mDestroyQueue);
  for (Object* o : queue) DestroyNow(o);
  mObjects.erase(std::remove_if(mObjects.begin(), mObjects.end(),
                                [](const std::unique_ptr<Object>& o) { return o->mDestroyed; }),
                 mObjects.end());
  mUpdaters.erase(std::remove(mUpdaters.begin(), mUpdaters.end(), nullptr), mUpdaters.end());
  mContacts.clear();
  mSceneName = name;
  it->second(*this);
}

}  // namespace engine

/*
 * Each frame, Process matches the touches to remembered pointers, then handles the wheel, then the
 * focus keys. A pointer keeps the slider, button and scroll view found where its finger went down,
 * so later movement goes to them wherever the finger is. Hit testing and focus movement share one
 * list of touchable images, ordered back to front. Actions run in the middle of this work and may
 * destroy objects, so elements are held weakly and looked up again after a call.
 */
#include "engine/ui_events.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/canvas.h"
#include "engine/engine_config.h"
#include "engine/input.h"
#include "engine/object.h"
#include "engine/scene.h"
#include "engine/ui_button.h"
#include "engine/ui_image.h"
#include "engine/ui_scroll_view.h"
#include "engine/ui_slider.h"

namespace engine {
namespace {

struct Hit {
  Object* object;
  Rect rect;  // screen pixels, y up
  Rect clip;
};

// Rectangles that don't meet give a size of zero, which Contains never accepts.
Rect Intersect(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// The right and top edges are outside, so two touching rectangles don't both claim their shared
// edge.
bool Contains(const Rect& r, Vec2 p) { return p.x >= r.x && p.x < r.x + r.w && p.y >= r.y && p.y < r.y + r.h; }

// Maps two opposite corners; the min and fabs keep the size positive when the transform flips an
// axis.
Rect ScreenRect(const Affine& m, const Rect& r) {
  const Vec2 a = m.Apply({r.x, r.y}), b = m.Apply({r.x + r.w, r.y + r.h});
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

// Adds a parent before its children, so later entries lie on top. An inactive object hides its
// whole subtree. The clip is passed by value: an image that clips narrows it for its own children,
// not for itself or its siblings.
void CollectHits(Object* o, const Affine& toScreen, Rect clip, std::vector<Hit>& out) {
  if (!o->IsActiveInHierarchy()) return;
  const Affine m = toScreen * o->WorldMatrix();
  if (auto* img = o->GetComponent<UiImage>()) {
    const Rect r = ScreenRect(m, img->LocalRect());
    if (img->raycastTarget) out.push_back({o, r, clip});
    if (img->clipsChildren) clip = Intersect(clip, r);
  }
  for (Object* child : o->GetChildren()) CollectHits(child, toScreen, clip, out);
}

std::vector<Hit> AllHits(Scene& scene, Vec2 screen) {
  std::vector<Hit> hits;
  std::vector<Canvas*> canvases;
  for (Object* root : scene.GetRoots())
    if (root->IsActiveInHierarchy())
      if (auto* c = root->GetComponent<Canvas>()) canvases.push_back(c);
  // Canvases with equal order keep the order of the scene's roots.
  std::stable_sort(canvases.begin(), canvases.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  for (Canvas* c : canvases)
    for (Object* child : c->GetObject().GetChildren())
      CollectHits(child, c->CanvasToScreen(screen), {0, 0, screen.x, screen.y}, hits);
  return hits;
}

// Starts at the object itself, so a touch on a label's image inside a button finds the button.
template <class T>
T* FindUp(Object* o) {
  for (; o; o = o->GetParent())
    if (T* t = o->GetComponent<T>(); t && t->IsActiveAndEnabled()) return t;
  return nullptr;
}

// Pixels per canvas unit. A canvas of 400 by 300 on a 1200 by 600 screen gives min(3, 2) = 2.
float CanvasScale(Vec2 screen) {
  const Vec2 units = GetEngineConfig().canvasSize;
  return std::min(screen.x / units.x, screen.y / units.y);
}

}  // namespace

Object* UiEventSystem::HitTest(Scene& scene, Vec2 p, Vec2 screen) const {
  const std::vector<Hit> hits = AllHits(scene, screen);
  // Backwards through the list, so the topmost match wins.
  for (auto it = hits.rbegin(); it != hits.rend(); ++it)
    if (Contains(it->rect, p) && Contains(it->clip, p)) return it->object;
  return nullptr;
}

void UiEventSystem::Process(Scene& scene, Vec2 screen) {
  const float unit = CanvasScale(screen);
  for (const Touch& t : Input::Touches()) {
    auto it = std::find_if(mPointers.begin(), mPointers.end(), [&](const Pointer& p) { return p.fingerId == t.fingerId; });
    // A finger seen for the first time in mid-touch is taken as a new press; a repeated start
    // replaces the old record.
    if (t.phase == Touch::Phase::Began || it == mPointers.end()) {
      if (t.phase == Touch::Phase::Ended) continue;
      Pointer p;
      p.fingerId = t.fingerId;
      p.start = p.last = t.position;
      if (Object* hit = HitTest(scene, t.position, screen)) {
        UiSlider* slider = FindUp<UiSlider>(hit);
        // A slider takes the touch before any button around it. The scroll view is kept beside
        // either, since a press on a button may still become a drag.
        UiButton* button = slider ? nullptr : FindUp<UiButton>(hit);
        if (button && !button->interactable) button = nullptr;
        p.slider = slider;
        p.button = button;
        p.scroll = FindUp<UiScrollView>(hit);
        if (button) button->PointerDown();
      }
      if (it != mPointers.end()) *it = p;
      else mPointers.push_back(p);
      it = std::find_if(mPointers.begin(), mPointers.end(), [&](const Pointer& q) { return q.fingerId == t.fingerId; });
    }
    Pointer& p = *it;
    if (UiSlider* slider = p.slider.Get()) {
      if (auto* img = slider->GetObject().GetComponent<UiImage>()) {
        const Affine m = Canvas().CanvasToScreen(screen) * slider->GetObject().WorldMatrix();
        const Rect r = ScreenRect(m, img->LocalRect());
        if (r.w > 0) {
          // Past the ends the value stays at its limit. With a range of 0 to 10 and an image from
          // x = 100, 200 wide, a touch at 150 gives 0.25 and so 2.5.
          const float f = std::clamp((t.position.x - r.x) / r.w, 0.0f, 1.0f);
          slider->SetValue(slider->minValue + f * (slider->maxValue - slider->minValue));
        }
      }
    } else if (p.scroll.Get()) {
      const float dy = t.position.y - p.last.y;
      // Up to 4 canvas units from the start, the touch still counts as a press. Beyond that it
      // becomes a drag for good, and the button is let go without a click.
      if (!p.dragging && std::fabs(t.position.y - p.start.y) > 4.0f * unit) {
        p.dragging = true;
        if (UiButton* button = p.button.Get()) {
          // Cleared first, so that the end of the touch doesn't release the button a second time.
          p.button.Reset();
          button->PointerUp(false);
        }
      }
      // Looked up again: the release above may have destroyed the view (an action can do anything).
      if (UiScrollView* scroll = p.scroll.Get(); scroll && p.dragging) scroll->ScrollBy(dy / unit);
    }
    p.last = t.position;
    if (t.phase == Touch::Phase::Ended) {
      // Copied because erasing the pointer ends p. The erase comes before PointerUp, whose actions
      // may change the scene.
      const WeakRef<UiButton> pressed = p.button;
      mPointers.erase(it);
      if (UiButton* button = pressed.Get()) {
        Object* hit = HitTest(scene, t.position, screen);
        // It's a click only if the finger lifts over the same button, or over an image inside it.
        button->PointerUp(hit && FindUp<UiButton>(hit) == button);
      }
    }
  }
  // Fingers that vanished without an end report (scene change) are dropped.
  mPointers.erase(std::remove_if(mPointers.begin(), mPointers.end(),
                                 [](const Pointer& p) {
                                   for (const Touch& t : Input::Touches())
                                     if (t.fingerId == p.fingerId) return false;
                                   return true;
                                 }),
                  mPointers.end());

  if (Input::Wheel() != 0)
    if (Object* hit = HitTest(scene, Input::State().pointer, screen))
      if (auto* sv = FindUp<UiScrollView>(hit)) sv->ScrollBy(-Input::Wheel() * sv->wheelStep);

  if (!navigationEnabled) return;
  if (UiButton* f = mFocus.Get(); f && !f->IsActiveAndEnabled()) mFocus.Reset();
  const bool left = Input::GetKeyDown(Key::Left) || Input::GetKeyDown(Key::PadLeft);
  const bool right = Input::GetKeyDown(Key::Right) || Input::GetKeyDown(Key::PadRight);
  const bool up = Input::GetKeyDown(Key::Up) || Input::GetKeyDown(Key::PadUp);
  const bool down = Input::GetKeyDown(Key::Down) || Input::GetKeyDown(Key::PadDown) || Input::GetKeyDown(Key::Tab);
  if (left) MoveFocus(scene, {-1, 0}, screen);
  if (right) MoveFocus(scene, {1, 0}, screen);
  if (up) MoveFocus(scene, {0, 1}, screen);
  if (down) MoveFocus(scene, {0, -1}, screen);
  if (Input::GetKeyDown(Key::Return) || Input::GetKeyDown(Key::PadA)) {
    // The press may move the focus; the copy makes the release reach the button that was pressed.
    const WeakRef<UiButton> focus = mFocus;
    if (UiButton* b = focus.Get()) b->PointerDown();
    // The press may have destroyed the button.
    if (UiButton* b = focus.Get()) b->PointerUp(true);
  }
}

// Moves the focus to the best button in direction dir, where y points up.
void UiEventSystem::MoveFocus(Scene& scene, Vec2 dir, Vec2 screen) {
  // Candidates: interactable buttons that are the topmost thing at their own centre, so
  // buttons hidden behind a popup or a curtain are skipped.
  const std::vector<Hit> hits = AllHits(scene, screen);
  struct Cand {
    UiButton* b;
    Vec2 c;
  };
  std::vector<Cand> cands;
  for (const Hit& h : hits) {
    UiButton* b = h.object->GetComponent<UiButton>();
    if (!b || !b->interactable || !b->focusable || !b->IsActiveAndEnabled()) continue;
    const Vec2 c{h.rect.x + h.rect.w * 0.5f, h.rect.y + h.rect.h * 0.5f};
    if (!Contains(h.clip, c)) continue;
    Object* top = HitTest(scene, c, screen);
    if (!top || FindUp<UiButton>(top) != b) continue;
    cands.push_back({b, c});
  }
  if (cands.empty()) {
    mFocus.Reset();
    return;
  }
  UiButton* const focus = mFocus.Get();
  Vec2 from{screen.x * 0.5f, screen.y};
  bool haveFrom = false;
  for (const Cand& c : cands)
    if (c.b == focus) from = c.c, haveFrom = true;
  // With no usable focus, the first key only places it and doesn't move on.
  if (!haveFrom) {
    // Start at the top-left-most button.
    auto best = std::min_element(cands.begin(), cands.end(), [](const Cand& a, const Cand& b) {
      return a.c.y != b.c.y ? a.c.y > b.c.y : a.c.x < b.c.x;
    });
    mFocus.Reset(best->b);
    return;
  }
  UiButton* best = nullptr;
  float bestScore = std::numeric_limits<float>::max();
  for (const Cand& c : cands) {
    if (c.b == focus) continue;
    const float dx = c.c.x - from.x, dy = c.c.y - from.y;
    const float along = dx * dir.x + dy * dir.y;
    // Skips buttons behind or level with the current one, to within a pixel.
    if (along <= 1.0f) continue;
    const float across = std::fabs(dx * dir.y - dy * dir.x);
    // Distance sideways costs double. Going right, a button 100 away in line scores 100 and beats
    // one 60 right and 30 up, which scores 60 + 2 * 30 = 120.
    const float score = along + 2.0f * across;
    if (score < bestScore) bestScore = score, best = c.b;
  }
  // With nothing in that direction the focus stays where it is.
  if (best) mFocus.Reset(best);
}

}  // namespace engine

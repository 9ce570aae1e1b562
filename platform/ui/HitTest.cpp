/*
 * Finds what lies under a screen point by replaying the drawing order, then acts on it. HitTest
 * takes the root canvases bottom first and sends a Walker down each one's tree, where a later
 * target replaces an earlier one. ClickAt and SlideAt climb from that object to a control, while
 * IsPointerOverControl only asks whether there was a hit.
 */
#include "platform/ui/HitTest.h"

#include <algorithm>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

namespace ui {
namespace {

bool IsRaycastTarget(const engine::GameObject& g) {
  for (const Image* i : g.GetComponents<Image>())
    if (i->enabled() && i->raycastTarget) return true;
  for (const Text* t : g.GetComponents<Text>())
    if (t->enabled() && t->raycastTarget) return true;
  return false;
}

// Enabled canvases on active objects with no Canvas above them, bottom first.
std::vector<Canvas*> RootCanvasesInDrawOrder(const engine::Engine& e) {
  std::vector<Canvas*> roots;
  for (Canvas* c : e.FindObjectsOfType<Canvas>()) {
    // The search starts at the parent because GetComponentInParent also looks at the object it is
    // called on, and would find c itself.
    engine::Transform* up = c->transform().parent();
    const bool nested = up && up->gameObject().GetComponentInParent<Canvas>();
    if (c->enabled() && !nested) roots.push_back(c);
  }
  // Stable, so canvases with equal sortingOrder keep the order they were found in.
  std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
    return a->sortingOrder < b->sortingOrder;
  });
  return roots;
}

// Walks a canvas in drawing order, in reference units, keeping the last hit.
struct Walker {
  Vec2 point;  // in the canvas's reference units
  engine::GameObject* hit = nullptr;

  void Visit(engine::GameObject& g, const Rect& parent, bool isRoot) {
    if (!g.activeInHierarchy()) return;
    Rect r = parent;
    // The root's own UiRect is ignored, as in ScreenRect; the two must agree, or a slider would be
    // hit in one place and measured in another.
    if (!isRoot) {
      if (const Canvas* nested = g.GetComponent<Canvas>(); nested && !nested->enabled()) return;
      if (const UiRect* u = g.GetComponent<UiRect>()) r = u->Resolve(parent);
    }
    // Set before the children are visited, so that they can replace it. They are visited even when
    // the point is outside r: a child may reach beyond its parent.
    if (r.Contains(point) && IsRaycastTarget(g)) hit = &g;
    for (engine::Transform* child : g.transform().children()) Visit(child->gameObject(), r, false);
  }
};

template <class Control>
Control* ControlAt(engine::Engine& e, Vec2 p, int w, int h) {
  engine::GameObject* g = HitTest(e, p, w, h);
  if (!g) return nullptr;
  Control* c = g->GetComponentInParent<Control>();
  // An unusable nearest control ends the search; no control further up is tried.
  return c && c->interactable && c->isActiveAndEnabled() ? c : nullptr;
}

}  // namespace

engine::GameObject* HitTest(engine::Engine& e, Vec2 screenPoint, int screenWidth,
                            int screenHeight) {
  engine::GameObject* top = nullptr;
  for (Canvas* c : RootCanvasesInDrawOrder(e)) {
    // Screen pixels per reference unit: at a scale of 1.5, a 1920 x 1080 screen is walked as 1280
    // x 720 and point (960, 540) becomes (640, 360).
    const float scale = c->ScaleFactor(screenWidth, screenHeight);
    Walker walk{screenPoint / scale};
    walk.Visit(c->gameObject(), {{0.0f, 0.0f}, Vec2(screenWidth, screenHeight) / scale}, true);
    if (walk.hit) top = walk.hit;
  }
  return top;
}

Button* ClickAt(engine::Engine& e, Vec2 screenPoint, int screenWidth, int screenHeight) {
  Button* b = ControlAt<Button>(e, screenPoint, screenWidth, screenHeight);
  if (b) b->Click();
  return b;
}

Slider* SlideAt(engine::Engine& e, Vec2 screenPoint, int screenWidth, int screenHeight) {
  Slider* s = ControlAt<Slider>(e, screenPoint, screenWidth, screenHeight);
  if (s) s->SetFromPointer(ScreenRect(s->gameObject(), screenWidth, screenHeight), screenPoint);
  return s;
}

bool IsPointerOverControl(int touchId) {
  return IsPointerOverControl(engine::Engine::Current(), touchId);
}

bool IsPointerOverControl(engine::Engine& e, int touchId) {
  const engine::InputState& in = e.input();
  if (touchId == -1) return HitTest(e, in.mousePosition, in.screenWidth, in.screenHeight);
  for (const engine::Touch& t : in.touches) {
    if (t.fingerId == touchId) return HitTest(e, t.position, in.screenWidth, in.screenHeight);
  }
  return false;
}

}  // namespace ui

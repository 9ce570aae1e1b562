/*
 * Follows each finger from touch-down to release and turns it into slider moves and button clicks.
 * Dispatch finds the hovered button, drops stale holds, then walks the touches: a new finger
 * records the controls under it, and later phases act on that record. IsPressed reads the same
 * holds_, so its answer is as of the last Dispatch.
 */
#include "platform/window/PointerDispatcher.h"

#include <algorithm>

#include "platform/ui/HitTest.h"
#include "platform/ui/Layout.h"

namespace window {
namespace {

template <class Control>
Control* LiveControl(Control* c) {
  return c && c->interactable && c->isActiveAndEnabled() ? c : nullptr;
}

// The control of that class that would take a touch at p.
template <class Control>
Control* ControlUnder(engine::Engine& e, engine::Vec2 p) {
  const engine::InputState& in = e.input();
  engine::GameObject* hit = ui::HitTest(e, p, in.screenWidth, in.screenHeight);
  return hit ? LiveControl(hit->GetComponentInParent<Control>()) : nullptr;
}

}  // namespace

// The pointer is into holds_ and lasts only until that vector changes.
PointerDispatcher::Hold* PointerDispatcher::Find(int finger) {
  for (Hold& h : holds_)
    if (h.finger == finger) return &h;
  return nullptr;
}

void PointerDispatcher::Dispatch(engine::Engine& e) {
  engine::InputState& in = e.input();
  hovered_ = ControlUnder<ui::Button>(e, in.mousePosition);
  // A finger can vanish without an Ended or Canceled phase; its hold goes here, so no button stays
  // pressed.
  std::erase_if(holds_, [&](const Hold& h) {
    return std::none_of(in.touches.begin(), in.touches.end(),
                        [&](const engine::Touch& t) { return t.fingerId == h.finger; });
  });
  // A copy: a click may load a scene or change the input's touches.
  const std::vector<engine::Touch> touches = in.touches;
  for (const engine::Touch& t : touches) {
    Hold* h = Find(t.fingerId);
    if (t.phase == engine::TouchPhase::Began && !h) {
      holds_.push_back({t.fingerId, ControlUnder<ui::Button>(e, t.position),
                        ControlUnder<ui::Slider>(e, t.position)});
      h = &holds_.back();
    }
    // A finger with no recorded start is ignored, so sliding onto a button from elsewhere cannot
    // click it.
    if (!h) continue;
    ui::Slider* slider = LiveControl(h->slider.get());
    if (slider && t.phase != engine::TouchPhase::Canceled) {
      slider->SetFromPointer(ui::ScreenRect(slider->gameObject(), in.screenWidth, in.screenHeight),
                             t.position);
    }
    ui::Button* button = LiveControl(h->button.get());
    h->over = button && ControlUnder<ui::Button>(e, t.position) == button;
    if (t.phase == engine::TouchPhase::Ended || t.phase == engine::TouchPhase::Canceled) {
      const bool click = t.phase == engine::TouchPhase::Ended && h->over;
      // This ends the hold h points to, so click and button were taken into locals first. Press
      // then runs with the finger already released.
      std::erase_if(holds_, [&](const Hold& x) { return x.finger == t.fingerId; });
      if (click) button->Press();
    }
  }
}

bool PointerDispatcher::IsPressed(const ui::Button& b) const {
  return std::any_of(holds_.begin(), holds_.end(),
                     [&](const Hold& h) { return h.over && h.button.get() == &b; });
}

}  // namespace window

#include "platform/ui/Navigator.h"

#include <cmath>
#include <limits>

#include "platform/engine/Bindings.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/HitTest.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Slider.h"

namespace ui {
namespace {

using engine::GamepadAxis;
using engine::GamepadButton;
using engine::Key;

constexpr float kStickPush = 0.5f;     // a stick pushed past this moves the focus once
constexpr double kStickRepeat = 0.35;  // and again after this long held
constexpr float kSliderStep = 0.1f;    // of a slider's range, per press

bool Down(const engine::InputState& in, Key k) {
  return in.keysDown[static_cast<int>(k)];
}
bool Down(const engine::InputState& in, GamepadButton b) {
  return in.buttonsDown[static_cast<int>(b)];
}

// Whether the focus may rest on the object's control.
bool Focusable(engine::GameObject& g) {
  if (const Button* b = g.GetComponent<Button>()) return b->isActiveAndEnabled() && b->focusable;
  if (const Slider* s = g.GetComponent<Slider>()) return s->isActiveAndEnabled() && s->interactable;
  return false;
}

// Whether the keys or the pad reach it at all: focusable, or a back or pause button.
bool Listed(engine::GameObject& g) {
  if (const Button* b = g.GetComponent<Button>();
      b && b->isActiveAndEnabled() && (b->role == ButtonRole::Back || b->role == ButtonRole::Pause))
    return true;
  return Focusable(g);
}

}  // namespace

const Navigator* Navigator::Of(const engine::Engine& e) {
  return e.FindObjectOfType<Navigator>();
}

std::vector<Navigator::Control> Navigator::Reachable() const {
  engine::Engine& e = gameObject().engine();
  const engine::InputState& in = e.input();
  std::vector<Control> out;
  // Controls have a place on the screen only on a canvas: the walk covers the canvases that
  // have none above them, in scene order, and not the thousands of objects of the world.
  for (Canvas* c : e.FindObjectsOfType<Canvas>()) {
    if (c != RootCanvasOf(c->gameObject())) continue;
    e.ForEachObjectUnder(c->gameObject(), [&](engine::GameObject& g) {
        if (!Listed(g)) return;
        const Rect r = ScreenRect(g, in.screenWidth, in.screenHeight);
        if (r.width() <= 0 || r.height() <= 0) return;
        // Reachable when a tap at its middle lands on it, not on a panel over it.
        engine::GameObject* hit = HitTest(e, r.center(), in.screenWidth, in.screenHeight);
        for (engine::GameObject* up = hit; up;
             up = up->transform().parent() ? &up->transform().parent()->gameObject() : nullptr) {
          if (up == &g) {
            out.push_back({&g, r});
            return;
          }
        }
      });
  }
  return out;
}

void Navigator::Move(const std::vector<Control>& controls, Vec2 dir) {
  const Control* from = nullptr;
  for (const Control& c : controls)
    if (c.object == focus_.get()) from = &c;
  if (!from) return;
  const Vec2 origin = from->rect.center();
  const Control* best = nullptr;
  float bestScore = std::numeric_limits<float>::max();
  for (const Control& c : controls) {
    if (&c == from || !Focusable(*c.object)) continue;
    const Vec2 d = c.rect.center() - origin;
    const float along = d.x * dir.x + d.y * dir.y;
    if (along <= 1.0f) continue;
    const float across = std::abs(d.x * dir.y - d.y * dir.x);
    // Straight ahead beats a shorter hop to the side.
    const float score = along + across * 2.5f;
    if (score < bestScore) {
      bestScore = score;
      best = &c;
    }
  }
  if (best) focus_ = engine::Ref<engine::GameObject>(best->object);
}

Vec2 Navigator::Steps() {
  const engine::InputState& in = gameObject().engine().input();
  Vec2 step(0.0f);
  if (Down(in, Key::Up) || Down(in, GamepadButton::DpadUp)) step.y += 1;
  if (Down(in, Key::Down) || Down(in, GamepadButton::DpadDown)) step.y -= 1;
  if (Down(in, Key::Left) || Down(in, GamepadButton::DpadLeft)) step.x -= 1;
  if (Down(in, Key::Right) || Down(in, GamepadButton::DpadRight)) step.x += 1;
  const float x = in.axes[static_cast<int>(GamepadAxis::LeftX)];
  const float y = in.axes[static_cast<int>(GamepadAxis::LeftY)];
  const bool pushed = std::abs(x) >= kStickPush || std::abs(y) >= kStickPush;
  const bool wasPushed = std::abs(stickX_) >= kStickPush || std::abs(stickY_) >= kStickPush;
  stickRepeat_ -= gameObject().engine().unscaledDeltaTime();
  if (pushed && (!wasPushed || stickRepeat_ <= 0)) {
    stickRepeat_ = kStickRepeat;
    if (std::abs(x) >= std::abs(y)) {
      step.x += x > 0 ? 1 : -1;
    } else {
      step.y += y > 0 ? 1 : -1;
    }
  }
  stickX_ = x;
  stickY_ = y;
  return step;
}

void Navigator::Update() {
  if (held) return;
  engine::Engine& e = gameObject().engine();
  const engine::InputState& in = e.input();
  const bool back = Down(in, Key::Escape) || Down(in, GamepadButton::B) ||
                    (startIsBack && Down(in, GamepadButton::Start));
  // Escape pauses as it goes back everywhere, besides the player's pause
  // controls; a pad pulled out mid-level pauses, so the truck does not drive on alone.
  const bool pause = Down(in, Key::Escape) ||
                     engine::Bindings::Current().Pressed(in, engine::Action::Pause) ||
                     (startIsBack && in.gamepadUnplugged);
  const bool press = Down(in, Key::Enter) || Down(in, GamepadButton::A) ||
                     (!startIsBack && Down(in, GamepadButton::Start));
  const Vec2 step = Steps();

  std::vector<Control> controls;
  bool listed = false;
  const auto list = [&]() -> std::vector<Control>& {
    if (!listed) controls = Reachable();
    listed = true;
    return controls;
  };
  // The focus stays while its control is reachable; otherwise the main action
  // of what shows now takes it.
  engine::GameObject* f = focus_.get();
  const bool stillThere = f && Focusable(*f) && [&] {
    for (const Control& c : list())
      if (c.object == f) return true;
    return false;
  }();
  if (!stillThere) {
    focus_ = {};
    // The main action, else the way back (a question's safe answer), else the top-left control.
    for (ButtonRole role : {ButtonRole::Main, ButtonRole::Back}) {
      for (const Control& c : list()) {
        const Button* b = c.object->GetComponent<Button>();
        if (!focus_ && b && b->role == role && Focusable(*c.object))
          focus_ = engine::Ref<engine::GameObject>(c.object);
      }
    }
    const Control* first = nullptr;
    for (const Control& c : list()) {
      if (focus_ || !Focusable(*c.object)) continue;
      if (!first || c.rect.max.y > first->rect.max.y + 1 ||
          (std::abs(c.rect.max.y - first->rect.max.y) <= 1 && c.rect.min.x < first->rect.min.x))
        first = &c;
    }
    if (first) focus_ = engine::Ref<engine::GameObject>(first->object);
  }

  if (back || pause) {
    // Escape presses the back button where there is one, else the pause button.
    // Of two back buttons in reach, the later built belongs to the inner screen.
    for (auto c = list().rbegin(); c != list().rend(); ++c) {
      Button* b = c->object->GetComponent<Button>();
      if (b && back && b->role == ButtonRole::Back && b->Press()) return;
    }
    for (const Control& c : list()) {
      Button* b = c.object->GetComponent<Button>();
      if (b && pause && b->role == ButtonRole::Pause && b->Press()) return;
    }
  }
  engine::GameObject* target = focus_.get();
  if (!target) return;
  if (Slider* s = target->GetComponent<Slider>(); s && step.x != 0) {
    const float range = s->maxValue - s->minValue;
    s->SetValue(s->value + step.x * std::max(range * kSliderStep, s->wholeNumbers ? 1.0f : 0.0f));
  } else if (step.x != 0 || step.y != 0) {
    Move(list(), step.x != 0 ? Vec2(step.x, 0) : Vec2(0, step.y));
  }
  if (press) {
    if (Button* b = target->GetComponent<Button>()) b->Press();
  }
}

}  // namespace ui

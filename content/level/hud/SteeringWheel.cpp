#include "content/level/hud/SteeringWheel.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

#include "platform/ui/HitTest.h"
#include "platform/ui/Layout.h"
#include "platform/ui/UiRect.h"
#include "platform/vehicle/VehicleController.h"

namespace content::level::hud {
namespace {

constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;
// The spokes of a straight wheel, in screen degrees counter-clockwise from the right: one to
// each side and one down, as on a truck's wheel.
constexpr float kSpokeAngles[SteeringWheel::kSpokes] = {0.0f, 180.0f, 270.0f};
// Where the dots run, and the marker sits, as fractions of the wheel's side from its centre.
constexpr float kHubRadius = 0.13f, kRimRadius = 0.36f, kMarkerRadius = 0.43f;
// A finger this close to the centre has no clear angle; it holds the wheel without turning it.
constexpr float kDeadCentre = 0.12f;
// Degrees a second the drawn wheel turns towards the steering of the keys or the pad.
constexpr float kShownRate = 720.0f;

vehicle::VehicleController& ControllerOf(engine::GameObject& truck) {
  auto* c = truck.GetComponent<vehicle::VehicleController>();
  if (!c)
    throw std::runtime_error("SteeringWheel: the truck " + truck.name +
                             " has no VehicleController");
  return *c;
}

void Move(engine::GameObject& g, float side, float radius, float screenDegrees) {
  const float a = screenDegrees / kDegrees;
  g.GetComponent<ui::UiRect>()->anchoredPosition = {side * radius * std::cos(a),
                                                    side * radius * std::sin(a)};
}

}  // namespace

const engine::Touch* SteeringWheel::Finger() const {
  for (const engine::Touch& t : gameObject().engine().input().touches)
    if (t.fingerId == finger_) return &t;
  return nullptr;
}

float SteeringWheel::Reach(engine::Vec2 p) const {
  const engine::InputState& in = gameObject().engine().input();
  const ui::Rect r = ui::ScreenRect(gameObject(), in.screenWidth, in.screenHeight);
  return glm::distance(p, r.center()) / std::max(1.0f, r.width());
}

float SteeringWheel::AngleAt(engine::Vec2 p) const {
  const engine::InputState& in = gameObject().engine().input();
  const ui::Rect r = ui::ScreenRect(gameObject(), in.screenWidth, in.screenHeight);
  const engine::Vec2 d = p - r.center();
  return std::atan2(d.y, d.x) * kDegrees;
}

void SteeringWheel::Update() {
  engine::Engine& e = gameObject().engine();
  const engine::InputState& in = e.input();
  engine::GameObject* truck = manager->Car.get();
  if (held() && heldTruck_.get() != truck) Release();
  if (!held()) {
    for (const engine::Touch& t : in.touches) {
      if (t.phase != engine::TouchPhase::Began) continue;
      engine::GameObject* hit = ui::HitTest(e, t.position, in.screenWidth, in.screenHeight);
      if (!hit || !hit->transform().IsChildOf(transform()) || !truck) continue;
      finger_ = t.fingerId;
      lastAngle_ = AngleAt(t.position);
      turned_ = ControllerOf(*truck).input().wheelAngle();
      if (t.fingerId == engine::Touch::kMouse && Reach(t.position) < kDeadCentre) turned_ = 0;
      heldTruck_ = truck;
      break;
    }
  }
  if (held()) {
    const engine::Touch* t = Finger();
    if (!t || t->phase == engine::TouchPhase::Ended || t->phase == engine::TouchPhase::Canceled) {
      Release(!t || t->fingerId != engine::Touch::kMouse);
    } else {
      if (Reach(t->position) >= kDeadCentre) {
        const float angle = AngleAt(t->position);
        // The shorter way round from the last angle; turning clockwise steers right.
        float step = std::remainder(angle - lastAngle_, 360.0f);
        turned_ = std::clamp(turned_ - step, -vehicle::DriveInput::kWheelFullLock,
                             vehicle::DriveInput::kWheelFullLock);
        lastAngle_ = angle;
      }
      ControllerOf(*truck).DragSteeringWheel(turned_);
    }
  }
  // The wheel shows the steering the truck is given, whichever device gives it:
  // the finger's angle while held, else the command eased to its turn.
  const float target =
      held()  ? turned_
      : truck ? ControllerOf(*truck).command().steer * vehicle::DriveInput::kWheelFullLock
              : 0.0f;
  const float step = kShownRate * static_cast<float>(e.deltaTime());
  shownAngle = held() ? target : shownAngle + std::clamp(target - shownAngle, -step, step);
  Place(shownAngle);
}

void SteeringWheel::Place(float wheelDegrees) {
  const float side = gameObject().GetComponent<ui::UiRect>()->sizeDelta.x;
  for (int s = 0; s < kSpokes; ++s) {
    for (int d = 0; d < kDotsPerSpoke; ++d) {
      const std::size_t i = static_cast<std::size_t>(s * kDotsPerSpoke + d);
      if (i >= spokes.size() || !spokes[i]) continue;
      const float radius =
          kHubRadius + (kRimRadius - kHubRadius) * d / static_cast<float>(kDotsPerSpoke - 1);
      Move(*spokes[i], side, radius, kSpokeAngles[s] - wheelDegrees);
    }
  }
  Move(*marker, side, kMarkerRadius, 90.0f - wheelDegrees);
}

void SteeringWheel::Release(bool springBack) {
  if (heldTruck_) {
    if (springBack) {
      ControllerOf(*heldTruck_).ReleaseSteeringWheel();
    } else {
      ControllerOf(*heldTruck_).DragSteeringWheel(turned_);  // held at its angle
    }
  }
  finger_ = -1;
  heldTruck_ = nullptr;
}

void SteeringWheel::OnDisable() {
  if (held()) {
    Release();
  } else if (manager && manager->Car) {
    // A wheel the mouse left turned springs back under a panel, so the drive resumes straight.
    if (auto* c = manager->Car->GetComponent<vehicle::VehicleController>()) c->ReleaseSteeringWheel();
  }
}

}  // namespace content::level::hud

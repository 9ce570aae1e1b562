#include "content/level/hud/HoldControl.h"

#include <stdexcept>
#include <string>

#include "content/level/hud/HudStyle.h"
#include "platform/ui/HitTest.h"
#include "platform/ui/Image.h"
#include "platform/vehicle/VehicleController.h"

namespace content::level::hud {
namespace {

using VC = vehicle::VehicleController;
// The controller's on-screen input of each control, in Control order.
constexpr void (*kPress[HoldControl::kControls])(VC&, int) = {
    [](VC& c, int down) { c.PressGas(down); },       [](VC& c, int down) { c.PressBrake(down); },
    [](VC& c, int down) { c.PressLeft(down); },      [](VC& c, int down) { c.PressRight(down); },
    [](VC& c, int down) { c.PressHandBrake(down); },
};

// Whether the truck is given the control's input by any device, in Control order.
constexpr float kShownFrom = 0.05f;
constexpr bool (*kDriven[HoldControl::kControls])(const vehicle::DriveCommand&) = {
    [](const vehicle::DriveCommand& c) { return c.throttle > kShownFrom; },
    [](const vehicle::DriveCommand& c) { return c.brake > kShownFrom; },
    [](const vehicle::DriveCommand& c) { return c.steer < -kShownFrom; },
    [](const vehicle::DriveCommand& c) { return c.steer > kShownFrom; },
    [](const vehicle::DriveCommand& c) { return c.handBrake; },
};

}  // namespace

void HoldControl::Awake() {
  if (control < 0 || control >= kControls) {
    throw std::invalid_argument("HoldControl on " + gameObject().name + ": control " +
                                std::to_string(control) + " is none of the five");
  }
  if (auto* image = gameObject().GetComponent<ui::Image>()) rest_ = image->color;
}

bool HoldControl::Touched() const {
  engine::Engine& e = gameObject().engine();
  const engine::InputState& in = e.input();
  for (const engine::Touch& t : in.touches) {
    if (t.phase == engine::TouchPhase::Ended || t.phase == engine::TouchPhase::Canceled) continue;
    engine::GameObject* hit = ui::HitTest(e, t.position, in.screenWidth, in.screenHeight);
    if (hit && hit->transform().IsChildOf(transform())) return true;
  }
  return false;
}

void HoldControl::Apply(engine::GameObject* truck, bool down) {
  if (!truck) return;
  auto* controller = truck->GetComponent<vehicle::VehicleController>();
  if (!controller) {
    std::string what = "HoldControl on " + gameObject().name;
    what += ": the truck " + truck->name + " has no VehicleController";
    throw std::runtime_error(what);
  }
  kPress[control](*controller, down ? 1 : 0);
}

void HoldControl::Update() {
  engine::GameObject* truck = manager->Car.get();
  const bool down = Touched();
  // A truck swapped under a held control lets the old one go.
  if (held_ && heldTruck_.get() != truck) Apply(heldTruck_.get(), false);
  if (down != held_ || heldTruck_.get() != truck) Apply(truck, down);
  held_ = down;
  heldTruck_ = truck;
  // It looks pressed while the truck is given its input, by a finger or any other device.
  const auto* controller = truck ? truck->GetComponent<vehicle::VehicleController>() : nullptr;
  shownPressed = down || (controller && kDriven[control](controller->command()));
  if (auto* image = gameObject().GetComponent<ui::Image>()) {
    image->color = shownPressed
                       ? render::Color{rest_.r * (1 - kHeldShade), rest_.g * (1 - kHeldShade),
                                       rest_.b * (1 - kHeldShade), rest_.a}
                       : rest_;
  }
}

void HoldControl::OnDisable() {
  // A control hidden while held (a panel, a steering-mode change) lets go.
  if (held_) Apply(heldTruck_.get(), false);
  held_ = shownPressed = false;
  if (auto* image = gameObject().GetComponent<ui::Image>()) image->color = rest_;
}

}  // namespace content::level::hud

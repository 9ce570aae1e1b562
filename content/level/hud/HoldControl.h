#pragma once
#include "game/level/gamemanag.h"
#include "platform/engine/Engine.h"
#include "platform/render/Color.h"

namespace content::level::hud {

// An on-screen control held down by a finger: a pedal, a steering arrow or the hand brake. While
// a touch that the UI's hit test gives to this control is down, the active truck's controller
// holds the control's input; a panel shown over it takes the touch instead. Its image darkens
// while it is held, and while any other device gives the truck the same input.
class HoldControl : public engine::Component {
  ENGINE_COMPONENT(HoldControl)
 public:
  enum Control { Gas, Brake, Left, Right, HandBrake, kControls };

  engine::Ref<game::gamemanag> manager;  // its Car is the truck driven
  int control = Gas;
  // Drawn pressed: held, or the truck is given this input by the keys, the pad or tilt.
  bool shownPressed = false;
  ENGINE_FIELDS(manager, control, shownPressed)

  bool held() const { return held_; }

  void Awake() override;
  void Update() override;
  void OnDisable() override;

 private:
  bool Touched() const;
  void Apply(engine::GameObject* truck, bool down);

  bool held_ = false;
  engine::Ref<engine::GameObject> heldTruck_;
  render::Color rest_;
};

}  // namespace content::level::hud

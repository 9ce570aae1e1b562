#pragma once
#include <vector>

#include "game/level/gamemanag.h"
#include "platform/engine/Engine.h"

namespace content::level::hud {

// The on-screen steering wheel: a finger that goes down on it turns it by dragging around its
// centre, as a real wheel turns, and the active truck's controller steers by the angle; let go,
// the controller springs it back. The mouse, a single pointer that must leave the wheel to press
// a pedal, leaves it where it turned it instead; a click on the hub centres it. The rim's marker and the spokes, drawn as rows of dots, turn
// with the steering the truck is given, by the wheel, the keys, the pad or tilt. The object is
// pinned at a fixed side (UiRect::Pin).
class SteeringWheel : public engine::Component {
  ENGINE_COMPONENT(SteeringWheel)
 public:
  static constexpr int kSpokes = 3;
  static constexpr int kDotsPerSpoke = 10;

  engine::Ref<game::gamemanag> manager;  // its Car is the truck driven
  // The spokes' dots, spoke by spoke from the hub outwards, kDotsPerSpoke each.
  std::vector<engine::Ref<engine::GameObject>> spokes;
  engine::Ref<engine::GameObject> marker;  // the grip mark at the top of the rim
  float shownAngle = 0;                    // the wheel degrees drawn, right positive
  ENGINE_FIELDS(manager, spokes, marker, shownAngle)

  bool held() const { return finger_ >= 0; }

  void Update() override;
  void OnDisable() override;

 private:
  const engine::Touch* Finger() const;
  float AngleAt(engine::Vec2 p) const;
  float Reach(engine::Vec2 p) const;  // from the centre, in the wheel's widths
  void Place(float wheelDegrees);
  void Release(bool springBack = true);

  int finger_ = -1;
  float lastAngle_ = 0;  // screen degrees of the finger about the centre, counter-clockwise
  float turned_ = 0;     // wheel degrees, right positive
  engine::Ref<engine::GameObject> heldTruck_;
};

}  // namespace content::level::hud

#pragma once
#include "platform/engine/Engine.h"

namespace game {

// Turns its camera around a target by touch dragging, at a fixed distance, with the vertical
// angle limited. It places the camera after every other object's per-frame step.
class OrbitCam : public engine::Component {
  ENGINE_COMPONENT(OrbitCam)
 public:
  engine::Ref<engine::Transform> target;
  float distance = 10.0f;
  float xSpeed = 250.0f;  // horizontal drag gain
  float ySpeed = 120.0f;  // vertical drag gain
  float yMinLimit = -20.0f;
  float yMaxLimit = 80.0f;
  float x = 0.0f;  // degrees about the vertical axis; never wrapped or limited
  float y = 0.0f;  // pitch, degrees
  ENGINE_FIELDS(target, distance, xSpeed, ySpeed, yMinLimit, yMaxLimit, x, y)

  // Brings angle within one turn of zero (once each way), then limits it to [min, max].
  static float ClampAngle(float angle, float min, float max);

  void Start() override;
  void LateUpdate() override;
};

}  // namespace game

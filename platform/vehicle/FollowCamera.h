#pragma once
#include "CameraShake.h"
#include "platform/engine/Component.h"
#include "platform/engine/Input.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

namespace vehicle {

// Follows its target from behind: `distance` back along the target's heading,
// `height` above it, looking at the point `heightOffset` above the target. The
// heading and height catch up smoothly in LateUpdate; the camera is pulled in
// front of anything solid between it and the target (so it never looks through
// the terrain) and kept above the ground. The mouse wheel and a two-finger
// pinch zoom between minDistance and maxDistance. Bumps and crashes shake it
// (CameraShake), unless the player has switched that off.
class FollowCamera final : public engine::Component {
  ENGINE_COMPONENT(FollowCamera)
 public:
  engine::Ref<engine::Transform> target;
  float distance = 10.0f;
  float height = 5.0f;
  float heightOffset = 0.0f;
  float heightDamping = 2.0f;    // how fast the height catches up, per second
  float rotationDamping = 3.0f;  // how fast the heading catches up, per second
  float minDistance = 4.0f;
  float maxDistance = 30.0f;
  float zoomStep = 1.0f;   // metres per notch of the mouse wheel
  float clearance = 0.4f;  // kept between the camera and what it would pass through
  // The player's share of the distance and the height (the camera settings).
  static inline float distanceScale = 1.0f;
  static inline float heightScale = 1.0f;

  // Goes straight to the wanted place (a new target, a level start).
  void Snap();
  void LateUpdate() override;

  ENGINE_FIELDS(target, distance, height, heightOffset, heightDamping, rotationDamping, minDistance,
                maxDistance, zoomStep, clearance)

 private:
  void Zoom(const engine::InputState& in);
  bool placed_ = false;
  engine::Ref<engine::Transform> followed_;  // the target the smoothing started from
  float yaw_ = 0.0f;
  float currentHeight_ = 0.0f;
  CameraShake shake_;
};

}  // namespace vehicle

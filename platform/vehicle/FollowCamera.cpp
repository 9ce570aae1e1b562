/*
 * With a target set, LateUpdate applies zoom, eases heading and height towards their wanted
 * values, then corrects the place twice: pulled in front of what the ray from the look point hits,
 * then lifted above the ground. placed_ chooses between easing and jumping, and both Snap and a
 * change of target clear it. Shake is added last, so it never feeds back into the smoothed yaw_
 * and currentHeight_.
 */
#include "FollowCamera.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

namespace vehicle {
namespace {

using engine::Vec3;

constexpr float kDegrees = 57.29578f;

float Yaw(const Vec3& forward) {
  return std::atan2(forward.x, forward.z) * kDegrees;
}

// From a towards b along the shorter way round, by the share t.
float LerpAngle(float a, float b, float t) {
  // remainder brings the difference into -180 to 180, so going from 350 to 10 is a step of +20,
  // not -340. The result is not wrapped; sin, cos and the next remainder accept that.
  const float d = std::remainder(b - a, 360.0f);
  return a + d * std::clamp(t, 0.0f, 1.0f);
}

}  // namespace

void FollowCamera::Snap() {
  placed_ = false;
}

void FollowCamera::Zoom(const engine::InputState& in) {
  float wanted = distance;
  if (in.mouseWheel != 0 && std::isfinite(in.mouseWheel)) wanted -= in.mouseWheel * zoomStep;
  if (in.touches.size() == 2 && in.touches[0].phase == engine::TouchPhase::Moved &&
      in.touches[1].phase == engine::TouchPhase::Moved) {
    const auto& a = in.touches[0];
    const auto& b = in.touches[1];
    const float before =
        glm::length((a.position - a.deltaPosition) - (b.position - b.deltaPosition));
    const float now = glm::length(a.position - b.position);
    // Fingers going from 100 to 200 apart halve the distance. Gaps of 1 or less are skipped, as
    // the ratio would blow up there.
    if (before > 1.0f && now > 1.0f) wanted *= before / now;  // fingers apart: closer
  }
  if (wanted != distance) distance = std::clamp(wanted, minDistance, maxDistance);
}

void FollowCamera::LateUpdate() {
  engine::Transform* t = target.get();
  if (!t) return;
  engine::Engine& e = gameObject().engine();
  Zoom(e.input());
  if (followed_.get() != t) placed_ = false;
  followed_ = t;

  const Vec3 at = t->position();
  const float wantedYaw = Yaw(t->forward());
  const float wantedHeight = at.y + height * heightScale;
  const float dt = static_cast<float>(e.deltaTime());
  if (!placed_) {
    yaw_ = wantedYaw;
    currentHeight_ = wantedHeight;
    placed_ = true;
  } else {
    yaw_ = LerpAngle(yaw_, wantedYaw, rotationDamping * dt);
    currentHeight_ += (wantedHeight - currentHeight_) * std::clamp(heightDamping * dt, 0.0f, 1.0f);
  }
  const Vec3 behind(-std::sin(yaw_ / kDegrees), 0.0f, -std::cos(yaw_ / kDegrees));
  Vec3 place = at + behind * (distance * distanceScale);
  place.y = currentHeight_;
  const Vec3 look = at + Vec3(0.0f, heightOffset, 0.0f);

  // Nothing solid between the target and the camera...
  const Vec3 toCamera = place - look;
  const float reach = glm::length(toCamera);
  physics::RaycastHit hit;
  // The ray runs clearance past the camera's place, so a wall just behind it counts too: a hit at
  // 6 m puts the camera 5.6 m from the look point.
  if (reach > 1e-3f &&
      physics::Physics::Raycast(look, toCamera, reach + clearance, &hit, false, t)) {
    place = look + toCamera / reach * std::max(hit.distance - clearance, 0.0f);
  }
  // ...and the ground not above the camera.
  const Vec3 up(0.0f, 1.0f, 0.0f);
  const float probe = 2.0f;
  // Starting 2 m up finds ground that has already risen above the camera by less than that.
  if (physics::Physics::Raycast(place + up * probe, -up, probe + clearance, &hit, false, t)) {
    place.y = std::max(place.y, hit.point.y + clearance);
  }
  const auto* body = t->gameObject().GetComponent<physics::Rigidbody>();
  if (body && body->isKinematic) shake_.Reset();
  const Vec3 shake =
      body && !body->isKinematic ? shake_.Follow(at, body->velocity, dt) : Vec3(0.0f);
  transform().SetPosition(place + shake);
  transform().LookAt(look + shake * 0.5f);
}

}  // namespace vehicle

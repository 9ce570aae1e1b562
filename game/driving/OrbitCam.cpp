#include "game/driving/OrbitCam.h"

#include "platform/ui/HitTest.h"

namespace game {

namespace {
// A fixed gain per pixel of drag: the frame time is not used, so the turn is the same at any rate.
constexpr float kDragGain = 0.02f;
}  // namespace

float OrbitCam::ClampAngle(float angle, float min, float max) {
  if (angle < -360.0f) angle += 360.0f;
  if (angle > 360.0f) angle -= 360.0f;
  if (angle < min) return min;
  if (angle > max) return max;
  return angle;
}

void OrbitCam::Start() {
  const engine::Vec3 angles = transform().eulerAngles();
  x = angles.y;
  y = angles.x;
}

void OrbitCam::LateUpdate() {
  if (!target) return;
  const int touches = engine::Input::touchCount();
  if (touches > 0 && engine::Input::GetTouch(0).phase == engine::TouchPhase::Moved) {
    // The first finger's drag, applied once for every finger off the controls.
    const engine::Vec2 d = engine::Input::GetTouch(0).deltaPosition;
    for (int t = 0; t < touches; ++t) {
      if (ui::IsPointerOverControl(engine::Input::GetTouch(t).fingerId)) continue;
      x += xSpeed * d.x * kDragGain;
      y -= ySpeed * d.y * kDragGain;
    }
  }
  y = ClampAngle(y, yMinLimit, yMaxLimit);
  const engine::Quat rotation = engine::QuatFromEuler({y, x, 0.0f});
  const engine::Vec3 position = rotation * engine::Vec3(0.0f, 0.0f, -distance) + target->position();
  transform().SetRotation(rotation);
  transform().SetPosition(position);
}

}  // namespace game

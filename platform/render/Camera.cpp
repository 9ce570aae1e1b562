/*
 * Picks the camera to show and builds its view and projection matrices.
 */
#include "platform/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/Engine.h"

namespace render {

Camera* Camera::Active() {
  return Active(engine::Engine::Current());
}

Camera* Camera::Active(const engine::Engine& e) {
  Camera* best = nullptr;
  for (Camera* c : e.FindObjectsOfType<Camera>()) {
    // The strict comparison keeps the earlier camera when depths are equal.
    if (c->enabled() && (!best || c->depth > best->depth)) best = c;
  }
  return best;
}

engine::Mat4 Camera::ViewMatrix() const {
  // Only position and rotation go in, so the object's scale does not distort the view.
  const engine::Mat4 pose = glm::translate(engine::Mat4(1.0f), transform().position()) *
                            glm::mat4_cast(transform().rotation());
  // A point 5 units ahead is at z = 5 in camera space and becomes -5 after the mirror.
  return glm::scale(engine::Mat4(1.0f), {1.0f, 1.0f, -1.0f}) * glm::inverse(pose);
}

engine::Mat4 Camera::ProjectionMatrix(float aspect) const {
  return glm::perspective(glm::radians(fieldOfView), aspect, nearClipPlane, farClipPlane);
}

}  // namespace render

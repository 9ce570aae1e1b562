#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/render/Color.h"

namespace engine {
class Engine;
}

namespace render {

enum class CameraClear { Skybox, SolidColor, DepthOnly };

// A view into the scene along its object's forward (+Z) axis.
class Camera : public engine::Component {
  ENGINE_COMPONENT(Camera)

 public:
  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  // Of several live cameras the one with the highest depth is shown.
  float depth = 0.0f;
  CameraClear clearFlags = CameraClear::Skybox;
  Color backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};

  // The enabled camera on an active object with the highest depth (the first in
  // scene order among equals), or nullptr.
  static Camera* Active();
  static Camera* Active(const engine::Engine& e);

  // Whether something in this process draws the cameras' views (the window sets it); headless
  // runs leave it false, so that effects that only change what is seen can skip their work.
  static bool& Viewed() {
    static bool viewed = false;
    return viewed;
  }

  // World to view for OpenGL: the view looks down -Z, so Z is mirrored and a
  // triangle that is counter-clockwise by Mesh's rule shows clockwise on screen.
  engine::Mat4 ViewMatrix() const;
  engine::Mat4 ProjectionMatrix(float aspect) const;

  ENGINE_FIELDS(fieldOfView, nearClipPlane, farClipPlane, depth)
};

}  // namespace render

#pragma once
#include <array>

#include "platform/engine/Engine.h"
#include "platform/render/RenderSettings.h"
#include "platform/window/GlProgram.h"
#include "platform/window/ShaderSources.h"

namespace window {

// What lights a frame: the live lights (the brightest few of each kind), the
// ambient light and the fog, read from the scene once per frame and handed to
// every lit program.
struct SceneLighting {
  int directionalCount = 0;
  std::array<engine::Vec3, shaders::kMaxDirectionalLights> directions{};  // the way light travels
  std::array<engine::Vec3, shaders::kMaxDirectionalLights> directionalColors{};
  int pointCount = 0;
  std::array<engine::Vec4, shaders::kMaxPointLights> points{};  // position and range
  std::array<engine::Vec3, shaders::kMaxPointLights> pointColors{};
  engine::Vec3 ambient{0.0f};
  int fogMode = 0;  // 0 none, 1 linear, 2 exponential, 3 exponential squared
  engine::Vec3 fogColor{0.0f};
  engine::Vec3 fogParams{0.0f};  // density, start, end
  engine::Vec3 cameraPosition{0.0f};
  // For the fog's distance of a pixel: 2 / the viewport's width and height, and the tangents of
  // half the view across and up.
  engine::Vec4 pixelRay{0.0f};

  static SceneLighting Gather(const engine::Engine& e, const render::RenderSettings& settings,
                              const engine::Vec3& cameraPosition);
  void Apply(GlProgram& program) const;
  // How much of a surface this far from the camera shows through the fog: 1
  // clear, 0 hidden (the shaders' FogFactor).
  float Visibility(float distance) const;
  // The main sun (the brightest directional light), or a default one overhead.
  engine::Vec3 SunDirection() const;
  engine::Vec3 SunColor() const;
};

}  // namespace window

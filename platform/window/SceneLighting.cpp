/*
 * Takes a snapshot of the scene's lights, ambient light and fog, and hands it to shader programs
 * as uniforms. Gather fills a fresh value, Apply uploads it, and Visibility and the sun getters
 * answer from the same fields on the CPU. Gather leaves pixelRay at zero, so the caller must set
 * it before Apply.
 */
#include "platform/window/SceneLighting.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/render/Light.h"

namespace window {
namespace {

engine::Vec3 Rgb(const render::Color& c) {
  return {c.r, c.g, c.b};
}
float Brightness(const render::Light& l) {
  return l.intensity * (l.color.r + l.color.g + l.color.b);
}

}  // namespace

SceneLighting SceneLighting::Gather(const engine::Engine& e, const render::RenderSettings& rs,
                                    const engine::Vec3& cameraPosition) {
  SceneLighting s;
  s.cameraPosition = cameraPosition;
  std::vector<render::Light*> lights;
  for (render::Light* l : e.FindObjectsOfType<render::Light>())
    if (l->enabled() && l->intensity > 0) lights.push_back(l);
  // Brightest first, so the lights beyond the shader's limits are the dim ones. The stable sort
  // keeps equally bright lights in the order they were found, and directions[0] ends up as the
  // main sun.
  std::stable_sort(lights.begin(), lights.end(),
                   [](const render::Light* a, const render::Light* b) {
                     return Brightness(*a) > Brightness(*b);
                   });
  for (const render::Light* l : lights) {
    const engine::Vec3 color = Rgb(l->color) * l->intensity;
    if (l->type == render::LightType::Directional &&
        s.directionalCount < shaders::kMaxDirectionalLights) {
      s.directions[s.directionalCount] = glm::normalize(l->transform().forward());
      s.directionalColors[s.directionalCount++] = color;
    } else if (l->type == render::LightType::Point && s.pointCount < shaders::kMaxPointLights) {
      // The floor keeps the range in w above zero.
      s.points[s.pointCount] = engine::Vec4(l->transform().position(), std::max(l->range, 0.01f));
      s.pointColors[s.pointCount++] = color;
    }
  }
  s.ambient = Rgb(rs.ambientLight) * rs.ambientIntensity;
  if (rs.fog) {
    static constexpr int kModes[] = {1, 2, 3};  // by render::FogMode
    s.fogMode = kModes[static_cast<int>(rs.fogMode)];
    s.fogColor = Rgb(rs.fogColor);
    s.fogParams = {rs.fogDensity, rs.fogStartDistance, rs.fogEndDistance};
  }
  return s;
}

void SceneLighting::Apply(GlProgram& p) const {
  p.Set("uCameraPos", cameraPosition);
  p.Set("uAmbient", ambient);
  // The full arrays go up whatever the counts; unused slots hold zero, which overwrites lights
  // left from an earlier Apply.
  p.SetArray("uLightDir", directions.data(), shaders::kMaxDirectionalLights);
  p.SetArray("uLightColor", directionalColors.data(), shaders::kMaxDirectionalLights);
  p.SetArray("uPointPos", points.data(), shaders::kMaxPointLights);
  p.SetArray("uPointColor", pointColors.data(), shaders::kMaxPointLights);
  p.Set("uFogMode", fogMode);
  p.Set("uFogColor", fogColor);
  p.Set("uFogParams", fogParams);
  p.Set("uPixelRay", pixelRay);
}

// Linear fog from 10 to 110 gives (110 - 60) / 100 = 0.5 at distance 60. With density 0.01,
// distance 200 gives exp(-2), about 0.14, in mode 2 and exp(-4), about 0.02, in mode 3. The 1e-4
// floor avoids a division by zero when start and end are equal.
float SceneLighting::Visibility(float distance) const {
  switch (fogMode) {
    case 1:
      return std::clamp((fogParams.z - distance) / std::max(fogParams.z - fogParams.y, 1e-4f), 0.0f,
                        1.0f);
    case 2:
      return std::exp(-fogParams.x * distance);
    case 3: {
      const float k = fogParams.x * distance;
      return std::exp(-k * k);
    }
    default:
      return 1.0f;
  }
}

// The stored direction is the way light travels, so it is negated to point towards the sun.
engine::Vec3 SceneLighting::SunDirection() const {
  return directionalCount > 0 ? -directions[0] : glm::normalize(engine::Vec3(0.3f, 0.8f, 0.4f));
}

// Black without a directional light, even though SunDirection still returns a usable direction.
engine::Vec3 SceneLighting::SunColor() const {
  return directionalCount > 0 ? directionalColors[0] : engine::Vec3(0.0f);
}

}  // namespace window

/*
 * Paints the sky with a single draw call that reads no vertex attributes. ColorsOf turns the
 * material and the fog settings into three gradient colours, and Draw passes them to the shader
 * with the sun and the inverse view-projection matrix. Draw sets its own depth state and leaves
 * depth writes on and the test at GL_LESS.
 */
#include "platform/window/SkyDrawer.h"

#include <glm/gtc/matrix_inverse.hpp>

#include "platform/window/ShaderSources.h"

namespace window {
namespace {

constexpr engine::Vec3 kZenith{0.24f, 0.46f, 0.82f};
constexpr engine::Vec3 kHorizon{0.72f, 0.83f, 0.94f};
constexpr engine::Vec3 kGround{0.42f, 0.45f, 0.44f};

engine::Vec3 Rgb(const render::Color& c) {
  return {c.r, c.g, c.b};
}

}  // namespace

SkyDrawer::SkyDrawer() : program_("sky", shaders::kSkyVertex, shaders::kSkyFragment) {
  glGenVertexArrays(1, &vao_);
}

SkyDrawer::~SkyDrawer() {
  glDeleteVertexArrays(1, &vao_);
}

SkyDrawer::Colors SkyDrawer::ColorsOf(const render::Material& sky,
                                      const render::RenderSettings& rs) {
  // The factor 2 makes 0.5 neutral: a tint of 0.5 becomes 1, while a tint of 1 doubles the
  // brightness.
  const engine::Vec3 tint =
      sky.HasProperty("_Tint") ? Rgb(sky.GetColor("_Tint")) * 2.0f : engine::Vec3(1.0f);
  const float exposure = sky.HasProperty("_Exposure") ? sky.GetFloat("_Exposure") : 1.0f;
  const engine::Vec3 k = Rgb(sky.color) * tint * exposure;
  Colors c{kZenith * k, kHorizon * k, kGround * k};
  if (rs.fog) {
    const engine::Vec3 fog = Rgb(rs.fogColor);
    c.horizon = glm::mix(c.horizon, fog, 0.8f);
    c.ground = fog;
  }
  return c;
}

void SkyDrawer::Draw(const render::Material& sky, const render::RenderSettings& rs,
                     const engine::Mat4& viewProj, const SceneLighting& lighting) {
  const Colors c = ColorsOf(sky, rs);
  program_.Use();
  program_.Set("uInverseViewProj", glm::inverse(viewProj));
  program_.Set("uCameraPos", lighting.cameraPosition);
  program_.Set("uZenith", c.zenith);
  program_.Set("uHorizon", c.horizon);
  program_.Set("uGround", c.ground);
  program_.Set("uSunDir", lighting.SunDirection());
  // The fog veils the sun as it veils the land.
  program_.Set("uSunColor", lighting.SunColor() * (rs.fog ? 0.3f : 1.0f));
  glDepthMask(GL_FALSE);
  // Depth on the far plane equals a depth buffer cleared to 1, so GL_LESS would reject the sky
  // there.
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(vao_);
  glDrawArrays(GL_TRIANGLES, 0, shaders::kSkyVertices);
  glDepthMask(GL_TRUE);
  glDepthFunc(GL_LESS);
}

}  // namespace window

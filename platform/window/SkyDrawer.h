#pragma once
#include <epoxy/gl.h>

#include "platform/render/Material.h"
#include "platform/render/RenderSettings.h"
#include "platform/window/GlProgram.h"
#include "platform/window/SceneLighting.h"

namespace window {

// The sky behind everything: a day gradient coloured by the sky material (its
// colour, "_Tint" and "_Exposure", as a skybox tint does: grey leaves it as it
// is), meeting the fog colour at the horizon when fog is on, with the sun.
class SkyDrawer {
 public:
  struct Colors {
    engine::Vec3 zenith, horizon, ground;
  };

  SkyDrawer();
  ~SkyDrawer();
  SkyDrawer(const SkyDrawer&) = delete;
  SkyDrawer& operator=(const SkyDrawer&) = delete;

  static Colors ColorsOf(const render::Material& sky, const render::RenderSettings& settings);
  // Draws on the far plane, so it fills only what the scene left empty.
  void Draw(const render::Material& sky, const render::RenderSettings& settings,
            const engine::Mat4& viewProj, const SceneLighting& lighting);

 private:
  GlProgram program_;
  GLuint vao_ = 0;
};

}  // namespace window

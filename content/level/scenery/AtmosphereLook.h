#pragma once
// Keeps the scene's air in step with the sky the level director chose and the weather it
// switched on: each frame the fog, the colour of the shade and the colour and angle of the two
// directional lights follow the sky material's own look, thickened by snow, rain or a dust
// storm. The presets' intensities are left as they set them.
#include "platform/engine/Engine.h"
#include "platform/render/Color.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"

namespace content::scenery {

class AtmosphereLook : public engine::Component {
  ENGINE_COMPONENT(AtmosphereLook)
 public:
  engine::Ref<render::Light> sun;                    // the director's dirLight
  engine::Ref<render::Light> fill;                   // the director's DirLightCity
  engine::Ref<engine::GameObject> snow, rain, dust;  // the weather the presets switch on
  ENGINE_FIELDS(sun, fill, snow, rain, dust)

  struct Weather {
    bool snow = false, rain = false, dust = false;
  };
  struct Look {
    render::Color fog, shade, sun, fill;
    float fogDensity = 0;
    float sunElevation = 45, sunHeading = 0;  // degrees
  };
  // The air under sky in that weather.
  static Look Of(const render::Material& sky, Weather weather);

  void LateUpdate() override;
};

}  // namespace content::scenery

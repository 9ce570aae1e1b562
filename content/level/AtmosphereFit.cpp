#include "content/level/AtmosphereFit.h"

#include "game/driving/AtmoXfade.h"
#include "platform/render/RenderSettings.h"

namespace content::level {
namespace {

render::Color Dim(const render::Color& c, float share) {
  return {c.r * share, c.g * share, c.b * share, c.a};
}

}  // namespace

void AtmosphereFit::Start() {
  auto* fade = gameObject().GetComponent<game::AtmoXfade>();
  if (!fade || !sun) return;
  const render::RenderSettings& scene = render::RenderSettings::Current();
  fade->dirLight = sun;
  fade->skyMat = scene.skybox ? scene.skybox : fallbackSky;
  fade->skyBright = fade->skyMat && fade->skyMat->HasProperty(game::AtmoXfade::kTint)
                        ? fade->skyMat->GetColor(game::AtmoXfade::kTint)
                        : render::Color::white;
  fade->skyDark = Dim(fade->skyBright, darkShare);
  // The scenery's air keeps the sun's colour and the fog in step with the sky every frame; the
  // zone fades the sky tint and the sun's strength.
  fade->lightBright = fade->lightDark = sun->color;
  fade->maxLightIntensity = sun->intensity;
  fade->minLightIntensity = sun->intensity * darkShare;
  fade->useRenderFog = false;
}

}  // namespace content::level

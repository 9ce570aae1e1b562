/*
 * Fills the cross-fade on the same object once, at the start: the bright end copies the scene's
 * current sky tint, sun and fog colour, and the dark end is those scaled by darkShare. The scene
 * must therefore have its look before this runs.
 */
#include "content/level/AtmosphereLook.h"

#include "game/driving/AtmoXfade.h"
#include "platform/render/RenderSettings.h"

namespace content::level {
namespace {

render::Color Dim(const render::Color& c, float share) {
  return {c.r * share, c.g * share, c.b * share, c.a};
}

}  // namespace

void AtmosphereLook::Start() {
  auto* fade = gameObject().GetComponent<game::AtmoXfade>();
  if (!fade || !sun) return;
  const render::RenderSettings& scene = render::RenderSettings::Current();
  fade->dirLight = sun;
  fade->skyMat = scene.skybox ? scene.skybox : fallbackSky;
  fade->skyBright = fade->skyMat && fade->skyMat->HasProperty(game::AtmoXfade::kTint)
                        ? fade->skyMat->GetColor(game::AtmoXfade::kTint)
                        : render::Color::white;
  fade->skyDark = Dim(fade->skyBright, darkShare);
  fade->lightBright = sun->color;
  fade->lightDark = Dim(sun->color, darkShare);
  fade->maxLightIntensity = sun->intensity;
  fade->minLightIntensity = sun->intensity * darkShare;
  fade->useRenderFog = true;
  fade->fogBright = scene.fogColor;
  fade->fogDark = Dim(scene.fogColor, darkShare);
  // Outside, the level's own fog (none: a haze too faint to see); inside, a thick one.
  fade->minFog = scene.fog ? scene.fogDensity : 0.0005f;
  // The added 0.01 keeps the inside thick where the outside is nearly clear: 0.0005 gives 0.012
  // rather than 0.002.
  fade->maxFog = fade->minFog * 4 + 0.01f;
}

}  // namespace content::level

#include "content/level/scenery/AtmosphereLook.h"

#include "content/level/scenery/SkyLook.h"
#include "platform/render/RenderSettings.h"

namespace content::scenery {
namespace {

using render::Color;

float Luminance(const Color& c) {
  return 0.3f * c.r + 0.55f * c.g + 0.15f * c.b;
}

Color Grey(float k) {
  return {k, k, k};
}

// What each kind of weather does to the air: the fog turns towards a colour of its own (scaled
// by how bright the sky's fog is, so the night stays dark) and thickens. Snow cover throws the
// light back: it lifts the shade and the lights, so a dim snowy day still reads white.
struct Effect {
  Color fogTowards;
  float mix, thicken, shadeLift, lightLift;
};
constexpr Effect kSnow{{1.08f, 1.1f, 1.16f}, 0.7f, 2.2f, 3.2f, 1.6f};
constexpr Effect kRain{{0.78f, 0.82f, 0.9f}, 0.6f, 1.9f, 0.9f, 1.0f};
constexpr Effect kDust{{1.25f, 1.0f, 0.66f}, 0.8f, 3.2f, 1.0f, 1.0f};

void Apply(AtmosphereLook::Look& look, const Effect& e) {
  const Color target = e.fogTowards * Luminance(look.fog);
  look.fog = Color::Lerp(look.fog, target, e.mix);
  look.fogDensity *= e.thicken;
  look.shade = look.shade * e.shadeLift;
  look.sun = look.sun * e.lightLift;
  look.fill = look.fill * e.lightLift;
}

Color ColorOr(const render::Material& m, std::string_view p, const Color& fallback) {
  return m.HasProperty(p) ? m.GetColor(p) : fallback;
}
float FloatOr(const render::Material& m, std::string_view p, float fallback) {
  return m.HasProperty(p) ? m.GetFloat(p) : fallback;
}

}  // namespace

AtmosphereLook::Look AtmosphereLook::Of(const render::Material& sky, Weather weather) {
  Look look;
  look.fog = ColorOr(sky, SkyLook::kFogColor, Grey(0.7f));
  look.fogDensity = FloatOr(sky, SkyLook::kFogDensity, 0.003f);
  look.sun = ColorOr(sky, SkyLook::kSunColor, Grey(1.0f));
  look.fill = ColorOr(sky, SkyLook::kFillColor, Grey(0.5f));
  look.shade = ColorOr(sky, SkyLook::kShadeColor, Grey(0.8f));
  look.sunElevation = FloatOr(sky, SkyLook::kSunElevation, 45.0f);
  look.sunHeading = FloatOr(sky, SkyLook::kSunHeading, 0.0f);
  if (weather.snow) Apply(look, kSnow);
  if (weather.rain) Apply(look, kRain);
  if (weather.dust) Apply(look, kDust);
  return look;
}

void AtmosphereLook::LateUpdate() {
  render::RenderSettings& rs = render::RenderSettings::Current();
  if (!rs.skybox) return;
  auto on = [](const engine::Ref<engine::GameObject>& g) { return g && g->activeInHierarchy(); };
  const Look look = Of(*rs.skybox, {on(snow), on(rain), on(dust)});
  rs.fog = true;
  rs.fogMode = render::FogMode::Exponential;
  rs.fogColor = look.fog;
  rs.fogDensity = look.fogDensity;
  rs.ambientLight = look.shade;
  if (sun) {
    sun->color = look.sun;
    sun->transform().SetRotation(engine::QuatFromEuler({look.sunElevation, look.sunHeading, 0}));
  }
  if (fill) {
    // From the far side of the sky, low: it lights what the sun leaves in shade.
    fill->color = look.fill;
    fill->transform().SetRotation(engine::QuatFromEuler({25, look.sunHeading + 180, 0}));
  }
}

}  // namespace content::scenery

/*
 * Holds one fixed set of light and fog values per sky and copies the chosen set into a new sky
 * material, so whatever draws or lights the scene can read the values back from the material by
 * property name.
 */
#include "content/level/scenery/SkyLook.h"

namespace content::scenery {
namespace {

using render::Color;

// The table below is indexed by the Sky enum, so its rows must keep the enum's order; a swapped
// pair would compile and show the wrong mood.
struct Recipe {
  const char* name;
  // Channels above 1 brighten: the evening's 1.3 red against 0.5 blue pushes the gradient towards
  // orange.
  Color tint;  // multiplies the drawn gradient
  Color fog;
  float fogDensity;
  Color sun, fill, shade;
  float elevation, heading;
  bool dark;  // headlights on under it
};

// By sky. The sun of the night sky is the moon.
// clang-format off
constexpr Recipe kRecipes[SkyLook::kSkies] = {
    {.name = "SkyDay", .tint = {1.0f, 1.0f, 1.0f}, .fog = {0.7f, 0.79f, 0.88f},
     .fogDensity = 0.0026f, .sun = {1.0f, 0.96f, 0.88f}, .fill = {0.5f, 0.58f, 0.72f},
     .shade = {0.72f, 0.8f, 0.95f}, .elevation = 52, .heading = 25, .dark = false},
    {.name = "SkyHaze", .tint = {1.18f, 1.0f, 0.76f}, .fog = {0.86f, 0.77f, 0.58f},
     .fogDensity = 0.0036f, .sun = {1.0f, 0.86f, 0.62f}, .fill = {0.62f, 0.55f, 0.5f},
     .shade = {0.82f, 0.74f, 0.62f}, .elevation = 34, .heading = 60, .dark = false},
    {.name = "SkyNight", .tint = {0.14f, 0.16f, 0.3f}, .fog = {0.05f, 0.07f, 0.13f},
     .fogDensity = 0.0055f, .sun = {0.55f, 0.66f, 1.0f}, .fill = {0.28f, 0.32f, 0.55f},
     .shade = {0.34f, 0.42f, 0.75f}, .elevation = 38, .heading = 160, .dark = true},
    {.name = "SkyEvening", .tint = {1.3f, 0.62f, 0.5f}, .fog = {0.6f, 0.44f, 0.4f},
     .fogDensity = 0.0042f, .sun = {1.0f, 0.56f, 0.3f}, .fill = {0.5f, 0.42f, 0.58f},
     .shade = {0.7f, 0.55f, 0.62f}, .elevation = 11, .heading = 120, .dark = true},
};
// clang-format on

}  // namespace

// Pass one of the four skies, not kSkies, which is the table's size and would index past its end.
// Each call creates a separate material.
std::shared_ptr<render::Material> SkyLook::Make(Sky sky) {
  const Recipe& r = kRecipes[sky];
  auto m = render::Material::Create(r.name, render::ShaderKind::Sky, r.tint);
  m->SetColor(kFogColor, r.fog);
  m->SetFloat(kFogDensity, r.fogDensity);
  m->SetColor(kSunColor, r.sun);
  m->SetColor(kFillColor, r.fill);
  m->SetColor(kShadeColor, r.shade);
  m->SetFloat(kSunElevation, r.elevation);
  m->SetFloat(kSunHeading, r.heading);
  m->SetFloat(kDark, r.dark ? 1.0f : 0.0f);
  return m;
}

}  // namespace content::scenery

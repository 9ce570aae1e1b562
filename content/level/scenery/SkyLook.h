#pragma once
// The map's four skies. A sky material tints the drawn gradient and also carries the light of
// its time of day as properties of its own, which the atmosphere reads every frame: the fog's
// colour and density, the colours of the sun, of the fill light and of the shade, and where the
// sun stands. So the presets, which only pick a sky and set intensities, change the whole mood.
#include <memory>
#include <string_view>

#include "platform/render/Material.h"

namespace content::scenery {

class SkyLook {
 public:
  // In the level director's order of its sky fields a, b, d, e.
  enum Sky { kDay, kHaze, kNight, kEvening, kSkies };

  static constexpr std::string_view kFogColor = "_FogColor";
  static constexpr std::string_view kFogDensity = "_FogDensity";
  static constexpr std::string_view kSunColor = "_SunColor";
  static constexpr std::string_view kFillColor = "_FillColor";
  static constexpr std::string_view kShadeColor = "_ShadeColor";
  // 1 where the sky is too dark to drive without headlights (night, dusk), else 0.
  static constexpr std::string_view kDark = "_Dark";
  static constexpr std::string_view kSunElevation = "_SunElevation";  // degrees above the horizon
  static constexpr std::string_view kSunHeading =
      "_SunHeading";  // degrees the light travels towards

  static std::shared_ptr<render::Material> Make(Sky sky);
};

}  // namespace content::scenery

#pragma once
// Fits the atmosphere zone beside it to the look of the level being played: the bright look is
// the one the level director's preset gave the map (sky tint, sun strength), and the dark one a
// dimmer version of it, so that leaving a tunnel or a dense forest brings back the level's own look
// rather than a fixed one. It must sit before the zone's cross-fade on the object, so that its
// first frame runs first.
#include "platform/engine/Engine.h"
#include <memory>

#include "platform/render/Light.h"
#include "platform/render/Material.h"

namespace content::level {

class AtmosphereFit : public engine::Component {
  ENGINE_COMPONENT(AtmosphereFit)
 public:
  engine::Ref<render::Light> sun;  // the level director's main light
  // Faded when the level shows no sky of its own, so that the sun still fades.
  std::shared_ptr<render::Material> fallbackSky;
  float darkShare = 0.35f;  // the dark look's share of the bright light and sky
  ENGINE_FIELDS(sun, fallbackSky, darkShare)

  void Start() override;
};

}  // namespace content::level

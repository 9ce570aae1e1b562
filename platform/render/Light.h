#pragma once
#include "platform/engine/Component.h"
#include "platform/render/Color.h"

namespace render {

enum class LightType { Directional, Point };

// A directional light shines along its object's forward axis; a point light from
// its position out to `range`.
class Light : public engine::Component {
  ENGINE_COMPONENT(Light)

 public:
  LightType type = LightType::Directional;
  Color color = Color::white;
  float intensity = 1.0f;
  float range = 10.0f;
  bool shadows = false;

  ENGINE_FIELDS(intensity, range, shadows)
};

}  // namespace render

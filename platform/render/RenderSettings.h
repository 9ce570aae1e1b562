#pragma once
#include <memory>

#include "platform/render/Color.h"
#include "platform/render/Material.h"

namespace render {

enum class FogMode { Linear, Exponential, ExponentialSquared };

// The look of the whole scene: sky, ambient light and fog. Each scene starts
// from these defaults; whatever a scene sets lasts until the next scene loads.
struct RenderSettings {
  std::shared_ptr<Material> skybox;  // empty: the cameras clear to their own colour
  Color ambientLight{0.21f, 0.23f, 0.26f, 1.0f};
  float ambientIntensity = 1.0f;
  bool fog = false;
  Color fogColor = Color::grey;
  FogMode fogMode = FogMode::Exponential;
  float fogDensity = 0.01f;
  float fogStartDistance = 0.0f;  // linear fog only
  float fogEndDistance = 300.0f;  // linear fog only

  // The settings of the running scene. They go back to the defaults when a
  // scene loads and when a new Engine starts. Usable with no Engine (then they
  // are simply kept until one starts).
  static RenderSettings& Current();
};

}  // namespace render

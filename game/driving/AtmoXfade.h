#pragma once
#include <memory>

#include "platform/engine/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/render/Color.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"

namespace game {

// An atmosphere zone: while a truck body (a collider whose physics material is named "Player")
// is inside, the sky tint, the sun light and the fog fade toward a dark look; after it leaves,
// back toward the bright one.
class AtmoXfade : public engine::Component {
  ENGINE_COMPONENT(AtmoXfade)
 public:
  enum class FadeState { FadeDark = 0, FadeBright = 1 };

  std::shared_ptr<render::Material> skyMat;  // its "_Tint" is faded
  render::Color skyBright = render::Color::grey, skyDark = render::Color::black;
  engine::Ref<render::Light> dirLight;  // the sun: colour and intensity are faded
  render::Color lightBright = render::Color::grey, lightDark = render::Color::black;
  float minLightIntensity = 0.2f;   // inside
  float maxLightIntensity = 0.85f;  // outside
  float curIntensity = 0.0f;        // the light's intensity read at the last fade step
  bool useRenderFog = true;
  render::Color fogBright = render::Color::grey, fogDark = render::Color::black;
  float minFog = 0.004f;  // density outside
  float maxFog = 0.02f;   // density inside
  FadeState fadeState = FadeState::FadeBright;
  float fadeTime = 80.0f;  // seconds of game time for a fade's blend factor to reach 1
  // Colours and the fade state are set in code by the scene: the name table has no kind for them.
  ENGINE_FIELDS(skyMat, dirLight, minLightIntensity, maxLightIntensity, curIntensity, useRenderFog,
                minFog, maxFog, fadeTime)

  static constexpr std::string_view kTint = "_Tint";
  static constexpr std::string_view kBodyMaterial = "Player";

  // First frame: the bright look.
  void Start() override;
  void OnTriggerEnter(physics::Collider& other) override;
  void OnTriggerExit(physics::Collider& other) override;

 private:
  // Toward the dark look while the state stays FadeDark and the light is above its minimum.
  engine::Sequence FadeToDark();
  // Toward the bright look while the state stays FadeBright and the light is below its maximum.
  engine::Sequence FadeToBright();
  // Starts the fade for state, if the fields it needs are set.
  void Fade(FadeState state);
  // One step of a fade by the blend factor t, toward the given look.
  void Blend(float t, const render::Color& sky, const render::Color& light, float intensity,
             const render::Color& fog, float density);
  bool warned_ = false;  // the missing-fields line has been logged
};

}  // namespace game

#include "game/driving/AtmoXfade.h"

#include <algorithm>

#include "platform/render/RenderSettings.h"

namespace game {

namespace {
constexpr float kFirstBlend = 0.00001f;

// Hermite blend from `from` to `to`, eased at both ends; t is limited to 0..1.
float SmoothStep(float from, float to, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  t = -2.0f * t * t * t + 3.0f * t * t;
  return to * t + from * (1.0f - t);
}

bool IsTruckBody(const physics::Collider& c) {
  return c.material && c.material->name == AtmoXfade::kBodyMaterial;
}
}  // namespace

void AtmoXfade::Start() {
  if (skyMat) skyMat->SetColor(kTint, skyBright);
  if (dirLight) dirLight->color = lightBright;
  render::RenderSettings& scene = render::RenderSettings::Current();
  scene.fog = useRenderFog;
  if (useRenderFog) scene.fogColor = fogBright;
  curIntensity = maxLightIntensity;
}

// Only the material's name is tested, not the object's tag. A fade already running goes on until
// its own loop test stops it.
void AtmoXfade::OnTriggerEnter(physics::Collider& other) {
  if (IsTruckBody(other)) Fade(FadeState::FadeDark);
}

void AtmoXfade::OnTriggerExit(physics::Collider& other) {
  if (IsTruckBody(other)) Fade(FadeState::FadeBright);
}

void AtmoXfade::Fade(FadeState state) {
  fadeState = state;
  if (!skyMat || !dirLight) {
    if (!warned_) {
      const char* missing = !skyMat && !dirLight ? "skyMat and dirLight are"
                            : !skyMat            ? "skyMat is"
                                                 : "dirLight is";
      engine::Log::Warning("AtmoXfade on " + gameObject().name + " does not fade: " + missing +
                           " not set");
      warned_ = true;
    }
    return;
  }
  StartSequence(state == FadeState::FadeDark ? FadeToDark() : FadeToBright());
}

void AtmoXfade::Blend(float t, const render::Color& sky, const render::Color& light,
                      float intensity, const render::Color& fog, float density) {
  skyMat->SetColor(kTint, render::Color::Lerp(skyMat->GetColor(kTint), sky, t));
  dirLight->color = render::Color::Lerp(dirLight->color, light, t);
  curIntensity = dirLight->intensity;
  dirLight->intensity = SmoothStep(curIntensity, intensity, t);
  if (useRenderFog) {
    render::RenderSettings& scene = render::RenderSettings::Current();
    scene.fogColor = render::Color::Lerp(scene.fogColor, fog, t);
    scene.fogDensity = SmoothStep(scene.fogDensity, density, t);
  }
}

// Each step moves the fraction t of the remaining way, so the change quickens as t grows. The
// loop test reads the intensity of the step before: one more step runs after the target.
engine::Sequence AtmoXfade::FadeToDark() {
  float t = kFirstBlend;
  while (fadeState == FadeState::FadeDark && curIntensity > minLightIntensity) {
    Blend(t, skyDark, lightDark, minLightIntensity, fogDark, maxFog);
    co_await engine::NextFrame{};
    t += static_cast<float>(engine::Time::deltaTime()) / fadeTime;
  }
}

engine::Sequence AtmoXfade::FadeToBright() {
  float t = kFirstBlend;
  while (fadeState == FadeState::FadeBright && curIntensity < maxLightIntensity) {
    Blend(t, skyBright, lightBright, maxLightIntensity, fogBright, minFog);
    co_await engine::NextFrame{};
    t += static_cast<float>(engine::Time::deltaTime()) / fadeTime;
  }
}

}  // namespace game

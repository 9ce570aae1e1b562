/*
 * Blinks the low-fuel badge while the sound object is active, mutes the beep whenever the game
 * clock is stopped, and computes the beep's samples.
 */
#include "content/level/hud/LowFuelWarning.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/audio/AudioSource.h"

namespace content::level::hud {
namespace {

constexpr double kLoop = 1.0;         // seconds
constexpr double kBeepLength = 0.11;  // seconds each
constexpr double kBeepStarts[] = {0.0, 0.18};
constexpr double kPitch = 1320.0;  // Hz
constexpr double kFade = 0.01;     // seconds of fade at each end, so that no beep clicks
constexpr float kLoudness = 0.32f;

float BeepAt(double t) {
  for (double start : kBeepStarts) {
    const double u = t - start;
    if (u < 0 || u > kBeepLength) continue;
    // Rises from 0 to 1 over the first 0.01 s and falls again over the last: u = 0.005 gives 0.5.
    const double edge = std::min({1.0, u / kFade, (kBeepLength - u) / kFade});
    return kLoudness * static_cast<float>(edge * std::sin(2 * std::numbers::pi * kPitch * u));
  }
  // Silence between the beeps and from 0.29 s to the loop's end.
  return 0.0f;
}

}  // namespace

void LowFuelWarning::Mute(bool quiet) {
  if (auto* beep = sound ? sound->GetComponent<audio::AudioSource>() : nullptr) beep->mute = quiet;
}

void LowFuelWarning::Update() {
  Mute(gameObject().engine().timeScale() == 0);
  const bool sounding = sound->activeSelf();
  const double phase = std::fmod(gameObject().engine().unscaledTime(), kBlink);
  // Lit for the first 0.48 s of each 0.8 s, by the unscaled clock, so blinking goes on during a
  // pause.
  const bool lit = sounding && phase < kBlink * 0.6;
  if (badge->activeSelf() != lit) badge->SetActive(lit);
}

void LowFuelWarning::OnDisable() {
  Mute(true);
}

std::shared_ptr<audio::AudioClip> LowFuelWarning::Beep() {
  return audio::AudioClip::Create("LowFuelBeep", kLoop, 1, 44100,
                                  [](double t, int) { return BeepAt(t); });
}

}  // namespace content::level::hud

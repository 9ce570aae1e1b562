/*
 * Start sets the lamps once from weather and sky; after that Update acts only on tunnels, with
 * tunnelLit_ remembering whether a tunnel lit them.
 */
#include "content/level/hud/HeadlightLook.h"

#include <cmath>

#include "content/level/scenery/SkyLook.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/RenderSettings.h"

namespace content::level::hud {

using scenery::SkyLook;

bool HeadlightLook::LookIsDark() const {
  if ((snow && snow->activeInHierarchy()) || (rain && rain->activeInHierarchy())) return true;
  const auto& sky = render::RenderSettings::Current().skybox;
  if (!sky) return false;
  if (sky->HasProperty(SkyLook::kDark) && sky->GetFloat(SkyLook::kDark) > 0.5f) return true;
  return sky->HasProperty(SkyLook::kFogDensity) && sky->GetFloat(SkyLook::kFogDensity) >= kFoggy;
}

void HeadlightLook::Set(bool on) {
  // The handler toggles, so it is called only when the state differs; otherwise it would flip
  // lamps already right.
  if (playUi->isLightOn != on) playUi->onLightBtnClick();
  switches->MatchLights();
}

void HeadlightLook::Start() {
  Set(LookIsDark());
}

bool HeadlightLook::InTunnel() const {
  if (!manager->Car) return false;
  const engine::Vec3 p = manager->Car->transform().position();
  for (const auto& zone : tunnels) {
    if (!zone || !zone->activeInHierarchy()) continue;
    const auto* box = zone->GetComponent<physics::BoxCollider>();
    if (!box) continue;
    // In the zone's own space a turned tunnel still tests as a plain box; height is ignored.
    const engine::Vec3 local = zone->transform().InverseTransformPoint(p) - box->center;
    if (std::fabs(local.x) <= box->size.x * 0.5f && std::fabs(local.z) <= box->size.z * 0.5f)
      return true;
  }
  return false;
}

void HeadlightLook::Update() {
  const bool inside = InTunnel();
  // Lamps already on at entry leave tunnelLit_ false, so they stay on at the exit.
  if (inside && !tunnelLit_ && !playUi->isLightOn) {
    Set(true);
    tunnelLit_ = true;
  } else if (!inside && tunnelLit_) {
    // The player may have switched them off inside; the flag clears either way.
    if (playUi->isLightOn) Set(false);
    tunnelLit_ = false;
  }
}

}  // namespace content::level::hud

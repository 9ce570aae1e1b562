/*
 * Switches its own object off a set time after each enabling.
 */
#include "content/level/hud/AutoHide.h"

namespace content::level::hud {

void AutoHide::OnEnable() {
  shownAt_ = gameObject().engine().unscaledTime();
}

void AutoHide::Update() {
  // Unscaled time, so the wait also runs out while game time is stopped.
  if (gameObject().engine().unscaledTime() - shownAt_ >= seconds) gameObject().SetActive(false);
}

}  // namespace content::level::hud

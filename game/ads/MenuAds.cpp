/*
 * Disables screen sleep as the menu wakes; the banner call is empty.
 */
#include "game/ads/MenuAds.h"

namespace game {

void MenuAds::Awake() {
  engine::Screen::SetNeverSleep();
  ShowMenuBanner();
}

}  // namespace game

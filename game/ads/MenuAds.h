#pragma once
#include "platform/engine/Engine.h"

namespace game {

// The main menu's banner placement: no banner is ever requested; it keeps the
// screen from sleeping for the rest of the run.
class MenuAds : public engine::Component {
  ENGINE_COMPONENT(MenuAds)
 public:
  void Awake() override;
  // Banner hooks with no effect.
  void ShowMenuBanner() {}
  void HideMenuBanner() {}
  void ShowSettingsBanner() {}
  void HideSettingsBanner() {}

  ENGINE_HANDLERS(ShowMenuBanner, HideMenuBanner, ShowSettingsBanner, HideSettingsBanner)
};

}  // namespace game

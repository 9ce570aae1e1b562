#pragma once
// The window's picture of a shown advert: a full-screen panel over everything
// else that names the service and unit, counts down, and then offers a close
// button. Made by the simulated network when it shows an advert with panels on.
#include <string>

#include "platform/ads/AdUnit.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Text.h"

namespace ads {

class AdPanel : public engine::Component {
  ENGINE_COMPONENT(AdPanel)
 public:
  static constexpr int kSortingOrder = 32000;

  // Builds the panel object (persistent, so a scene load does not tear it down).
  static AdPanel* Open(const AdUnit& ad);

  engine::Ref<ui::Text> countdownText;
  engine::Ref<engine::GameObject> closeButton;

  void Update() override;
  // The close button.
  void Close();
  // A panel destroyed while its advert is up tears the advert down.
  void OnDestroy() override;

  ENGINE_FIELDS(countdownText, closeButton)
  ENGINE_HANDLERS(Close)
};

}  // namespace ads

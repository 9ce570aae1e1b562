#pragma once
#include "platform/engine/Engine.h"

namespace game {

// Lets scene buttons call either advert chain directly (the video with no reward).
class AdsCaller : public engine::Component {
  ENGINE_COMPONENT(AdsCaller)
 public:
  void IntAdsShow();
  void VdoAdsShow();

  ENGINE_HANDLERS(IntAdsShow, VdoAdsShow)
};

}  // namespace game

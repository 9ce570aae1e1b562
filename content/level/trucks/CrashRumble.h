#pragma once
#include "platform/engine/Component.h"

namespace content::level::trucks {

// A hard knock of the truck against anything shakes the pad, when it can and
// the player has not switched rumble off.
class CrashRumble : public engine::Component {
  ENGINE_COMPONENT(CrashRumble)
 public:
  void OnCollisionEnter(physics::Collision& contact) override;
};

}  // namespace content::level::trucks

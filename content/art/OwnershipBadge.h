#pragma once
#include <string>

#include "platform/engine/Engine.h"

namespace content {

// Shows owned while the saved ownership key holds 1 (always, with no key) and
// locked otherwise, so a truck's tile changes the moment the truck is bought.
class OwnershipBadge : public engine::Component {
  ENGINE_COMPONENT(OwnershipBadge)
 public:
  std::string key;
  engine::Ref<engine::GameObject> owned;
  engine::Ref<engine::GameObject> locked;
  ENGINE_FIELDS(key, owned, locked)

  void Update() override {
    const bool own = key.empty() || engine::Prefs::GetInt(key) == 1;
    owned->SetActive(own);
    locked->SetActive(!own);
  }
};

}  // namespace content

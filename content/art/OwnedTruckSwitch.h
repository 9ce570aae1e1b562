#pragma once
#include <string>
#include <vector>

#include "game/menus/gerragecontrol.h"
#include "platform/engine/Engine.h"

namespace content {

// Shows target while the truck on show in the garage is one the player owns and
// has an entry in ownedKeys (its saved ownership key; "" for none): the paint
// job is offered for owned trucks only. It sits on an object that stays active,
// so that it can bring target back.
class OwnedTruckSwitch : public engine::Component {
  ENGINE_COMPONENT(OwnedTruckSwitch)
 public:
  std::vector<std::string> ownedKeys;  // by truck on show; "" leaves target hidden
  engine::Ref<engine::GameObject> target;
  ENGINE_FIELDS(target)

  void Update() override {
    const int onShow = game::gerragecontrol::carselection;
    const bool known = onShow >= 0 && onShow < static_cast<int>(ownedKeys.size());
    const std::string key = known ? ownedKeys[static_cast<std::size_t>(onShow)] : std::string();
    target->SetActive(!key.empty() && engine::Prefs::GetInt(key) == 1);
  }
};

}  // namespace content

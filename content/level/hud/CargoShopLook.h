#pragma once
#include <string>
#include <vector>

#include "game/level/gamemanag.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Text.h"

namespace content::level::hud {

// One cargo screen's looks, which the shop's handlers leave to the scene: the tile of the item
// picked last is outlined, each tile shows its price until the item is owned, and the buy
// button names the price of the item it would buy.
class CargoShopLook : public engine::Component {
  ENGINE_COMPONENT(CargoShopLook)
 public:
  using ObjectList = std::vector<engine::Ref<engine::GameObject>>;

  engine::Ref<game::gamemanag> manager;
  int family = 0;  // game::CargoFamily::Id
  // Per item, in item order.
  ObjectList outlines, priceTags, ownedTags;
  engine::Ref<ui::Text> buyPrice;
  ENGINE_FIELDS(manager, family, outlines, priceTags, ownedTags, buyPrice)

  void Awake() override;
  void Update() override;

 private:
  void Refresh(int picked);
  int picked_ = -1;
  std::string balance_;  // the coin text last seen: a purchase changes it
};

}  // namespace content::level::hud

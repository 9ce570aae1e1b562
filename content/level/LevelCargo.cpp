// The cargo: the cargo screens' loads on trucks 1 to 3, in the pairs the revive swaps.
#include <string>

#include "content/level/CargoLoads.h"
#include "content/level/LevelParts.h"
#include "game/level/CargoFamily.h"

namespace content::level {

void BuildCargo(Level& L) {
  // For item k, pair entry 2k is the load the player drives with (shown by the pick) and entry
  // 2k + 1 a fresh copy in place on the bed, which the revive shows in its stead.
  ObjectList* pairs[] = {&L.lm->CargoTruckMaterials, &L.lm->DumperTruckMaterials,
                         &L.lm->ScaniaTruckMaterials};
  for (int f = 0; f < game::CargoFamily::kCount; ++f) {
    const auto& family = game::CargoFamily::Get(static_cast<game::CargoFamily::Id>(f));
    if (!family.loads) continue;
    engine::GameObject& truck = *L.trucks[f];
    const auto kind = static_cast<vehicle::TruckKind>(f + 1);
    for (int k = 0; k < family.items; ++k) {
      const std::string name = "Load" + std::to_string(k + 1);
      engine::GameObject* load = CargoLoads::Build(truck, kind, k, name);
      engine::GameObject* fresh = CargoLoads::Build(truck, kind, k, name + "Fresh");
      (L.gm->*family.loads).emplace_back(load);
      pairs[f]->emplace_back(load);
      pairs[f]->emplace_back(fresh);
    }
    // The free first item is on the bed until the player picks another.
    (L.gm->*family.loads).front()->SetActive(true);
  }
}

}  // namespace content::level

// The cargo: the cargo screens' loads on trucks 1 to 3, in the pairs the revive swaps.
#include "content/level/LevelParts.h"
#include "content/scenes/SceneKit.h"
#include "game/level/CargoFamily.h"

namespace content::level {
void BuildCargo(Level& L) {
  engine::Engine& e = L.e;
  // Cargo screens and the loads of L.trucks 1 to 3, in L.revive pairs.
  ObjectList* pairs[] = {&L.lm->CargoTruckMaterials, &L.lm->DumperTruckMaterials,
                         &L.lm->ScaniaTruckMaterials};
  for (int f = 0; f < game::CargoFamily::kCount; ++f) {
    const auto& family = game::CargoFamily::Get(static_cast<game::CargoFamily::Id>(f));
    for (int k = 0; k < family.items; ++k) {
      if (family.loads) {
        engine::GameObject* truck = L.trucks[f].get();
        engine::GameObject* load = Obj(e, "Load" + std::to_string(k + 1), truck, false);
        engine::GameObject* fresh = Obj(e, "Load" + std::to_string(k + 1) + "Fresh", truck, false);
        (L.gm->*family.loads).emplace_back(load);
        pairs[f]->emplace_back(load);
        pairs[f]->emplace_back(fresh);
      }
    }
  }
}

}  // namespace content::level

#pragma once
// The contents of the scenery objects the presets switch on: along each route whose levels show
// it, the sign family, the sign boards or the tree group as one merged mesh, a child of the
// scenery object named after the route ("Route3"), made when the object first shows.
#include <memory>

#include "content/level/scenery/RoadNetwork.h"
#include "game/level/LevelManger.h"
#include "platform/render/Material.h"
#include "platform/render/Terrain.h"

namespace content::scenery {

class ScenerySets {
 public:
  // Metres every tree keeps between its trunk and the nearest road's edge.
  static constexpr float kTreeClearance = 5.0f;

  // material: the lit atlas material the merged meshes use; ground gives trees on the hills
  // their height. Each mesh is made when its scenery object first shows.
  static void Build(game::LevelManger& director, std::shared_ptr<const RoadNetwork> roads,
                    engine::Ref<render::Terrain> ground,
                    std::shared_ptr<render::Material> material);
};

}  // namespace content::scenery

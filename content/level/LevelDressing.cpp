// The looks along every route: the ground shaped and painted around the road of the level being
// played, the one road strip over every route, the scenery objects' contents along the routes
// whose levels show them, and each route's own objects dressed.
#include "content/RouteCatalog.h"
#include "content/level/LevelParts.h"
#include "content/level/scenery/RoadNetwork.h"
#include "content/level/scenery/RoadStrip.h"
#include "content/level/scenery/RouteDressing.h"
#include "content/level/scenery/SceneryPlan.h"
#include "content/level/scenery/ScenerySets.h"
#include "content/level/scenery/TerrainShaper.h"
#include "game/state/Keys.h"
#include "platform/physics/TerrainCollider.h"
#include "platform/render/MeshFilter.h"

namespace content::level {

using scenery::RoadNetwork;
using scenery::RouteDressing;

void DressRoutes(Level& L) {
  std::vector<const Route*> routes;
  for (const Level::BuiltRoute& r : L.routes) routes.push_back(r.route);
  // Shared by the scenery's meshes, which are made when they first show.
  const auto roads = std::make_shared<const RoadNetwork>(routes);

  // Detail goes where the level drives; a level without a route shows the whole map.
  const Route* focus = RouteCatalog::ForLevel(engine::Prefs::GetInt(game::keys::Level));
  render::Terrain& ground = *L.lm->trn;
  scenery::TerrainShaper::Shape(ground, *roads, focus);
  // The hills are as solid as they look.
  ground.gameObject().AddComponent<physics::TerrainCollider>()->SetHeights(
      ground.heights(), ground.heightmapResolution(), {ground.width, ground.length},
      ground.height);
  L.lm->road->GetComponent<render::MeshFilter>()->mesh = scenery::RoadStrip::Build(*roads);

  const RouteDressing::Looks looks = RouteDressing::MakeLooks();
  scenery::ScenerySets::Build(*L.lm, roads, L.lm->trn, looks.props);
  for (const Level::BuiltRoute& r : L.routes)
    RouteDressing::Dress(*r.route, r.objects, roads, L.lm->trn,
                         !scenery::SceneryPlan::TreesShown(r.route->group), looks);
}

}  // namespace content::level

#pragma once
// The looks of one route's own objects, added as children so that they show and hide with the
// objects the level switches: posts, kerbs over the fail blocks, checkpoint gates, the delivery
// pad and depot, ponds in the fail zones with drops leaping from them, tunnels, telegraph lines
// and rocks in the route's object group; a fuel station in each station's set; the guidance
// arrows' and station markers' meshes on their spinning objects. A route that no level dresses
// with a tree group gets a village of its own: houses, street lamps and trees.
#include <memory>

#include "content/level/RouteObjects.h"
#include "content/level/scenery/RoadNetwork.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Terrain.h"

namespace content::scenery {

class RouteDressing {
 public:
  struct Looks {
    std::shared_ptr<render::Material> props;      // the lit atlas material
    std::shared_ptr<render::Material> glow;       // unlit, for the arrows
    std::shared_ptr<render::Mesh> arrow, marker;  // shared by every arrow and station marker
  };
  static Looks MakeLooks();

  // The merged meshes are made when their objects first show.
  static void Dress(const Route& route, const RouteObjects& objects,
                    std::shared_ptr<const RoadNetwork> roads, engine::Ref<render::Terrain> ground,
                    bool village, const Looks& looks);
};

}  // namespace content::scenery

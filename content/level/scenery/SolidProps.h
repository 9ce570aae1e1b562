#pragma once
// Where the route's props that look solid stand solid for the trucks: the guard rail on the outer
// edge of every kerb, the walls and portal piers of every tunnel, the gates' pillars, the fuel
// stations' pumps, canopy posts, shops and pylons, and the depot behind the delivery zone, as
// boxes in the same frames their looks are drawn in. The kerbs' looks take their frames from here.
#include <vector>

#include "content/RouteData.h"
#include "platform/engine/Math.h"

namespace content::scenery {

class SolidProps {
 public:
  // A box of size centred at centre in a frame standing at origin turned yaw degrees.
  struct Solid {
    engine::Vec3 origin{0.0f};
    float yaw = 0;
    engine::Vec3 centre{0.0f};
    engine::Vec3 size{1.0f};
    int station = -1;  // the route's station it belongs to (shown with it), or -1
  };
  // A kerb's frame: its box turned a quarter when it lies along X, and which way the road lies
  // (inner: +1 when the road is on the frame's +X side, -1 on its -X side).
  struct KerbFrame {
    engine::Vec3 origin{0.0f};
    float yaw = 0;
    engine::Vec3 size{1.0f};
    int inner = 1;
  };
  static KerbFrame Kerb(const Box& kerb, const engine::Vec3& nearestRoadPoint);
  // The rail's solid inside a kerb frame.
  static Solid Rail(const KerbFrame& k);

  // The solids of a route, measured against the route's own centre line.
  static std::vector<Solid> Of(const Route& route);
};

}  // namespace content::scenery

#pragma once
// What the autopilot follows: the centre line of a level's road, from the
// level's start to its delivery zone, in world coordinates. The content's route
// data provides it, one per level.
#include <functional>
#include <optional>
#include <vector>

#include "platform/engine/Math.h"

namespace driver {

struct Route {
  std::vector<engine::Vec3> centreLine;  // in driving order; the last point is in the delivery zone
};

// The route of a level (1 to 30), or nothing when there is no route data for it.
using RouteSource = std::function<std::optional<Route>(int level)>;

}  // namespace driver

#pragma once
// A station's fuel bay: the stretch of road beside its pumps where a truck refuels. The trigger
// spans the lane by the pumps from a little past the centre line out to the pumps, so that a
// truck in that lane or on the centre line drives into it and one keeping to the far lane
// passes by; the paint marks that lane.
#include "content/RouteData.h"
#include "content/RouteLine.h"

namespace content {

struct StationBay {
  static constexpr float kLength = 14.0f;  // metres along the road

  engine::Vec3 centre{0.0f};  // the trigger's centre, at the station zone's height
  float yaw = 0;              // the road's direction there, degrees
  engine::Vec3 size{1.0f};    // the trigger: across the road, up, along it
  float along = 0;            // the bay's middle on the route line
  engine::Vec3 road{0.0f};    // the centre line there
  float side = 1;             // +1 when the pumps stand on the driver's right, -1 on the left
  // The painted box on the lane by the pumps, in the trigger's frame (x to the driver's right,
  // z along the road) and its size across and along.
  engine::Vec3 paintCentre{0.0f};
  engine::Vec2 paintSize{1.0f};

  static StationBay Of(const RouteLine& line, const Station& station, float roadWidth);
};

}  // namespace content

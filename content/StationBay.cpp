#include "content/StationBay.h"

#include <algorithm>
#include <cmath>

namespace content {
namespace {

// Metres the trigger reaches past the centre line into the far lane: a truck straddling the
// line still refuels, one keeping to the far lane drives past.
constexpr float kPastCentre = 1.2f;
constexpr float kPaintInset = 0.35f;  // metres between the paint and the centre line or edge

}  // namespace

StationBay StationBay::Of(const RouteLine& line, const Station& station, float roadWidth) {
  const RouteLine::Foot foot = line.Nearest(station.zone.position);
  const engine::Vec3 right(foot.tangent.z, 0, -foot.tangent.x);
  StationBay bay;
  bay.side = foot.offset < 0 ? -1.0f : 1.0f;
  bay.along = foot.along;
  bay.road = foot.point;
  bay.yaw = RouteLine::YawOf(foot.tangent);
  // The station zone's reach across the road, its box being square to the map's axes.
  const float across = std::abs(right.x) * station.zone.size.x + std::abs(right.z) * station.zone.size.z;
  const float half = roadWidth * 0.5f;
  // Across the road, measured towards the pumps from the centre line.
  const float nearEnd = std::abs(foot.offset) + across * 0.5f;
  const float farEnd = -kPastCentre;
  const float middle = (nearEnd + farEnd) * 0.5f;
  bay.centre = foot.point + right * (bay.side * middle);
  bay.centre.y = station.zone.position.y;
  const float length =
      std::abs(foot.tangent.x) * station.zone.size.x + std::abs(foot.tangent.z) * station.zone.size.z;
  bay.size = {nearEnd - farEnd, station.zone.size.y, std::max(kLength, length)};
  // The paint: the lane by the pumps, from the centre line to the road's edge.
  const float paintMiddle = half * 0.5f;
  bay.paintCentre = {bay.side * (paintMiddle - middle), 0, 0};
  bay.paintSize = {half - 2 * kPaintInset, kLength - 2.0f};
  return bay;
}

}  // namespace content

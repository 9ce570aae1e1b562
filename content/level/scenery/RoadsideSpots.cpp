#include "content/level/scenery/RoadsideSpots.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "content/level/scenery/Dice.h"

namespace content::scenery {
namespace {

using engine::Vec2;
using engine::Vec3;

Vec2 Flat(const Vec3& p) {
  return {p.x, p.z};
}

float HalfDiagonal(const Box& b) {
  return 0.5f * std::hypot(b.size.x, b.size.z);
}

// Room each place of a route keeps about itself, in metres beyond its own extent.
constexpr float kStartRoom = 12, kStationRoom = 24, kPondRoom = 4, kGateRoom = 5,
                kDeliveryRoom = 12, kTunnelRoom = 16;

}  // namespace

RoadsideSpots::RoadsideSpots(const RoadNetwork& roads, const Route& route)
    : roads_(roads), line_(roads.LineOf(route)) {
  clearings_.push_back({Flat(route.start.position), kStartRoom});
  for (const Station& s : route.stations)
    clearings_.push_back({Flat(s.zone.position), HalfDiagonal(s.zone) + kStationRoom});
  for (const Box& b : route.failZones)
    clearings_.push_back({Flat(b.position), HalfDiagonal(b) + kPondRoom});
  for (const Box& b : route.checkpoints) clearings_.push_back({Flat(b.position), kGateRoom + 4});
  clearings_.push_back(
      {Flat(route.delivery.position), HalfDiagonal(route.delivery) + kDeliveryRoom});
  for (const Atmosphere& a : route.atmosphere)
    if (a.kind == "tunnel")
      clearings_.push_back({Flat(a.zone.position), HalfDiagonal(a.zone) + kTunnelRoom});
  // The depot stands beyond the road's end.
  if (line_ && line_->points.size() >= 2) {
    const RoadNetwork::Station end = RoadNetwork::At(*line_, RoadNetwork::Length(*line_));
    clearings_.push_back({Flat(end.point + end.tangent * 20.0f), 16.0f});
  }
}

bool RoadsideSpots::Clear(const Vec3& p, float clearance, float margin) const {
  if (roads_.Clearance(p) < clearance) return false;
  const Vec2 q = Flat(p);
  return std::none_of(clearings_.begin(), clearings_.end(), [&](const Clearing& c) {
    return glm::length(q - c.centre) < c.radius + margin;
  });
}

std::vector<RoadsideSpots::Spot> RoadsideSpots::Along(const Pattern& p) const {
  std::vector<Spot> out;
  if (!line_) return out;
  Dice dice(p.seed);
  const float length = RoadNetwork::Length(*line_);
  const float half = line_->width * 0.5f;
  for (float s = p.skip; s <= length - p.skip; s += p.spacing) {
    const float along = std::clamp(s + (dice.Next() - 0.5f) * p.jitter * p.spacing, 0.0f, length);
    const int side = p.side != 0 ? p.side : (dice.Next() < 0.5f ? -1 : 1);
    const float edge = p.nearEdge + (p.farEdge - p.nearEdge) * std::pow(dice.Next(), p.bias);
    const RoadNetwork::Station at = RoadNetwork::At(*line_, along);
    Spot spot;
    spot.position = at.point + at.right * (static_cast<float>(side) * (half + edge));
    spot.position.y = 0;
    spot.tangent = at.tangent;
    spot.right = at.right;
    spot.side = side;
    spot.along = along;
    if (Clear(spot.position, p.clearance, p.margin)) out.push_back(spot);
  }
  return out;
}

float RoadsideSpots::YawTowards(const Vec3& d) {
  return std::atan2(d.x, d.z) * 180.0f / std::numbers::pi_v<float>;
}

}  // namespace content::scenery

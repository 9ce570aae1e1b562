#pragma once
// The road of every route as one mesh: a strip along each centre line as wide as the route's
// road plus its shoulders, lying just above the ground, textured across (u) and along (v), so
// one renderer draws every road and a preset swaps one material.
#include <memory>

#include "content/level/scenery/RoadNetwork.h"
#include "platform/render/Mesh.h"

namespace content::scenery {

class RoadStrip {
 public:
  static constexpr float kLift = 0.04f;    // metres above the ground, clear of its depth
  static constexpr float kOverrun = 1.5f;  // metres the strip runs on past each end

  static std::shared_ptr<render::Mesh> Build(const RoadNetwork& roads);
};

}  // namespace content::scenery

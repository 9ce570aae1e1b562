#pragma once
// One road wheel in its own space, the axle along X: the tyre (a pair on the rear axles), the rim
// and a hub with a bar across it, so the turning shows. Vertex-coloured; all the wheels of a
// truck share one material and draw together.
#include "content/level/trucks/PartMesh.h"
#include "platform/vehicle/TruckTuning.h"

namespace content::level::trucks {

class WheelShape {
 public:
  // side: -1 for a left wheel (its face to -X), +1 for a right one.
  static PartMesh Wheel(const vehicle::TruckTuning& t, bool twin, float side);
  static constexpr float kSingleWidth = 0.34f;
  static constexpr float kTwinWidth = 0.5f;
};

}  // namespace content::level::trucks

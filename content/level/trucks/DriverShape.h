#pragma once
// A driver sitting in the cab, low-poly: boxes for the head, body and limbs, vertex-coloured.
#include "content/level/trucks/CabLayout.h"
#include "content/level/trucks/PartMesh.h"

namespace content::level::trucks {

struct DriverLook {
  render::Color shirt;
  render::Color trousers;
  render::Color hair;
  render::Color skin;
};

class DriverShape {
 public:
  // On the seat at x across the cab; hands on the steering wheel, or in the lap.
  static PartMesh Seated(const CabLayout& cab, float x, const DriverLook& look, bool steering);
};

}  // namespace content::level::trucks

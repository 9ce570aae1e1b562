#pragma once
// The cab seen from the driver's seat, for the cabin view: the dashboard with its instruments,
// the steering wheel, and the trim over the pillars, roof, doors and back wall that the cab's
// outside panels cover in the other views.
#include "content/level/trucks/CabLayout.h"
#include "content/level/trucks/PartMesh.h"

namespace content::level::trucks {

class CabinShape {
 public:
  // Vertex-coloured, for one white material.
  static PartMesh Inside(const CabLayout& cab);
  // The dials and the screen, lit from within: for an unlit material, so they glow at night.
  static PartMesh Instruments(const CabLayout& cab);
  // A point on the steering wheel's rim, at clock degrees (0 at three o'clock, 90 at twelve).
  static engine::Vec3 Rim(const CabLayout& cab, float degrees);
  // The steering wheel's plane leans back by this much from upright, toward the driver.
  static constexpr float kWheelLean = 55.0f;
  static constexpr float kWheelRadius = 0.2f;
};

}  // namespace content::level::trucks

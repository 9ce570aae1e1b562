#pragma once
// A truck's static look, surface by surface, in the truck's own space and made to fit the
// truck's colliders and load bed: the cab with its windows, lamps and mirrors, the chassis,
// and the load body of its kind. The wheels, the lit lamps, the cabin's inside and the drivers
// are shapes of their own, since they move or come and go.
#include <array>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "content/level/trucks/CabLayout.h"
#include "content/level/trucks/PartMesh.h"
#include "content/level/trucks/Surface.h"
#include "platform/vehicle/TruckTuning.h"

namespace content::level::trucks {

// A lamp's lens: a flat box on the truck's nose or tail.
struct LampSpot {
  engine::Vec3 center;
  engine::Vec3 size;
  bool rear;
};

class TruckShape {
 public:
  explicit TruckShape(vehicle::TruckKind kind);

  vehicle::TruckKind kind() const { return kind_; }
  const vehicle::TruckTuning& tuning() const { return vehicle::TuningFor(kind_); }
  const CabLayout& cab() const { return cab_; }

  PartMesh& operator[](Surface s) { return parts_[static_cast<int>(s)]; }
  const PartMesh& operator[](Surface s) const { return parts_[static_cast<int>(s)]; }
  // Adds a lamp: its lens on the static look, its glow on the lit lamps.
  void AddLamp(const LampSpot& lamp);
  const std::vector<LampSpot>& lamps() const { return lamps_; }

  // These surfaces as one mesh. Tinted: each surface's colour goes into its vertices (for one
  // white material); otherwise the vertices keep their shading only and the material colours.
  std::shared_ptr<render::Mesh> Merge(std::span<const Surface> surfaces, bool tinted,
                                      const std::string& name) const;
  // The lamps lit, a hair in front of their lenses: warm white at the front, red at the back.
  PartMesh Glow() const;

 private:
  vehicle::TruckKind kind_;
  CabLayout cab_;
  std::array<PartMesh, kSurfaces> parts_;
  std::vector<LampSpot> lamps_;
};

}  // namespace content::level::trucks

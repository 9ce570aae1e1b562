/*
 * Collects a truck's geometry in one PartMesh per surface, filled by the cab, chassis and load
 * builders during construction. Merging and the lamp glow then read that data without changing it.
 */
#include "content/level/trucks/TruckShape.h"

#include "content/level/trucks/CabShape.h"
#include "content/level/trucks/ChassisShape.h"
#include "content/level/trucks/LoadShape.h"

namespace content::level::trucks {

namespace {
constexpr render::Color kFrontGlow{1.0f, 0.97f, 0.86f};
constexpr render::Color kRearGlow{1.0f, 0.12f, 0.08f};
constexpr float kGlowLift = 0.012f;  // the glow sits this far out of its lens
}  // namespace

TruckShape::TruckShape(vehicle::TruckKind kind)
    : kind_(kind), cab_(CabLayout::Of(vehicle::TuningFor(kind))) {
  // Runs before the builders, because it replaces each surface's mesh and would discard what they
  // had added.
  for (int s = 0; s < kSurfaces; ++s) parts_[s] = PartMesh(Surfaces::NameOf(Surface(s)));
  CabShape::Add(*this);
  ChassisShape::Add(*this);
  LoadShape::Add(*this);
}

void TruckShape::AddLamp(const LampSpot& lamp) {
  lamps_.push_back(lamp);
  (*this)[lamp.rear ? Surface::TailLamp : Surface::Lamp].Box(lamp.center, lamp.size,
                                                             render::Color::white);
}

std::shared_ptr<render::Mesh> TruckShape::Merge(std::span<const Surface> surfaces, bool tinted,
                                                const std::string& name) const {
  PartMesh out(name);
  for (Surface s : surfaces) {
    render::Color tint = tinted ? Surfaces::ColorOf(kind_, s) : render::Color::white;
    // Glass has an alpha of 0.55, which would otherwise be multiplied into its vertices.
    tint.a = 1.0f;  // see-through is the material's business
    out.Append((*this)[s], tint);
  }
  return out.Build(name);
}

PartMesh TruckShape::Glow() const {
  PartMesh glow("Glow");
  for (const LampSpot& l : lamps_) {
    // Front lamps move towards +Z and rear ones towards -Z, so a front lens centred at z = 3 gets
    // its glow at 3.012 and isn't hidden by the lens.
    const engine::Vec3 out{0.0f, 0.0f, l.rear ? -kGlowLift : kGlowLift};
    glow.Box(l.center + out, l.size, l.rear ? kRearGlow : kFrontGlow);
  }
  return glow;
}

}  // namespace content::level::trucks

/*
 * Turns a finished TruckShape into named meshes with materials. Of chooses one of two group lists
 * by kind, and for each group merges the surfaces' geometry, picks a shader and creates the
 * material. The parts come out in list order, which the tanker's slot numbers depend on.
 */
#include "content/level/trucks/ModelParts.h"

#include <span>

namespace content::level::trucks {
namespace {

using S = Surface;

// A null name stands for the load body, which is named by kind. The span only refers to its
// surfaces, so they must live in constants like those below.
struct Group {
  const char* name;
  std::span<const Surface> surfaces;
};

constexpr Surface kBody[] = {S::Body}, kCab[] = {S::Cab}, kTrim[] = {S::Trim},
                  kGlass[] = {S::Glass}, kChrome[] = {S::Chrome}, kDeck[] = {S::Deck},
                  kLocker[] = {S::Locker}, kHazard[] = {S::Hazard}, kMarker[] = {S::Marker},
                  kRubber[] = {S::Rubber};
constexpr Surface kDetails[] = {S::Frame,  S::Chrome, S::Lamp, S::TailLamp, S::Marker,
                                S::Rubber, S::Deck,   S::Seat, S::Hazard,   S::Locker};
// What the tanker gives no slot of its own. Both group lists hold the same fourteen surfaces once
// each; one left out would not be drawn, and one listed twice would be drawn twice.
constexpr Surface kTankerDetails[] = {S::Frame, S::Lamp, S::TailLamp, S::Seat};

constexpr Group kTruckGroups[] = {{nullptr, kBody},
                                  {"CabinBody", kCab},
                                  {"Trim", kTrim},
                                  {"Windows", kGlass},
                                  {"Details", kDetails}};
// The tanker body's material list, slot by slot.
constexpr Group kTankerGroups[ModelParts::kTankerSlots] = {
    {"CabinBody", kCab},   {"Trim", kTrim},           {"Details", kTankerDetails},
    {"Windows", kGlass},   {"Chrome", kChrome},       {"Walkway", kDeck},
    {"Fittings", kLocker}, {"HazardPlates", kHazard}, {"Markers", kMarker},
    {"MudFlaps", kRubber}, {nullptr, kBody}};
// The load body's name, in truck order.
constexpr const char* kLoadBodies[] = {"CargoBed", "Tipper", "StakeBed", "Tank"};

// Only a group of one surface can be transparent or unlit, so markers are unlit on the tanker but
// lit inside the other trucks' Details.
render::ShaderKind ShaderOf(const Group& g) {
  if (g.surfaces.size() != 1) return render::ShaderKind::Lit;
  if (g.surfaces[0] == S::Glass) return render::ShaderKind::Transparent;
  if (g.surfaces[0] == S::Marker) return render::ShaderKind::Unlit;  // they glow a little
  return render::ShaderKind::Lit;
}

}  // namespace

std::vector<ModelPart> ModelParts::Of(const TruckShape& shape, const std::string& prefix) {
  const bool tanker = shape.kind() == vehicle::TruckKind::OilTanker;
  std::span<const Group> groups =
      tanker ? std::span<const Group>(kTankerGroups) : std::span<const Group>(kTruckGroups);
  std::vector<ModelPart> parts;
  for (const Group& g : groups) {
    // One surface: its colour is the material's, to be swapped; several: each in its vertices.
    const bool merged = g.surfaces.size() > 1;
    // White leaves the merged vertex colours as they are.
    const render::Color color =
        merged ? render::Color::white : Surfaces::ColorOf(shape.kind(), g.surfaces[0]);
    const std::string name = g.name ? g.name : kLoadBodies[static_cast<int>(shape.kind()) - 1];
    // The part keeps the bare name, while its mesh and material also carry the prefix. A merged
    // part reports its first surface, so Details counts as Frame.
    parts.push_back({name, g.surfaces[0], shape.Merge(g.surfaces, merged, prefix + name),
                     render::Material::Create(prefix + name, ShaderOf(g), color)});
  }
  return parts;
}

}  // namespace content::level::trucks

#pragma once
// A truck's static look cut into one part per material. Most trucks have five: the load body,
// the cab, the trim and the windows, each with a material of its own so that a paint can take
// its place, and one vertex-coloured part for everything else. The tanker's parts are the
// eleven of its body's material list, in order, slot 10 its tank.
#include <memory>
#include <string>
#include <vector>

#include "content/level/trucks/TruckShape.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace content::level::trucks {

struct ModelPart {
  std::string name;
  Surface surface;  // the first of its surfaces: Body for the load body, Cab for the cab
  std::shared_ptr<render::Mesh> mesh;
  std::shared_ptr<render::Material> material;
};

class ModelParts {
 public:
  static constexpr int kTankerSlots = 11;
  static constexpr int kTankerPaintSlot = 10;
  // Part names: the load body after its kind ("CargoBed", "Tipper", "StakeBed", "Tank"), the cab
  // "CabinBody", "Trim", "Windows", "Details", and on the tanker "Chrome", "Walkway",
  // "Fittings", "HazardPlates", "Markers" and "MudFlaps". Materials are named prefix + part.
  static std::vector<ModelPart> Of(const TruckShape& shape, const std::string& prefix);
};

}  // namespace content::level::trucks

#pragma once
// The paints the level scene hands to the game: the garage's six body colours for truck 1, in
// the order of the colour values (entry n - 1 is colour n), and the tanker's eight liveries in
// the order of its cargo items.
#include <memory>
#include <vector>

#include "platform/render/Material.h"

namespace content::level::trucks {

class TruckPaints {
 public:
  using Materials = std::vector<std::shared_ptr<render::Material>>;
  static constexpr int kGarageColors = 6;
  static constexpr int kTankerPaints = 8;
  // Red, yellow, green, blue, sea green and the orange of the last swatch, as the garage shows
  // them.
  static Materials GarageColors();
  // Oil, danger, water, drinking water, milk, petrol, fuel, and the last livery.
  static Materials TankerPaints();
};

}  // namespace content::level::trucks

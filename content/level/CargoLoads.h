#pragma once
// The nine loads that trucks 1 to 3 carry: each a group of loose rigid bodies tagged "Box",
// packed on the truck's load bed from the headboard back.
#include <string>

#include "platform/engine/Engine.h"
#include "platform/vehicle/TruckTuning.h"

namespace content::level {

class CargoLoads {
 public:
  static constexpr int kItems = 9;  // in the cargo screens' item order
  // A new inactive group named name under truck holding load item (0 to 8); throws
  // std::out_of_range for another item or a truck without a loose bed.
  static engine::GameObject* Build(engine::GameObject& truck, vehicle::TruckKind kind, int item,
                                   const std::string& name);
};

}  // namespace content::level

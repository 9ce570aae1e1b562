#pragma once
// Dresses a physical truck of the level scene (TruckBuilder's) in its look, under a "Model"
// child that carries no collider: the pieces of its static look, the wheels the vehicle
// controller turns and steers, the headlights it switches, the cabin's inside for the cabin
// view and, in trucks 1 and 2, two people in the cab. Truck 1's body takes the garage's colour
// (its cab and trim follow), and the tanker's body lists the eleven materials the cargo screen
// repaints in slot 10.
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/vehicle/TruckBuilder.h"

namespace content::level::trucks {

struct DressedTruck {
  engine::GameObject* model = nullptr;
  // The object whose renderer holds the body's material list: the load body (truck 1's takes
  // the garage's colour), or the tanker's "TankerBody" with its eleven slots.
  engine::GameObject* body = nullptr;
  engine::GameObject* cabinBody = nullptr;    // hidden from the cabin view
  engine::GameObject* cabinInside = nullptr;  // shown in the cabin view only
  std::vector<engine::GameObject*> drivers;   // none in trucks 3 and 4
};

class TruckDresser {
 public:
  static DressedTruck Dress(const vehicle::BuiltTruck& built, vehicle::TruckKind kind);
  // The first object of that name under truck, depth first; throws std::runtime_error naming
  // both when there is none.
  static engine::GameObject& Part(engine::GameObject& truck, const std::string& name);
};

}  // namespace content::level::trucks

#pragma once
#include <memory>
#include <string>
#include <vector>

#include "TruckTuning.h"
#include "platform/engine/Engine.h"
#include "platform/physics/PhysicsMaterial.h"

namespace physics {
class Rigidbody;
}

namespace vehicle {

class VehicleController;

struct BuiltTruck {
  engine::GameObject* truck = nullptr;
  physics::Rigidbody* body = nullptr;
  VehicleController* controller = nullptr;
  std::vector<engine::GameObject*> cargo;
};

// Makes the physical side of a truck from its tuning: the object tagged
// "Player" with its Rigidbody and VehicleController, the chassis and cab
// colliders (material "Player", which the atmosphere zones look for) and the
// load bed (floor, side lips, headboard and tailgate), plus loose cargo.
// Meshes and the rest of the look are the scene's.
class TruckBuilder {
 public:
  static BuiltTruck Build(engine::Engine& e, TruckKind kind, const std::string& name,
                          engine::Transform* parent = nullptr);
  // Loose rigid bodies tagged "Box", stacked on the bed as children of the
  // truck; none for a truck without a loose bed.
  static std::vector<engine::GameObject*> LoadCargo(engine::GameObject& truck, TruckKind kind);
  // True while a cargo body still lies on its truck's bed.
  static bool OnBed(const engine::GameObject& truck, TruckKind kind, const engine::GameObject& box);

  static const std::shared_ptr<physics::PhysicsMaterial>& BodyMaterial();
  static const std::shared_ptr<physics::PhysicsMaterial>& BedMaterial();
  static const std::shared_ptr<physics::PhysicsMaterial>& CargoMaterial();
};

}  // namespace vehicle

#pragma once
// Flat-shaded low-poly truck models built from boxes and cylinders, one look
// per truck: the cargo truck with its crates, the dumper with its tipper, truck
// 3 with its timber load and the oil tanker with its tank.
#include <memory>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/render/Material.h"

namespace content::art {

enum class TruckLook { Cargo = 1, Dumper = 2, Timber = 3, Tanker = 4 };

// The three parts of a truck that take a paint, each an object whose
// MeshRenderer holds the paint in slot 0.
struct TruckParts {
  engine::GameObject* root = nullptr;
  engine::GameObject* body = nullptr;   // the load body: bed, tipper, load frame or tank
  engine::GameObject* cabin = nullptr;  // the cab
  engine::GameObject* trim = nullptr;   // the cab roof and the bumper stripe
};

class TruckModel {
 public:
  // A truck standing on y = 0, nose along +Z, under parent. The truck number's
  // own colours are used unless paint is given (then body, cabin and trim take it).
  static TruckParts Build(engine::Engine& e, TruckLook look, const std::string& name,
                          engine::GameObject* parent, std::shared_ptr<render::Material> paint = {});
  // The body colour the truck number comes in.
  static render::Color BodyColor(TruckLook look);
  // The display name of the truck number ("Cargo Truck", ...).
  static const char* DisplayName(TruckLook look);
};

}  // namespace content::art

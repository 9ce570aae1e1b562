#pragma once
// The four trucks as the menus show them: the same low-poly looks the level's
// trucks wear (content/level/trucks), standing still on y = 0, with a load on
// show: the cargo truck's crates, the dumper's gravel, truck 3's logs; the
// oil tanker carries its tank.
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
  engine::GameObject* body = nullptr;   // the load body: drop-side bed, tipper, stake bed or tank
  engine::GameObject* cabin = nullptr;  // the cab's panels
  engine::GameObject* trim = nullptr;   // the roof spoiler or visor and the stripes
};

class TruckModel {
 public:
  // A truck standing on y = 0, nose along +Z, its middle over parent's origin.
  // The truck number's own colours are used unless paint is given (then body,
  // cabin and trim take it).
  static TruckParts Build(engine::Engine& e, TruckLook look, const std::string& name,
                          engine::GameObject* parent, std::shared_ptr<render::Material> paint = {});
  // The body colour the truck number comes in.
  static render::Color BodyColor(TruckLook look);
  // The display name of the truck number ("Cargo Truck", ...).
  static const char* DisplayName(TruckLook look);
};

}  // namespace content::art

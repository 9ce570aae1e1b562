#pragma once
// A mesh made only when its object first shows. The map holds the scenery of every route and
// every look, but a level shows one route in one look; making each merged mesh on its object's
// first activation keeps the meshes no level shows from ever taking memory.
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace content::scenery {

class DeferredMesh : public engine::Component {
  ENGINE_COMPONENT(DeferredMesh)
 public:
  using Maker = std::function<std::shared_ptr<render::Mesh>()>;
  Maker make;

  // A new child of parent drawing with material the mesh make gives when it first shows.
  static DeferredMesh* Attach(engine::GameObject& parent, std::string name, Maker make,
                              std::shared_ptr<render::Material> material);

  // Puts the made mesh into the object's MeshFilter, once.
  void Build();
  bool built() const { return !make; }

  void Awake() override { Build(); }
};

}  // namespace content::scenery

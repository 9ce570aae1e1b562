#pragma once
#include <memory>

#include "platform/engine/Component.h"
#include "platform/render/Mesh.h"

namespace render {

// The mesh an object's MeshRenderer draws.
class MeshFilter : public engine::Component {
  ENGINE_COMPONENT(MeshFilter)

 public:
  std::shared_ptr<Mesh> mesh;

  ENGINE_FIELDS(mesh)
};

}  // namespace render

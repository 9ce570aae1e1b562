#pragma once
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/render/Material.h"

namespace render {

// Draws the object's MeshFilter mesh; submesh i uses materials[i]. Slot order
// matters: the game repaints a body by putting a material into a given slot.
// Materials are shared: the list holds the same assets the scene made.
class MeshRenderer : public engine::Component {
  ENGINE_COMPONENT(MeshRenderer)

 public:
  std::vector<std::shared_ptr<Material>> materials;
  bool castShadows = true;
  bool receiveShadows = true;

  // Slot 0, or empty when the list is.
  std::shared_ptr<Material> material() const;
  // Puts m into slot 0 (making the slot when the list is empty).
  void SetMaterial(std::shared_ptr<Material> m);
  // The material in slot i; throws std::out_of_range naming the object when absent.
  const std::shared_ptr<Material>& MaterialAt(std::size_t slot) const;
  void SetMaterials(std::vector<std::shared_ptr<Material>> list) { materials = std::move(list); }

  ENGINE_FIELDS(materials, castShadows, receiveShadows)
};

}  // namespace render

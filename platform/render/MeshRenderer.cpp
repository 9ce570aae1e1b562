/*
 * Reads and replaces entries of the material list, with slot 0 serving as the renderer's main
 * material. material() accepts an empty list, while MaterialAt throws for an absent slot.
 */
#include "platform/render/MeshRenderer.h"

#include <stdexcept>
#include <string>

namespace render {

std::shared_ptr<Material> MeshRenderer::material() const {
  return materials.empty() ? nullptr : materials.front();
}

void MeshRenderer::SetMaterial(std::shared_ptr<Material> m) {
  if (materials.empty()) {
    materials.push_back(std::move(m));
  } else {
    materials.front() = std::move(m);
  }
}

// The returned reference points into materials, so growing or replacing the list invalidates it.
const std::shared_ptr<Material>& MeshRenderer::MaterialAt(std::size_t slot) const {
  if (slot >= materials.size()) {
    throw std::out_of_range("the renderer of \"" + ObjectName() + "\" has " +
                            std::to_string(materials.size()) + " material slots, not slot " +
                            std::to_string(slot));
  }
  return materials[slot];
}

}  // namespace render

/*
 * Once a frame, compares one slot of another renderer's material list with the material last taken
 * from it, and on a change gives this object's renderer that material, a darkened copy of it or
 * the part's own material.
 */
#include "content/level/trucks/PaintFollower.h"

#include <stdexcept>
#include <string>

namespace content::level::trucks {

void PaintFollower::LateUpdate() {
  if (!body) return;
  if (slot < 0 || static_cast<std::size_t>(slot) >= body->materials.size()) {
    throw std::out_of_range("PaintFollower on " + gameObject().name + ": the body " +
                            body->gameObject().name + " has " +
                            std::to_string(body->materials.size()) + " material slots, not slot " +
                            std::to_string(slot));
  }
  const std::shared_ptr<render::Material>& now = body->materials[slot];
  if (now == (worn_ ? worn_ : built)) return;
  auto* own = gameObject().GetComponent<render::MeshRenderer>();
  if (!own) {
    throw std::runtime_error("PaintFollower on " + gameObject().name + " has no MeshRenderer");
  }
  // Saved before the first swap, so the part can return to it when the slot holds built again or
  // is empty.
  if (!own_) own_ = own->material();
  worn_ = now;
  if (!now || now == built) {
    own->SetMaterial(own_);
  } else if (shade == 1.0f) {
    own->SetMaterial(now);
  } else {
    auto darker = now->Copy(now->name + "Shaded");
    // A shade of 0.7 turns a red of 0.82 into 0.574; alpha is kept.
    darker->color = {now->color.r * shade, now->color.g * shade, now->color.b * shade,
                     now->color.a};
    own->SetMaterial(darker);
  }
}

}  // namespace content::level::trucks

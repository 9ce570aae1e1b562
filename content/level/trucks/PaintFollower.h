#pragma once
// A part of a truck that wears what one slot of its body's material list holds. The renderer
// draws slot 0 of a list only, so a body whose list names many materials (the tanker's eleven)
// hands each slot to a part of its own; and the cab of truck 1 takes the garage's colour when
// the body does. While the slot keeps the material it was built with, the piece keeps its own.
#include <memory>

#include "platform/engine/Engine.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

namespace content::level::trucks {

class PaintFollower : public engine::Component {
  ENGINE_COMPONENT(PaintFollower)
 public:
  engine::Ref<render::MeshRenderer> body;  // the renderer whose slot is followed
  int slot = 0;
  float shade = 1.0f;                       // below 1: a darker copy of the slot's material
  std::shared_ptr<render::Material> built;  // what the slot held when the truck was built
  ENGINE_FIELDS(body, slot, shade, built)

  // After the frame's repaints (the garage colour's, the tanker's timed one).
  void LateUpdate() override;

 private:
  std::shared_ptr<render::Material> worn_;  // the slot's material the piece last took
  std::shared_ptr<render::Material> own_;   // the piece's material as built
};

}  // namespace content::level::trucks

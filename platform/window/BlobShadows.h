#pragma once
#include <memory>

#include "platform/engine/Engine.h"
#include "platform/window/GlProgram.h"
#include "platform/window/GpuMesh.h"
#include "platform/window/SceneLighting.h"

namespace window {

// Soft dark patches under moving bodies (every object with a Rigidbody: the
// trucks and their loads), the size of the body's drawn footprint and lying
// under it in the body's own plane, so they tilt with it on a slope. They cost
// one small quad each, where shadow maps would cost a second pass of the scene.
class BlobShadows {
 public:
  BlobShadows();
  void Draw(const engine::Engine& e, const engine::Mat4& viewProj, const SceneLighting& lighting);

 private:
  GlProgram program_;
  std::unique_ptr<GpuMesh> quad_;
};

}  // namespace window

/*
 * Draws a flat blob under objects that carry a physics body, sized from the meshes they show. For
 * such an object the footprint is measured in the body's own space, checked against size limits,
 * and turned into a model matrix for one shared unit quad. Working in local space lets the patch
 * turn and tilt with the body.
 */
#include "platform/window/BlobShadows.h"

#include <glm/gtc/matrix_transform.hpp>
#include <limits>

#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/window/ShaderSources.h"

namespace window {
namespace {

constexpr const char* kBodyClass = "Rigidbody";
constexpr float kStrength = 0.55f;
constexpr float kSpread = 1.15f;  // the patch reaches a little past the body
constexpr float kLift = 0.04f;    // metres above the ground it lies on
constexpr float kMinSize = 0.25f, kMaxSize = 40.0f;

// The body's drawn parts in its own space: renderers on it and below it, down
// to any child body of its own.
bool LocalFootprint(const engine::GameObject& body, engine::Vec3& lo, engine::Vec3& hi) {
  // The box starts inside out, so the first corner sets both ends; with no usable mesh it stays
  // that way and the result is false.
  lo = engine::Vec3(std::numeric_limits<float>::max());
  hi = -lo;
  bool any = false;
  const engine::Transform& bt = body.transform();
  for (render::MeshRenderer* r : body.GetComponentsInChildren<render::MeshRenderer>()) {
    if (!r->enabled() || !r->castShadows) continue;
    const engine::GameObject& g = r->gameObject();
    const engine::GameObject* owner = &g;
    // Climbs to the nearest object with a body. A part under a child body stops there and is left
    // to that body's own blob.
    while (owner != &body && !owner->GetComponentByName(kBodyClass))
      owner = &owner->transform().parent()->gameObject();
    if (owner != &body) continue;
    const render::MeshFilter* f = g.GetComponent<render::MeshFilter>();
    if (!f || !f->mesh || f->mesh->positions.empty()) continue;
    const render::Bounds b = f->mesh->bounds();
    const engine::Mat4 toWorld = g.transform().localToWorldMatrix();
    // The bits of k choose max or min per axis: k = 5 gives max x, min y, max z. All eight corners
    // are needed because a part may be rotated against the body.
    for (int k = 0; k < 8; ++k) {
      const engine::Vec3 corner(k & 1 ? b.max.x : b.min.x, k & 2 ? b.max.y : b.min.y,
                                k & 4 ? b.max.z : b.min.z);
      const engine::Vec3 local =
          bt.InverseTransformPoint(engine::Vec3(toWorld * engine::Vec4(corner, 1)));
      lo = glm::min(lo, local);
      hi = glm::max(hi, local);
      any = true;
    }
  }
  return any;
}

}  // namespace

BlobShadows::BlobShadows() : program_("blob shadow", shaders::kBlobVertex, shaders::kBlobFragment) {
  render::Mesh quad("blob");
  // One unit wide and centred on the origin, so the scale in Draw is directly the patch's size.
  quad.AddQuad({-0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f});
  quad_ = std::make_unique<GpuMesh>(quad);
}

void BlobShadows::Draw(const engine::Engine& e, const engine::Mat4& viewProj,
                       const SceneLighting& lighting) {
  bool begun = false;
  e.ForEachObject(
      [&](engine::GameObject& g) {
        if (!g.GetComponentByName(kBodyClass)) return;
        engine::Vec3 lo, hi;
        if (!LocalFootprint(g, lo, hi)) return;
        const engine::Vec3 size = hi - lo;
        if (size.x < kMinSize || size.z < kMinSize || size.x > kMaxSize || size.z > kMaxSize)
          return;
        // Program and lighting are set once, at the first body that passes the checks; a scene
        // without one sets nothing.
        if (!begun) {
          program_.Use();
          program_.Set("uViewProj", viewProj);
          program_.Set("uStrength", kStrength);
          lighting.Apply(program_);
          begun = true;
        }
        const engine::Vec3 centre((lo.x + hi.x) * 0.5f, lo.y + kLift, (lo.z + hi.z) * 0.5f);
        engine::Mat4 model = glm::translate(g.transform().localToWorldMatrix(), centre);
        // Scaling applies before the move to the centre: a 2 by 6 footprint gives a 2.3 by 6.9
        // patch.
        model = glm::scale(model, {size.x * kSpread, 1.0f, size.z * kSpread});
        program_.Set("uModel", model);
        quad_->Draw();
      },
      false);
}

}  // namespace window

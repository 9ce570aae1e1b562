#pragma once
// Builds one mesh out of many flat-shaded parts, each coloured through its vertices and mapped
// onto a region of a shared texture, so a whole roadside of trees or signs is one draw call.
#include <memory>
#include <string>

#include "platform/engine/Math.h"
#include "platform/render/Color.h"
#include "platform/render/Mesh.h"

namespace content::scenery {

// Where a part with no region of its own samples the texture: the middle of the scenery
// atlas's plain white patch.
inline constexpr engine::Vec2 kPlainUv{0.0625f, 0.125f};

// A region of a texture, in texture coordinates; a region of zero size samples one texel.
struct UvRect {
  engine::Vec2 min = kPlainUv;
  engine::Vec2 max = kPlainUv;
  engine::Vec2 At(float u, float v) const { return min + (max - min) * engine::Vec2(u, v); }
};

class MeshMerger {
 public:
  explicit MeshMerger(std::string name);

  // Where the next parts go: their own coordinates are taken through this frame.
  void SetFrame(const engine::Mat4& frame) { frame_ = frame; }
  const engine::Mat4& frame() const { return frame_; }
  // A frame standing at position, turned yaw degrees about the vertical (0 faces +Z).
  static engine::Mat4 Frame(const engine::Vec3& position, float yawDegrees,
                            const engine::Vec3& scale = engine::Vec3(1.0f));

  // A convex polygon, corners in order; its front is the side cross(b - a, c - a) points to.
  void Face(const engine::Vec3* corners, const engine::Vec2* uvs, int count,
            const render::Color& color);
  // A rectangle facing a viewer who sees right and up as given, with the region unmirrored.
  void Panel(const engine::Vec3& centre, const engine::Vec3& right, const engine::Vec3& up,
             float halfWidth, float halfHeight, const render::Color& color, const UvRect& uv,
             bool twoSided = false);
  // A regular polygon of the given corners facing the same way, the region mapped on its
  // bounding square; startDegrees turns the first corner from "right".
  void Disc(const engine::Vec3& centre, const engine::Vec3& right, const engine::Vec3& up,
            float radius, int corners, float startDegrees, const render::Color& color,
            const UvRect& uv);
  // Axis-aligned in the frame, centred on centre.
  void Box(const engine::Vec3& centre, const engine::Vec3& size, const render::Color& color,
           const UvRect& uv = {});
  // An upright prism or cone: sides flat faces from a base ring of bottomRadius at base to a
  // top ring of topRadius (0: a point) height above it; caps close its ends.
  void Frustum(const engine::Vec3& base, float bottomRadius, float topRadius, float height,
               int sides, const render::Color& color, const UvRect& uv = {},
               float startDegrees = 0.0f, bool caps = true);
  // A box from a to b, size across the way between them (beams, rails, wires).
  void Beam(const engine::Vec3& a, const engine::Vec3& b, float width, float thickness,
            const render::Color& color, const UvRect& uv = {});

  bool empty() const { return mesh_->positions.empty(); }
  std::size_t vertexCount() const { return mesh_->positions.size(); }
  // The mesh made so far; the merger starts a new one.
  std::shared_ptr<render::Mesh> Take();

 private:
  engine::Vec3 Place(const engine::Vec3& local) const;

  std::string name_;
  std::shared_ptr<render::Mesh> mesh_;
  engine::Mat4 frame_{1.0f};
};

}  // namespace content::scenery

/*
 * Appends simple shapes to one mesh as flat-shaded polygons. Each shape works out its corners in
 * local coordinates and passes them to Face, which takes them through frame_, finds one normal and
 * fills the vertex arrays in step, so one index serves all four. The frame in force when a part is
 * added decides where it lands, so it must be set first. Take hands the mesh over and starts an
 * empty one, but the frame carries on.
 */
#include "content/level/scenery/MeshMerger.h"

#include <cmath>
#include <numbers>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

namespace content::scenery {

using engine::Vec2;
using engine::Vec3;

namespace {

constexpr float kDegrees = std::numbers::pi_v<float> / 180.0f;

}  // namespace

// The mesh has to read name_, not the parameter: name_ is declared first, so the string has
// already been moved into it.
MeshMerger::MeshMerger(std::string name)
    : name_(std::move(name)), mesh_(std::make_shared<render::Mesh>(name_)) {}

engine::Mat4 MeshMerger::Frame(const Vec3& position, float yawDegrees, const Vec3& scale) {
  // Each call multiplies on the right, so a point is scaled first, then turned, then moved. A yaw
  // of 90 takes local +Z to +X.
  engine::Mat4 m = glm::translate(engine::Mat4(1.0f), position);
  m = glm::rotate(m, yawDegrees * kDegrees, Vec3(0, 1, 0));
  return glm::scale(m, scale);
}

Vec3 MeshMerger::Place(const Vec3& local) const {
  return Vec3(frame_ * engine::Vec4(local, 1.0f));
}

void MeshMerger::Face(const Vec3* corners, const Vec2* uvs, int count, const render::Color& color) {
  if (count < 3) return;
  std::vector<Vec3> p(static_cast<std::size_t>(count));
  // The normal is worked out from the placed corners, so an uneven scale needs no separate normal
  // matrix.
  for (int i = 0; i < count; ++i) p[i] = Place(corners[i]);
  // Newell's normal holds when a corner repeats (a cone's tip) or the frame scales.
  Vec3 n(0.0f);
  for (int i = 0; i < count; ++i) {
    const Vec3& a = p[i];
    const Vec3& b = p[(i + 1) % count];
    n += Vec3((a.y - b.y) * (a.z + b.z), (a.z - b.z) * (a.x + b.x), (a.x - b.x) * (a.y + b.y));
  }
  // The sum's length is twice the polygon's area, so dividing by it also guards against a polygon
  // that has collapsed to a line.
  const float len = glm::length(n);
  if (len < 1e-9f) return;  // no area
  n /= len;
  // Read before the pushes, as the index of this face's first vertex. Vertices aren't shared
  // between faces, which keeps the edges hard.
  const auto base = static_cast<std::uint32_t>(mesh_->positions.size());
  for (int i = 0; i < count; ++i) {
    mesh_->positions.push_back(p[i]);
    mesh_->normals.push_back(n);
    mesh_->uvs.push_back(uvs ? uvs[i] : kPlainUv);
    mesh_->colors.push_back(color);
  }
  // A fan from the first corner, hence the need for a convex shape: 5 corners give (0,1,2),
  // (0,2,3) and (0,3,4).
  for (int i = 1; i + 1 < count; ++i)
    mesh_->indices.insert(mesh_->indices.end(), {base, base + static_cast<std::uint32_t>(i),
                                                 base + static_cast<std::uint32_t>(i + 1)});
}

void MeshMerger::Panel(const Vec3& centre, const Vec3& right, const Vec3& up, float halfWidth,
                       float halfHeight, const render::Color& color, const UvRect& uv,
                       bool twoSided) {
  // With right +X and up +Y the corner order gives a normal of -Z, towards a viewer who looks
  // along +Z.
  const Vec3 r = right * halfWidth, u = up * halfHeight;
  // Clockwise as the viewer sees it: the front then faces the viewer.
  const Vec3 front[] = {centre - r - u, centre - r + u, centre + r + u, centre + r - u};
  const Vec2 frontUv[] = {uv.At(0, 0), uv.At(0, 1), uv.At(1, 1), uv.At(1, 0)};
  Face(front, frontUv, 4, color);
  if (!twoSided) return;
  // The same corners reversed turn the normal round. Each keeps its texture coordinate, so the
  // region reads mirrored from behind.
  const Vec3 back[] = {front[3], front[2], front[1], front[0]};
  const Vec2 backUv[] = {frontUv[3], frontUv[2], frontUv[1], frontUv[0]};
  Face(back, backUv, 4, color);
}

void MeshMerger::Disc(const Vec3& centre, const Vec3& right, const Vec3& up, float radius,
                      int corners, float startDegrees, const render::Color& color,
                      const UvRect& uv) {
  std::vector<Vec3> p;
  std::vector<Vec2> t;
  for (int k = 0; k < corners; ++k) {
    // Decreasing angles run clockwise as the viewer sees them.
    const float a = (startDegrees - 360.0f * k / corners) * kDegrees;
    const float c = std::cos(a), s = std::sin(a);
    p.push_back(centre + (right * c + up * s) * radius);
    // The unit circle is mapped from -1..1 to 0..1, whatever the radius: angle 0 samples (1, 0.5)
    // of the region, 90 degrees (0.5, 1).
    t.push_back(uv.At(0.5f + 0.5f * c, 0.5f + 0.5f * s));
  }
  Face(p.data(), t.data(), corners, color);
}

void MeshMerger::Box(const Vec3& c, const Vec3& size, const render::Color& color,
                     const UvRect& uv) {
  const Vec3 h = size * 0.5f;
  struct Side {
    Vec3 out, u, v;  // u x v = out
  };
  static constexpr Side kSides[] = {
      {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
      {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
      {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
  };
  const Vec2 t[] = {uv.At(0, 0), uv.At(1, 0), uv.At(1, 1), uv.At(0, 1)};
  for (const Side& s : kSides) {
    // Multiplying by h picks the half size along each axis. For size (2, 4, 6) the +X side has its
    // middle 1 out, u = (0, 0, -3) and v = (0, 2, 0).
    const Vec3 m = c + s.out * h, u = s.u * h, v = s.v * h;
    const Vec3 q[] = {m - u - v, m + u - v, m + u + v, m - u + v};
    Face(q, t, 4, color);
  }
}

void MeshMerger::Frustum(const Vec3& base, float bottomRadius, float topRadius, float height,
                         int sides, const render::Color& color, const UvRect& uv,
                         float startDegrees, bool caps) {
  auto rim = [&](int k, float r, float y) {
    const float a = (startDegrees + 360.0f * k / sides) * kDegrees;
    return base + Vec3(r * std::cos(a), y, r * std::sin(a));
  };
  const Vec3 top = base + Vec3(0, height, 0);
  // Hanging downwards, the rings run the other way round so the sides still face out.
  const int flip = height < 0 ? 1 : 0;
  for (int k = 0; k < sides; ++k) {
    // Swapping the two ends reverses the winding of sides and caps together: for k = 0 the pair
    // (0, 1) becomes (1, 0).
    const int k0 = k + flip, k1 = k + 1 - flip;
    const Vec3 b0 = rim(k0, bottomRadius, 0), b1 = rim(k1, bottomRadius, 0);
    // The last side ends at u = 1 instead of wrapping to 0, so the region goes round exactly once.
    const float u0 = static_cast<float>(k0) / sides, u1 = static_cast<float>(k1) / sides;
    if (topRadius > 0) {
      const Vec3 t0 = rim(k0, topRadius, height), t1 = rim(k1, topRadius, height);
      const Vec3 q[] = {b0, t0, t1, b1};
      const Vec2 qt[] = {uv.At(u0, 0), uv.At(u0, 1), uv.At(u1, 1), uv.At(u1, 0)};
      Face(q, qt, 4, color);
      // The caps are fans about the ring centres, one triangle per side, and with no coordinates
      // given they sample kPlainUv. A cone has no top cap.
      const Vec3 cap[] = {top, t1, t0};
      if (caps) Face(cap, nullptr, 3, color);
    } else {
      const Vec3 q[] = {b0, top, b1};
      // The tip takes the middle of its side's strip: with 4 sides the first spans 0 to 0.25 and
      // its tip samples 0.125.
      const Vec2 qt[] = {uv.At(u0, 0), uv.At((u0 + u1) * 0.5f, 1), uv.At(u1, 0)};
      Face(q, qt, 3, color);
    }
    const Vec3 bottom[] = {base, b0, b1};
    if (caps && bottomRadius > 0) Face(bottom, nullptr, 3, color);
  }
}

void MeshMerger::Beam(const Vec3& a, const Vec3& b, float width, float thickness,
                      const render::Color& color, const UvRect& uv) {
  const Vec3 axis = b - a;
  const float length = glm::length(axis);
  if (length < 1e-6f) return;
  const Vec3 forward = axis / length;
  // Level and square to the beam, so width runs sideways and thickness upwards. A vertical beam
  // makes this cross product vanish, and +X stands in.
  Vec3 side = glm::cross(Vec3(0, 1, 0), forward);
  side = glm::length(side) < 1e-4f ? Vec3(1, 0, 0) : glm::normalize(side);
  const Vec3 up = glm::cross(forward, side);
  engine::Mat4 local(1.0f);
  local[0] = engine::Vec4(side * width, 0);
  local[1] = engine::Vec4(up * thickness, 0);
  local[2] = engine::Vec4(forward * length, 0);
  local[3] = engine::Vec4((a + b) * 0.5f, 1);
  // The unit box is stretched by a temporary frame nested in the current one, so a and b are still
  // read in the caller's frame. Without the restore, later parts would be placed inside the beam.
  const engine::Mat4 outer = frame_;
  frame_ = outer * local;
  Box(Vec3(0.0f), Vec3(1.0f), color, uv);
  frame_ = outer;
}

std::shared_ptr<render::Mesh> MeshMerger::Take() {
  auto out = std::move(mesh_);
  // The move leaves mesh_ null, and Face, empty and vertexCount all dereference it, so a new mesh
  // must follow at once.
  mesh_ = std::make_shared<render::Mesh>(name_);
  return out;
}

}  // namespace content::scenery

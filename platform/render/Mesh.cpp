/*
 * Builds triangle meshes and keeps their data consistent. The shape makers check their arguments,
 * then add vertices and indices through AddVertex, AddTriangle and AddQuad, or write the indices
 * directly for a plane. Corners run counter-clockwise seen from outside, and the normals computed
 * from them depend on that order. RecalculateNormals derives normals from the triangles afresh,
 * and Validate checks that the arrays fit together. Revisions are drawn from one shared counter,
 * so a changed mesh can be told from its earlier state.
 */
#include "platform/render/Mesh.h"

#include <atomic>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace render {

using engine::Vec2;
using engine::Vec3;

namespace {

// Revisions come from one count for every mesh, so that no two states of any
// two of them share one (a copy keyed by address and revision cannot be fooled
// by a new mesh where a dead one lived).
std::uint64_t NextRevision() {
  static std::atomic<std::uint64_t> count{0};
  // The first number handed out is 1. Relaxed order is enough because only uniqueness matters; the
  // count does not publish any other data between threads.
  return count.fetch_add(1, std::memory_order_relaxed) + 1;
}

void RequirePositive(const std::string& mesh, const char* what, double v) {
  // Written as a negation so that NaN is refused too; v <= 0 would let it through.
  if (!(v > 0)) {
    throw std::invalid_argument("mesh \"" + mesh + "\" needs a positive " + what + ", not " +
                                std::to_string(v));
  }
}

void RequireAtLeast(const std::string& mesh, const char* what, int v, int least) {
  if (v < least) {
    throw std::invalid_argument("mesh \"" + mesh + "\" needs at least " + std::to_string(least) +
                                " " + what + ", not " + std::to_string(v));
  }
}

Vec3 SafeNormalize(const Vec3& v) {
  const float len = glm::length(v);
  // Points up when the vector is too short to have a usable direction, which avoids dividing by
  // zero.
  return len > 1e-12f ? v / len : Vec3(0.0f, 1.0f, 0.0f);
}

}  // namespace

Bounds Mesh::bounds() const {
  if (positions.empty()) return {};
  // Starts from a real vertex rather than zero, so a mesh far from the origin does not get bounds
  // stretched to it.
  Bounds b{positions.front(), positions.front()};
  for (const Vec3& p : positions) {
    b.min = glm::min(b.min, p);
    b.max = glm::max(b.max, p);
  }
  return b;
}

void Mesh::MarkChanged() {
  revision_ = NextRevision();
}

// Expects indices that are in range, since it does not check them; Validate does.
void Mesh::RecalculateNormals() {
  normals.assign(positions.size(), Vec3(0.0f));
  // Adding 2 to i, rather than subtracting from the unsigned size, keeps an empty list from
  // wrapping round. Leftover indices that make no whole triangle are ignored.
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    const std::uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
    // Unnormalised: its length is twice the triangle's area, which weights it.
    const Vec3 n = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
    // A triangle of area 2 adds a vector of length 4 and one of area 0.5 a vector of length 1, so
    // the larger pulls a shared vertex's normal four times as hard.
    normals[a] += n;
    normals[b] += n;
    normals[c] += n;
  }
  // A vertex that no triangle uses still has a zero sum here and ends up pointing up.
  for (Vec3& n : normals) n = SafeNormalize(n);
  MarkChanged();  // the normals may have been rewritten in place
}

void Mesh::Validate() const {
  auto fault = [this](const std::string& what) {
    throw std::invalid_argument("mesh \"" + name + "\": " + what);
  };
  const std::size_t n = positions.size();
  if (indices.size() % 3 != 0) {
    fault(std::to_string(indices.size()) + " indices do not make whole triangles");
  }
  for (std::size_t i = 0; i < indices.size(); ++i) {
    if (indices[i] >= n) {
      fault("index " + std::to_string(i) + " is " + std::to_string(indices[i]) + ", past its " +
            std::to_string(n) + " vertices");
    }
  }
  const std::pair<const char*, std::size_t> perVertex[] = {
      {"normals", normals.size()}, {"uvs", uvs.size()}, {"colors", colors.size()}};
  for (auto& [what, count] : perVertex) {
    // An empty array means the mesh lacks that attribute. Otherwise there must be one entry per
    // vertex: 4 vertices with 3 normals is a fault.
    if (count != 0 && count != n) {
      fault(std::string("has ") + std::to_string(count) + " " + what + " for " + std::to_string(n) +
            " vertices");
    }
  }
}

// Grows the three arrays together so they stay the same length, and returns the new vertex's
// index. Colours are not extended.
std::uint32_t Mesh::AddVertex(const Vec3& p, const Vec3& n, const Vec2& uv) {
  positions.push_back(p);
  normals.push_back(n);
  uvs.push_back(uv);
  return static_cast<std::uint32_t>(positions.size() - 1);
}

void Mesh::AddTriangle(const Vec3& a, const Vec3& b, const Vec3& c, const Vec2& ua, const Vec2& ub,
                       const Vec2& uc) {
  // All three corners get the face's own normal and fresh vertices, so neighbouring triangles meet
  // at a hard edge.
  const Vec3 n = SafeNormalize(glm::cross(b - a, c - a));
  const std::uint32_t i = AddVertex(a, n, ua);
  AddVertex(b, n, ub);
  AddVertex(c, n, uc);
  indices.insert(indices.end(), {i, i + 1, i + 2});
}

void Mesh::AddQuad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d) {
  // The diagonals' cross product stays right when one edge shrinks to a point.
  const Vec3 n = SafeNormalize(glm::cross(c - a, d - b));
  const std::uint32_t i = AddVertex(a, n, {0, 0});
  AddVertex(b, n, {1, 0});
  AddVertex(c, n, {1, 1});
  AddVertex(d, n, {0, 1});
  // Splits the quad along its a-c diagonal into a, b, c and a, c, d, both turning the same way.
  indices.insert(indices.end(), {i, i + 1, i + 2, i, i + 2, i + 3});
}

std::shared_ptr<Mesh> Mesh::Box(std::string name, const Vec3& size) {
  RequirePositive(name, "width", size.x);
  RequirePositive(name, "height", size.y);
  RequirePositive(name, "depth", size.z);
  // The name is moved away here, so the checks that quote it have to come first.
  auto m = std::make_shared<Mesh>(std::move(name));
  const Vec3 h = size * 0.5f;
  // Each face as its outward axis and two in-plane axes (u x v = outward).
  struct Face {
    Vec3 out, u, v;
  };
  const Face faces[] = {
      {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
      {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
      {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
  };
  for (const Face& f : faces) {
    const Vec3 c = f.out * h, u = f.u * h, v = f.v * h;
    // For the +X face of a box of size 2 the corners are (1,-1,1), (1,-1,-1), (1,1,-1) and
    // (1,1,1), counter-clockwise seen from +X. Each face has its own four vertices, 24 in all, so
    // the edges stay sharp.
    m->AddQuad(c - u - v, c + u - v, c + u + v, c - u + v);
  }
  return m;
}

std::shared_ptr<Mesh> Mesh::Plane(std::string name, float width, float depth, int cells) {
  RequirePositive(name, "width", width);
  RequirePositive(name, "depth", depth);
  RequireAtLeast(name, "cells", cells, 1);
  auto m = std::make_shared<Mesh>(std::move(name));
  // There is one more vertex than cells along a side. With 2 cells a row holds 3 vertices, and the
  // cell at i = 1, j = 0 has a = 1, b = 2, d = 4 and c = 5.
  const int row = cells + 1;
  for (int j = 0; j <= cells; ++j) {
    for (int i = 0; i <= cells; ++i) {
      const float u = static_cast<float>(i) / cells, v = static_cast<float>(j) / cells;
      m->AddVertex({(u - 0.5f) * width, 0.0f, (v - 0.5f) * depth}, {0, 1, 0}, {u, v});
    }
  }
  for (int j = 0; j < cells; ++j) {
    for (int i = 0; i < cells; ++i) {
      const auto a = static_cast<std::uint32_t>(j * row + i);
      const std::uint32_t b = a + 1, c = a + row + 1, d = a + row;
      // Seen from above (+Y), a -> d -> c runs counter-clockwise.
      m->indices.insert(m->indices.end(), {a, d, c, a, c, b});
    }
  }
  return m;
}

std::shared_ptr<Mesh> Mesh::Cylinder(std::string name, float radius, float height, int segments) {
  RequirePositive(name, "radius", radius);
  RequirePositive(name, "height", height);
  RequireAtLeast(name, "segments", segments, 3);
  auto m = std::make_shared<Mesh>(std::move(name));
  const float top = height * 0.5f, bottom = -top;
  auto rim = [&](int k, float y) {
    const double a = 2 * std::numbers::pi * k / segments;
    return Vec3(radius * static_cast<float>(std::cos(a)), y,
                radius * static_cast<float>(std::sin(a)));
  };
  // Each segment adds a flat side quad and a wedge of each cap, 10 vertices in all. Nothing is
  // shared, so the caps keep straight up and down normals. The last segment closes the ring
  // because rim(segments) is a full turn, back at the start but for rounding.
  for (int k = 0; k < segments; ++k) {
    const Vec3 b0 = rim(k, bottom), b1 = rim(k + 1, bottom);
    const Vec3 t0 = rim(k, top), t1 = rim(k + 1, top);
    m->AddQuad(b0, t0, t1, b1);
    m->AddTriangle({0, top, 0}, t1, t0);
    m->AddTriangle({0, bottom, 0}, b0, b1);
  }
  return m;
}

std::shared_ptr<Mesh> Mesh::Sphere(std::string name, float radius, int segments, int rings) {
  RequirePositive(name, "radius", radius);
  RequireAtLeast(name, "segments", segments, 3);
  RequireAtLeast(name, "rings", rings, 2);
  auto m = std::make_shared<Mesh>(std::move(name));
  auto point = [&](int ring, int k) {
    const double lat = std::numbers::pi * ring / rings;  // 0 at the top pole
    const double lon = 2 * std::numbers::pi * k / segments;
    return Vec3(static_cast<float>(radius * std::sin(lat) * std::cos(lon)),
                static_cast<float>(radius * std::cos(lat)),
                static_cast<float>(radius * std::sin(lat) * std::sin(lon)));
  };
  for (int r = 0; r < rings; ++r) {
    for (int k = 0; k < segments; ++k) {
      const Vec3 a = point(r, k), b = point(r, k + 1);
      const Vec3 c = point(r + 1, k + 1), d = point(r + 1, k);
      // At the top pole a and b are the same point, and at the bottom pole c and d are, so one
      // triangle replaces the quad and no zero-area triangle is made. With 8 segments and 4 rings
      // that gives 8 + 16 + 16 + 8 = 48 triangles.
      if (r == 0) {
        m->AddTriangle(a, c, d);
      } else if (r == rings - 1) {
        m->AddTriangle(a, b, d);
      } else {
        m->AddQuad(a, b, c, d);
      }
    }
  }
  return m;
}

}  // namespace render

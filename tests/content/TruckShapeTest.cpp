// The trucks' looks as geometry: faces that back-face culling keeps, a load bed drawn where the
// physics has it with nothing in the loads' way, and a cab that fills the cab collider.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>

#include "content/level/trucks/PartMesh.h"
#include "content/level/trucks/TruckShape.h"

namespace content::level::trucks {
namespace {

using engine::Vec3;

// Where a ray first meets the mesh, as a distance along dir.
std::optional<float> FirstHit(const render::Mesh& m, const Vec3& from, const Vec3& dir) {
  // The Möller-Trumbore test, run on every triangle while keeping the smallest distance. u and v
  // place the hit within the triangle, and t counts in lengths of dir, so dir must be a unit
  // vector for the result to be a true distance.
  std::optional<float> best;
  for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3) {
    const Vec3 a = m.positions[m.indices[i]], b = m.positions[m.indices[i + 1]],
               c = m.positions[m.indices[i + 2]];
    const Vec3 e1 = b - a, e2 = c - a, p = glm::cross(dir, e2);
    const float det = glm::dot(e1, p);
    // A determinant near zero means the ray runs parallel to the triangle or the triangle has no
    // area; dividing by it would give useless values. Its sign is not looked at, so faces are hit
    // from behind too.
    if (std::fabs(det) < 1e-9f) continue;
    const Vec3 s = from - a;
    const float u = glm::dot(s, p) / det;
    const Vec3 q = glm::cross(s, e1);
    const float v = glm::dot(dir, q) / det, t = glm::dot(e2, q) / det;
    // Drops hits outside the triangle and those at or behind the starting point.
    if (u < 0 || v < 0 || u + v > 1 || t <= 0) continue;
    if (!best || t < *best) best = t;
  }
  return best;
}

// Each shape comes with a point inside it. As the shapes are convex, a face's winding is right
// when its normal points away from that point, which the dot product with the offset to the
// triangle's centre shows by being positive.
TEST(PartMesh, ClosedShapesFaceOutwardSoCullingKeepsThem) {
  struct Case {
    const char* name;
    std::function<void(PartMesh&)> add;
    Vec3 inside;
  };
  const Case cases[] = {
      {"turned box",
       [](PartMesh& m) {
         m.Box({1, 2, 3}, {0.5f, 1, 2}, {1, 1, 1}, {20, 35, 10});
       },
       {1, 2, 3}},
      {"tapered hull",
       [](PartMesh& m) {
         PartMesh::Corners k;
         // The bits of i choose the corner: 1 for the side in x, 2 for the narrower top, 4 for the
         // side in z. So i = 3 gives (0.4, 1.5, -0.6) and i = 5 gives (1, 0, 1.2).
         for (int i = 0; i < 8; ++i)
           k[i] = {(i & 1 ? 1.0f : -1.0f) * (i & 2 ? 0.4f : 1.0f), i & 2 ? 1.5f : 0.0f,
                   (i & 4 ? 1.0f : -1.0f) * (i & 2 ? 0.6f : 1.2f)};
         m.Hull(k, {1, 1, 1});
       },
       {0, 0.5f, 0}},
      {"slanted frustum",
       [](PartMesh& m) {
         m.Frustum({0, 0, 0}, {1, 2, -1}, 0.6f, 0.3f, 9, {1, 1, 1});
       },
       {0.5f, 1, -0.5f}},
      {"upright cylinder",
       [](PartMesh& m) {
         m.Cylinder({0, 0, 0}, {0, 3, 0}, 0.5f, 7, {1, 1, 1});
       },
       {0, 1.5f, 0}},
      {"diagonal beam",
       [](PartMesh& m) {
         m.Beam({0, 0, 0}, {1, 1, 1}, 0.2f, {1, 1, 1});
       },
       {0.5f, 0.5f, 0.5f}},
  };
  for (const Case& c : cases) {
    PartMesh part;
    c.add(part);
    const render::Mesh& m = part.mesh();
    // Comes first and is fatal, since the loop below trusts the indices to lie within the
    // positions.
    ASSERT_NO_THROW(m.Validate()) << c.name;
    ASSERT_EQ(m.colors.size(), m.vertexCount()) << c.name;
    for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3) {
      const Vec3 a = m.positions[m.indices[i]], b = m.positions[m.indices[i + 1]],
                 d = m.positions[m.indices[i + 2]];
      const Vec3 n = glm::cross(b - a, d - a);
      // A triangle without area has no direction to judge, and normalizing its normal would divide
      // by nearly zero.
      if (glm::length(n) < 1e-8f) continue;
      EXPECT_GT(glm::dot(n, (a + b + d) / 3.0f - c.inside), 0.0f)
          << c.name << ": triangle " << i / 3 << " faces inward";
      // The stored normal must agree with the winding to within about 8 degrees, so that lighting
      // and culling take the same side as the front.
      EXPECT_GT(glm::dot(glm::normalize(n), m.normals[m.indices[i]]), 0.99f) << c.name;
    }
  }
}

// Guards the index shift: without it the second box's triangles would point back at the first
// box's vertices around x = 0. The tint multiplies, so white times red ends as red, while the
// untinted piece keeps its grey.
TEST(PartMesh, AppendTintsTheColoursAndKeepsEachPieceWhole) {
  PartMesh a, b;
  a.Box({0, 0, 0}, {1, 1, 1}, {0.5f, 0.5f, 0.5f});
  b.Box({3, 0, 0}, {1, 1, 1}, {1, 1, 1});
  PartMesh both;
  both.Append(a);
  both.Append(b, {1, 0, 0});
  const render::Mesh& m = both.mesh();
  ASSERT_NO_THROW(m.Validate());
  ASSERT_EQ(m.vertexCount(), a.vertexCount() + b.vertexCount());
  EXPECT_EQ(m.colors.front(), (render::Color{0.5f, 0.5f, 0.5f}));
  EXPECT_EQ(m.colors.back(), (render::Color{1, 0, 0}));
  // The second box's triangles use its own vertices, moved along.
  for (std::size_t i = m.indices.size() / 2; i < m.indices.size(); ++i)
    EXPECT_GT(m.positions[m.indices[i]].x, 2.0f);
}

class EachKind : public ::testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(Kinds, EachKind, ::testing::Values(1, 2, 3, 4));

std::shared_ptr<render::Mesh> Everything(const TruckShape& shape) {
  // Merges all surfaces, so anything drawn over the bed counts as an obstacle, whichever surface
  // it belongs to.
  Surface all[kSurfaces];
  for (int s = 0; s < kSurfaces; ++s) all[s] = Surface(s);
  return shape.Merge(all, true, "All");
}

// The trucks with a loose bed: all but the tanker.
class EachBed : public ::testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(Beds, EachBed, ::testing::Values(1, 2, 3));

TEST_P(EachBed, TheLoadsLieOnTheDrawnFloorWithNothingDrawnInTheirWay) {
  const TruckShape shape(static_cast<vehicle::TruckKind>(GetParam()));
  const vehicle::BedTuning& bed = shape.tuning().bed;
  ASSERT_TRUE(bed.loose);
  const auto look = Everything(shape);
  for (float fx : {-0.9f, -0.3f, 0.3f, 0.9f}) {
    for (float fz : {0.05f, 0.3f, 0.6f, 0.95f}) {
      // Starts above the bed and looks straight down. fz runs from 0 at the back to 1 at the
      // front, and the samples stop short of the edges, where a ray could meet the walls.
      const Vec3 from{fx * bed.halfWidth, 6.0f, bed.back + fz * (bed.front - bed.back)};
      const auto hit = FirstHit(*look, from, {0, -1, 0});
      ASSERT_TRUE(hit) << "no floor under " << from.x << " " << from.z;
      // The ray is of unit length, so 6 minus the hit distance is the height of the first thing
      // met. With a floor at 1.0 the hit must be 5.0 away; anything drawn higher shortens it and
      // fails.
      EXPECT_NEAR(from.y - *hit, bed.floorY, 0.01f) << "at " << from.x << " " << from.z;
    }
  }
}

TEST_P(EachKind, TheCabFillsTheCabColliderAndTheWindowsLetTheDriverSeeOut) {
  const TruckShape shape(static_cast<vehicle::TruckKind>(GetParam()));
  const vehicle::BoxPart& cab = shape.tuning().cab;
  const render::Bounds b = shape[Surface::Cab].mesh().bounds();
  for (int axis = 0; axis < 3; ++axis) {
    // The upper bounds must match the collider, while the lower ones may reach beyond it but not
    // fall short. For a center of 2 and a size of 2, the maximum must be 3 within 0.02 and the
    // minimum at most 1.02.
    EXPECT_NEAR(b.max[axis], cab.center[axis] + cab.size[axis] / 2, 0.02f) << "axis " << axis;
    EXPECT_LE(b.min[axis], cab.center[axis] - cab.size[axis] / 2 + 0.02f) << "axis " << axis;
  }
  // From the driver's eyes, straight ahead and to the left, the first thing met is glass.
  const Vec3 eye = shape.cab().eye();
  // Built apart from the glass, so that the distances to each can be compared along the same ray.
  const auto panels = shape[Surface::Cab].Build("Cab");
  const auto glass = shape[Surface::Glass].Build("Glass");
  for (const Vec3 look : {Vec3{0, -0.05f, 1}, Vec3{-1, 0, 0.3f}}) {
    const Vec3 dir = glm::normalize(look);
    const auto throughGlass = FirstHit(*glass, eye, dir);
    ASSERT_TRUE(throughGlass) << "no window toward " << dir.x << " " << dir.z;
    const auto wall = FirstHit(*panels, eye, dir);
    // Meeting no panel at all is fine; one that is met must lie farther off than the glass.
    EXPECT_TRUE(!wall || *wall > *throughGlass) << "a panel before the glass";
  }
}

}  // namespace
}  // namespace content::level::trucks

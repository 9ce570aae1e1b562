// The terrain learns the angles between its triangles one triangle at a time, the first
// time something touches it, and each triangle gets what Bullet's pass over the whole grid
// would give it.
#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <BulletCollision/CollisionShapes/btTriangleCallback.h>
#include <BulletCollision/CollisionShapes/btTriangleInfoMap.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "platform/physics/TerrainShape.h"

namespace {

constexpr int kSide = 9;

// Hills and a ridge, so that the grid has convex, concave and flat seams.
std::vector<float> Heights() {
  std::vector<float> h;
  for (int z = 0; z < kSide; ++z)
    for (int x = 0; x < kSide; ++x)
      h.push_back(std::sin(0.9f * x) * std::cos(0.6f * z) + (x == 4 ? 0.7f : 0.0f));
  return h;
}

struct Triangle {
  std::array<btVector3, 3> corners;
  int partId, index;
};

struct Collect final : btTriangleCallback {
  std::vector<Triangle> all;
  void processTriangle(btVector3* t, int partId, int index) override {
    all.push_back({{t[0], t[1], t[2]}, partId, index});
  }
};

std::vector<Triangle> TrianglesOf(const btHeightfieldTerrainShape& field) {
  Collect c;
  const btVector3 far(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT);
  field.processAllTriangles(&c, -far, far);
  return c.all;
}

TEST(TerrainShape, EachTriangleLearnsWhatTheWholeGridPassGives) {
  const std::vector<float> heights = Heights();
  const btVector3 scale(2.5f, 3.0f, 1.5f);
  btTriangleInfoMap eager;
  btHeightfieldTerrainShape whole(kSide, kSide, heights.data(), -2.0f, 2.0f, 1, false);
  whole.setLocalScaling(scale);
  btGenerateInternalEdgeInfo(&whole, &eager);

  btTriangleInfoMap lazy;
  physics::TerrainShape field(kSide, heights.data(), -2.0f, 2.0f, &lazy);
  field.setLocalScaling(scale);
  EXPECT_EQ(field.getTriangleInfoMap(), &lazy);
  const std::vector<Triangle> triangles = TrianglesOf(field);
  ASSERT_EQ(triangles.size(), 2u * (kSide - 1) * (kSide - 1));

  // One triangle touched: only it is learned, and only its own angles are in the map.
  field.LearnEdges(triangles[40].partId, triangles[40].index, triangles[40].corners.data());
  EXPECT_EQ(field.learned(), 1u);
  EXPECT_EQ(lazy.size(), 1);
  EXPECT_EQ(field.getTriangleInfoMap(), &lazy);

  for (const Triangle& t : triangles) field.LearnEdges(t.partId, t.index, t.corners.data());
  for (const Triangle& t : triangles) field.LearnEdges(t.partId, t.index, t.corners.data());
  EXPECT_EQ(field.learned(), triangles.size());
  ASSERT_EQ(lazy.size(), eager.size());
  int convex = 0;
  for (int i = 0; i < eager.size(); ++i) {
    const btHashInt key = eager.getKeyAtIndex(i);
    const btTriangleInfo& want = *eager.getAtIndex(i);
    const btTriangleInfo* got = lazy.find(key);
    SCOPED_TRACE(testing::Message() << "triangle key " << key.getUid1());
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->m_flags, want.m_flags);
    EXPECT_EQ(got->m_edgeV0V1Angle, want.m_edgeV0V1Angle);
    EXPECT_EQ(got->m_edgeV1V2Angle, want.m_edgeV1V2Angle);
    EXPECT_EQ(got->m_edgeV2V0Angle, want.m_edgeV2V0Angle);
    convex += want.m_flags & (TRI_INFO_V0V1_CONVEX | TRI_INFO_V1V2_CONVEX | TRI_INFO_V2V0_CONVEX);
  }
  EXPECT_GT(convex, 0);
}

}  // namespace

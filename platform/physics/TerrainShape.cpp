#include "TerrainShape.h"

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <BulletCollision/CollisionShapes/btTriangleCallback.h>
#include <BulletCollision/CollisionShapes/btTriangleInfoMap.h>

namespace physics {
namespace {

// Hands on only the triangle with the given corners.
class OneTriangle final : public btTriangleCallback {
 public:
  OneTriangle(btTriangleCallback& next, const btVector3* corners) : next_(next), corners_(corners) {}
  void processTriangle(btVector3* t, int partId, int index) override {
    if (t[0] == corners_[0] && t[1] == corners_[1] && t[2] == corners_[2])
      next_.processTriangle(t, partId, index);
  }

 private:
  btTriangleCallback& next_;
  const btVector3* corners_;
};

}  // namespace

TerrainShape::TerrainShape(int side, const float* heights, float low, float high,
                           btTriangleInfoMap* edges)
    : btHeightfieldTerrainShape(side, side, heights, low, high, 1, false), edges_(edges) {
  setTriangleInfoMap(edges_);
}

void TerrainShape::LearnEdges(int partId, int index, const btVector3 corners[3]) {
  // Keyed as Bullet numbers a grid's triangles: its part id (under 2^10 sides), then the index.
  if (!learned_.insert(partId << 21 | index).second) return;
  // Bullet's pass walks the whole grid, and for each triangle walks the triangles around
  // it. Its outer walk is narrowed here to the one triangle; the inner walks run as ever.
  learning_ = corners;
  setTriangleInfoMap(nullptr);  // the pass skips a shape that already has its data
  btGenerateInternalEdgeInfo(this, edges_);
  learning_ = nullptr;
}

void TerrainShape::processAllTriangles(btTriangleCallback* callback, const btVector3& aabbMin,
                                       const btVector3& aabbMax) const {
  if (!learning_ || depth_ > 0) {
    btHeightfieldTerrainShape::processAllTriangles(callback, aabbMin, aabbMax);
    return;
  }
  btVector3 low = learning_[0], high = learning_[0];
  for (int i = 1; i < 3; ++i) {
    low.setMin(learning_[i]);
    high.setMax(learning_[i]);
  }
  OneTriangle only(*callback, learning_);
  ++depth_;
  btHeightfieldTerrainShape::processAllTriangles(&only, low, high);
  --depth_;
}

}  // namespace physics

#pragma once
#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

#include <unordered_set>

struct btTriangleInfoMap;

namespace physics {

// A heightfield that works out the angles between its triangles (which keep bodies from
// catching on the seams of the grid) one triangle at a time, the first time something
// touches it, rather than for the whole grid when the level loads: a 257x257 grid has
// 131,072 triangles and a level's bodies touch a few hundred of them. Each triangle gets
// exactly the data Bullet's own pass would give it, from that same pass run over it alone.
class TerrainShape final : public btHeightfieldTerrainShape {
 public:
  // `edges` receives the angles, is set on the shape from the start, and must outlive it.
  TerrainShape(int side, const float* heights, float low, float high, btTriangleInfoMap* edges);

  // Called for each new contact point on the triangle (partId, index) of the grid, whose
  // corners `corners` are in the shape's own space: its angles are worked out if they are not.
  void LearnEdges(int partId, int index, const btVector3 corners[3]);

  void processAllTriangles(btTriangleCallback* callback, const btVector3& aabbMin,
                           const btVector3& aabbMax) const override;

  // How many triangles have their angles so far.
  std::size_t learned() const { return learned_.size(); }

 private:
  btTriangleInfoMap* edges_;
  std::unordered_set<int> learned_;
  // While one triangle is learned: its corners, and how deep the grid's walk is.
  const btVector3* learning_ = nullptr;
  mutable int depth_ = 0;
};

}  // namespace physics

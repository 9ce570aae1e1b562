#pragma once
// Every route's road as the map's looks see it: the centre line sampled every couple of metres
// with its width, and quick answers to "how far is the nearest road from here", which keeps the
// terrain flat, the paint worn and the scenery off the road.
#include <vector>

#include "content/RouteData.h"
#include "platform/engine/Math.h"

namespace content::scenery {

class RoadNetwork {
 public:
  static constexpr float kSpacing = 2.0f;  // metres between centre-line samples

  struct Line {
    const Route* route = nullptr;
    std::vector<engine::Vec3> points;  // RoadPath samples, in driving order
    std::vector<float> along;          // arc length at each point
    float width = 8.0f;
  };
  // The nearest point of the nearest road's centre line.
  struct Nearest {
    float distance = 1e30f;  // in the ground plane
    engine::Vec3 point{0.0f};
    engine::Vec3 tangent{0.0f, 0.0f, 1.0f};  // the driving direction there
    const Line* line = nullptr;
  };
  // Where a line runs at a given arc length.
  struct Station {
    engine::Vec3 point{0.0f};
    engine::Vec3 tangent{0.0f, 0.0f, 1.0f};
    engine::Vec3 right{1.0f, 0.0f, 0.0f};  // the driver's right hand, level
  };

  explicit RoadNetwork(const std::vector<const Route*>& routes);

  const std::vector<Line>& lines() const { return lines_; }
  const Line* LineOf(const Route& route) const;
  // Searches the roads within reach of p; beyond it, distance stays huge.
  Nearest Closest(const engine::Vec3& p, float reach = 200.0f) const;
  // How far p lies outside the road's edge (negative on the road).
  float Clearance(const engine::Vec3& p) const;
  static Station At(const Line& line, float along);
  // How far each point of a regular grid lies outside the nearest road's edge, up to reach
  // (farther points read reach): nx by nz points step (x, z) metres apart from origin (x, z),
  // row by row with z outer. Exact beside the roads; beyond, true to a few centimetres.
  std::vector<float> EdgeDistances(engine::Vec2 origin, engine::Vec2 step, int nx, int nz,
                                   float reach) const;
  static float Length(const Line& line) { return line.along.empty() ? 0 : line.along.back(); }

 private:
  static constexpr float kCell = 32.0f;
  struct Segment {
    int line;
    int index;  // from points[index] to points[index + 1]
  };
  // The segments passing through grid cell (cx, cz), or nullptr outside the grid.
  const std::vector<Segment>* CellAt(int cx, int cz) const;

  std::vector<Line> lines_;
  // A dense grid of cells over every road's bounds, each listing the segments through it.
  engine::Vec2 origin_{0.0f};
  int columns_ = 0, rows_ = 0;
  std::vector<std::vector<Segment>> cells_;
};

}  // namespace content::scenery

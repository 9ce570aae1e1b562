/*
 * Turns each road into a line of sampled points and answers distance questions about them. The
 * constructor does all the building: it samples the roads, measures their arc lengths and files
 * every segment in a grid of square cells. Closest searches that grid outwards from a point and
 * Clearance builds on it, while EdgeDistances skips the cells and fills a whole grid of points in
 * one go. Distances and arc lengths are measured in the ground plane, with height carried only in
 * the points returned. A Nearest points into lines_, so it must not outlive the network.
 */
#include "content/level/scenery/RoadNetwork.h"

#include <algorithm>
#include <cmath>

#include "content/RoadPath.h"

namespace content::scenery {

using engine::Vec2;
using engine::Vec3;

namespace {

Vec2 Flat(const Vec3& p) {
  return {p.x, p.z};
}

}  // namespace

RoadNetwork::RoadNetwork(const std::vector<const Route*>& routes) {
  Vec2 lo(1e30f), hi(-1e30f);
  for (const Route* r : routes) {
    // A null route or one with fewer than two road points gets no line, so LineOf returns null for
    // it.
    if (!r || r->road.size() < 2) continue;
    Line line;
    // Only the pointer is kept, so the route must outlive any use of it through the line.
    line.route = r;
    line.width = r->roadWidth;
    line.points = RoadPath::Sample(r->road, kSpacing);
    float s = 0;
    for (std::size_t i = 0; i < line.points.size(); ++i) {
      // Climbs add nothing: from (0, 0, 0) to (3, 5, 4) counts as 5 metres. The values never
      // decrease, which the binary search in At relies on.
      if (i > 0) s += glm::length(Flat(line.points[i]) - Flat(line.points[i - 1]));
      line.along.push_back(s);
      lo = glm::min(lo, Flat(line.points[i]));
      hi = glm::max(hi, Flat(line.points[i]));
    }
    lines_.push_back(std::move(line));
  }
  if (lines_.empty()) return;
  // One spare cell on the low side keeps every road point's offset positive, so the plain casts
  // below round down. With x from 100 to 200 the origin is 68 and there are 4 + 2 = 6 columns, the
  // road filling 1 to 4.
  origin_ = lo - Vec2(kCell);
  columns_ = static_cast<int>((hi.x - origin_.x) / kCell) + 2;
  rows_ = static_cast<int>((hi.y - origin_.y) / kCell) + 2;
  cells_.assign(static_cast<std::size_t>(columns_) * rows_, {});
  for (int l = 0; l < static_cast<int>(lines_.size()); ++l) {
    const Line& line = lines_[l];
    for (int i = 0; i + 1 < static_cast<int>(line.points.size()); ++i) {
      const Vec2 a = Flat(line.points[i]), b = Flat(line.points[i + 1]);
      // A segment is filed in every cell its bounding rectangle touches. A diagonal one may be
      // listed where it doesn't pass, which costs an extra test but can't change the nearest
      // distance.
      const Vec2 m = glm::min(a, b), n = glm::max(a, b);
      for (int cz = static_cast<int>((m.y - origin_.y) / kCell);
           cz <= static_cast<int>((n.y - origin_.y) / kCell); ++cz)
        for (int cx = static_cast<int>((m.x - origin_.x) / kCell);
             cx <= static_cast<int>((n.x - origin_.x) / kCell); ++cx)
          cells_[static_cast<std::size_t>(cz) * columns_ + cx].push_back({l, i});
    }
  }
}

const RoadNetwork::Line* RoadNetwork::LineOf(const Route& route) const {
  // Matches by address, so an equal copy of a route isn't found.
  for (const Line& l : lines_)
    if (l.route == &route) return &l;
  return nullptr;
}

const std::vector<RoadNetwork::Segment>* RoadNetwork::CellAt(int cx, int cz) const {
  if (cx < 0 || cz < 0 || cx >= columns_ || cz >= rows_) return nullptr;
  return &cells_[static_cast<std::size_t>(cz) * columns_ + cx];
}

RoadNetwork::Nearest RoadNetwork::Closest(const Vec3& p, float reach) const {
  Nearest best;
  if (lines_.empty()) return best;
  const Vec2 q = Flat(p);
  // Floor, not a cast, as p may lie below the origin: -0.5 must give cell -1, not 0.
  const int cx = static_cast<int>(std::floor((q.x - origin_.x) / kCell));
  const int cz = static_cast<int>(std::floor((q.y - origin_.y) / kCell));
  // A reach of 200 gives ceil(6.25) + 1 = 8 rings at most; the search usually needs fewer when a
  // road is close.
  const int rings = static_cast<int>(std::ceil(reach / kCell)) + 1;
  for (int r = 0; r <= rings; ++r) {
    for (int z = cz - r; z <= cz + r; ++z) {
      for (int x = cx - r; x <= cx + r; ++x) {
        // Inner cells were searched in earlier rings; ring 2 visits 16 of its 25 cells.
        if (std::max(std::abs(x - cx), std::abs(z - cz)) != r) continue;  // this ring only
        const std::vector<Segment>* cell = CellAt(x, z);
        if (!cell) continue;
        for (const Segment& s : *cell) {
          const Line& line = lines_[s.line];
          const Vec3 a = line.points[s.index], b = line.points[s.index + 1];
          const Vec2 a2 = Flat(a), ab = Flat(b) - a2;
          const float len2 = glm::dot(ab, ab);
          // Clamping holds the foot between the segment's ends; a segment of no length uses its
          // first point.
          const float t = len2 > 0 ? std::clamp(glm::dot(q - a2, ab) / len2, 0.0f, 1.0f) : 0.0f;
          const float d = glm::length(q - (a2 + ab * t));
          if (d < best.distance) {
            best.distance = d;
            // The same t applied to the full 3D points gives the road's height at the foot.
            best.point = a + (b - a) * t;
            best.tangent = len2 > 0 ? glm::normalize(Vec3(ab.x, 0, ab.y)) : Vec3(0, 0, 1);
            best.line = &line;
          }
        }
      }
    }
    // Every cell of the next ring lies at least r cells away.
    if (best.distance <= r * kCell) break;
  }
  // The rings cover a square wider than reach, so a road found beyond it is dropped and the result
  // goes back to a null line and a huge distance.
  if (best.distance > reach) best = {};
  return best;
}

float RoadNetwork::Clearance(const Vec3& p) const {
  const Nearest n = Closest(p, 100.0f);
  // On a road 8 wide, 10 metres from the centre line gives 6 and the centre line itself -4. With
  // no road within 100 metres the result is 1e30.
  return n.line ? n.distance - n.line->width * 0.5f : 1e30f;
}

std::vector<float> RoadNetwork::EdgeDistances(Vec2 origin, Vec2 step, int nx, int nz,
                                              float reach) const {
  // Each point keeps the road point nearest to it found so far (and that road's half width).
  // The points in a band along the roads find theirs exactly, from the segments passing by;
  // two sweeps over the grid then hand them on to the points beyond, each point trying its
  // neighbours' road points. That costs the same for any reach, where testing every segment
  // against every point within reach of it would cost reach squared per segment.
  struct Nearest {
    Vec2 foot{0.0f};
    float half = 0;
    float edge = 1e30f;  // metres beyond the road's edge; huge while none is known
  };
  std::vector<Nearest> near(static_cast<std::size_t>(nx) * nz);
  auto point = [&](int i, int j) { return origin + Vec2(i, j) * step; };
  // Three of the larger grid step, so that the sweeps start from several exact points beside each
  // road.
  const float band = 3 * std::max(step.x, step.y);
  for (const Line& line : lines_) {
    const float half = line.width * 0.5f;
    for (std::size_t k = 0; k + 1 < line.points.size(); ++k) {
      const Vec2 a = Flat(line.points[k]), ab = Flat(line.points[k + 1]) - a;
      const float len2 = glm::dot(ab, ab);
      // Half the width is added because the band counts from the road's edge: steps of 2 and a
      // road 8 wide reach 6 + 4 = 10 metres past the segment.
      const Vec2 lo = glm::min(a, a + ab) - Vec2(band + half),
                 hi = glm::max(a, a + ab) + Vec2(band + half);
      // Rounding inwards and clamping keep the indices on the grid. A segment that lies off it
      // leaves an empty range and the loops don't run.
      const int i0 = std::max(0, static_cast<int>(std::ceil((lo.x - origin.x) / step.x)));
      const int i1 = std::min(nx - 1, static_cast<int>(std::floor((hi.x - origin.x) / step.x)));
      const int j0 = std::max(0, static_cast<int>(std::ceil((lo.y - origin.y) / step.y)));
      const int j1 = std::min(nz - 1, static_cast<int>(std::floor((hi.y - origin.y) / step.y)));
      for (int j = j0; j <= j1; ++j)
        for (int i = i0; i <= i1; ++i) {
          const Vec2 q = point(i, j);
          const float t = len2 > 0 ? std::clamp(glm::dot(q - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
          const Vec2 foot = a + ab * t;
          Nearest& n = near[static_cast<std::size_t>(j) * nx + i];
          const float edge = glm::length(q - foot) - half;
          // Roads compete by edge, not by centre line: one with half width 8 at 12 metres (4)
          // beats one with half width 3 at 8 metres (5).
          if (edge < n.edge) n = {foot, half, edge};
        }
    }
  }
  auto offer = [&](int i, int j, int fromI, int fromJ) {
    if (fromI < 0 || fromJ < 0 || fromI >= nx || fromJ >= nz) return;
    const Nearest& from = near[static_cast<std::size_t>(fromJ) * nx + fromI];
    if (from.edge >= 1e29f) return;
    Nearest& n = near[static_cast<std::size_t>(j) * nx + i];
    // Measured afresh from this point to the neighbour's foot, not by adding a step to the
    // neighbour's distance, so errors don't pile up along the way.
    const float edge = glm::length(point(i, j) - from.foot) - from.half;
    if (edge < n.edge) n = {from.foot, from.half, edge};
  };
  // The first sweep carries feet towards higher j. It works in place, so each row takes from one
  // already finished, and a foot can cross the whole grid in a single sweep.
  for (int j = 0; j < nz; ++j) {
    for (int i = 0; i < nx; ++i) {
      offer(i, j, i - 1, j);
      offer(i, j, i - 1, j - 1);
      offer(i, j, i, j - 1);
      offer(i, j, i + 1, j - 1);
    }
    // The pass above moves feet only rightwards within a row; this one brings them back left
    // before the next row reads them.
    for (int i = nx - 1; i >= 0; --i) offer(i, j, i + 1, j);
  }
  // The mirror image of the first sweep, for points at lower j than their road.
  for (int j = nz - 1; j >= 0; --j) {
    for (int i = nx - 1; i >= 0; --i) {
      offer(i, j, i + 1, j);
      offer(i, j, i + 1, j + 1);
      offer(i, j, i, j + 1);
      offer(i, j, i - 1, j + 1);
    }
    for (int i = 0; i < nx; ++i) offer(i, j, i - 1, j);
  }
  std::vector<float> out(near.size());
  // Points that never got a foot still hold 1e30 and so read reach too; points on a road stay
  // negative.
  for (std::size_t k = 0; k < near.size(); ++k) out[k] = std::min(near[k].edge, reach);
  return out;
}

RoadNetwork::Station RoadNetwork::At(const Line& line, float along) {
  Station s;
  if (line.points.size() < 2) return s;
  along = std::clamp(along, 0.0f, Length(line));
  const auto it = std::upper_bound(line.along.begin(), line.along.end(), along);
  // Finds the segment holding along. With arc lengths 0, 2, 4, a value of 3 gives i = 1 and t =
  // 0.5; at 4 the search runs off the end, and the cap at size - 2 keeps i = 1 with t = 1.
  const std::size_t i = std::min<std::size_t>(
      std::max<std::ptrdiff_t>(it - line.along.begin(), 1) - 1, line.points.size() - 2);
  const float span = line.along[i + 1] - line.along[i];
  const float t = span > 0 ? (along - line.along[i]) / span : 0.0f;
  s.point = line.points[i] + (line.points[i + 1] - line.points[i]) * t;
  Vec3 d = line.points[i + 1] - line.points[i];
  // The slope is dropped so that tangent and right are both level; a tangent of +Z gives a right
  // of +X.
  d.y = 0;
  s.tangent = glm::length(d) > 0 ? glm::normalize(d) : Vec3(0, 0, 1);
  s.right = Vec3(s.tangent.z, 0, -s.tangent.x);
  return s;
}

}  // namespace content::scenery

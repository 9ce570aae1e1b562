#include "content/level/scenery/RoadStrip.h"

#include "content/level/scenery/RoadSurfaces.h"

namespace content::scenery {

using engine::Vec3;

std::shared_ptr<render::Mesh> RoadStrip::Build(const RoadNetwork& roads) {
  auto mesh = std::make_shared<render::Mesh>("RoadStrip");
  for (const RoadNetwork::Line& line : roads.lines()) {
    const std::size_t n = line.points.size();
    if (n < 2) continue;
    const float half = line.width * 0.5f + RoadSurfaces::kShoulder;
    const auto first = static_cast<std::uint32_t>(mesh->positions.size());
    for (std::size_t i = 0; i < n; ++i) {
      // The direction through the neighbours keeps the strip's width even through bends.
      Vec3 d = line.points[std::min(i + 1, n - 1)] - line.points[i > 0 ? i - 1 : 0];
      d.y = 0;
      d = glm::normalize(d);
      const Vec3 right(d.z, 0, -d.x);
      // The ends reach a little past the first and last points, under the start and the pad.
      const float overrun = i == 0 ? -kOverrun : (i + 1 == n ? kOverrun : 0.0f);
      const Vec3 c = line.points[i] + d * overrun + Vec3(0, kLift, 0);
      const float v = (line.along[i] + overrun) / RoadSurfaces::kTileLength;
      mesh->positions.push_back(c - right * half);
      mesh->positions.push_back(c + right * half);
      mesh->uvs.push_back({0, v});
      mesh->uvs.push_back({1, v});
      mesh->normals.push_back({0, 1, 0});
      mesh->normals.push_back({0, 1, 0});
    }
    for (std::uint32_t i = 0; i + 1 < n; ++i) {
      const std::uint32_t l0 = first + 2 * i, r0 = l0 + 1, l1 = l0 + 2, r1 = l0 + 3;
      // Wound so that cross(b - a, c - a) points up.
      mesh->indices.insert(mesh->indices.end(), {l0, l1, r1, l0, r1, r0});
    }
  }
  return mesh;
}

}  // namespace content::scenery

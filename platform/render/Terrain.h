#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/render/TerrainLayer.h"

namespace render {

// The paint weight of each of the first four layers at one texel.
using PaintWeights = std::array<float, 4>;

// A heightfield `width` x `length` metres on the object's X and Z axes, rising
// up to `height` metres, painted with terrainLayers. Heights are 0..1 of `height`
// on a square grid; paint weights sit on a grid of their own. The weights belong
// to the terrain, not to its layers: replacing the layer list keeps the paint,
// so layer i of a new list shows where layer i of the old one did. Layers past
// the fourth carry no paint.
class Terrain : public engine::Component {
  ENGINE_COMPONENT(Terrain)

 public:
  static constexpr int kMaxPaintLayers = 4;

  std::vector<std::shared_ptr<TerrainLayer>> terrainLayers;
  float width = 500.0f;
  float length = 500.0f;
  float height = 100.0f;

  Terrain() { Resize(33, 64); }

  // Flat ground (heights 0) painted all in layer 0.
  void Resize(int heightmapResolution, int alphamapResolution);
  int heightmapResolution() const { return heightRes_; }
  int alphamapResolution() const { return alphaRes_; }

  // Replaces the layer list; the paint weights stay as they are.
  void SetLayers(std::vector<std::shared_ptr<TerrainLayer>> layers);

  float GetHeight(int x, int z) const;
  void SetHeight(int x, int z, float normalized);
  // Row by row (z outer), heightmapResolution squared values.
  void SetHeights(std::vector<float> normalized);
  const std::vector<float>& heights() const { return heights_; }
  // The ground's height, in metres above the terrain's origin, at a point given
  // in metres from that origin along X and Z; bilinear, clamped at the edges.
  float SampleHeightLocal(float x, float z) const;
  // The world Y of the ground under a world point.
  float SampleHeight(const engine::Vec3& world) const;

  PaintWeights GetWeights(int x, int y) const;
  void SetWeights(int x, int y, const PaintWeights& w);
  const std::vector<PaintWeights>& weights() const;
  // Every texel's paint, row by row, as made by the painter when the paint is first read
  // rather than now: a level played without a window never reads it. It counts as a change
  // of the paint now, and the painter sees the terrain as it is when it runs.
  using Painter = std::function<std::vector<PaintWeights>(const Terrain&)>;
  void PaintWhenRead(Painter painter);
  // Moves on whenever the heights or the paint weights change (the size in
  // metres and the layers are fields of their own), so that a copy made of
  // them knows when it is stale.
  std::uint64_t revision() const { return revision_; }

  ENGINE_FIELDS(terrainLayers, width, length, height)

 private:
  std::size_t HeightIndex(int x, int z) const;
  std::size_t WeightIndex(int x, int y) const;

  int heightRes_ = 0;
  int alphaRes_ = 0;
  std::vector<float> heights_;
  void Paint() const;

  mutable std::vector<PaintWeights> weights_;
  mutable Painter painter_;
  std::uint64_t revision_ = 0;
};

}  // namespace render

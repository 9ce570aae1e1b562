/*
 * Keeps a terrain's heights and paint weights in two row-major arrays and interpolates ground
 * height between samples. Access to a single cell goes through HeightIndex or WeightIndex, which
 * throw outside the grid. Paint can be deferred: PaintWhenRead stores a function, and Paint() runs
 * it once, before the weights are next read or edited. Changes to either grid take a new revision,
 * which tells holders of copies to refresh.
 */
#include "platform/render/Terrain.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/engine/Transform.h"

namespace render {
namespace {

// Revisions come from one count for every terrain, so that no two states of
// any two of them share one (a copy keyed by address and revision cannot be
// fooled by a new object where a dead one lived).
std::uint64_t NextRevision() {
  // fetch_add returns the old count, so the first revision is 1. Relaxed order is enough, as only
  // the number's uniqueness matters.
  static std::atomic<std::uint64_t> count{0};
  return count.fetch_add(1, std::memory_order_relaxed) + 1;
}

std::string At(int x, int y) {
  return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

}  // namespace

void Terrain::Resize(int heightmapResolution, int alphamapResolution) {
  if (heightmapResolution < 2 || alphamapResolution < 1) {
    throw std::invalid_argument(
        "terrain needs a heightmap of 2 or more samples a side and an "
        "alphamap of 1 or more, not " +
        std::to_string(heightmapResolution) + " and " + std::to_string(alphamapResolution));
  }
  heightRes_ = heightmapResolution;
  alphaRes_ = alphamapResolution;
  heights_.assign(static_cast<std::size_t>(heightRes_) * heightRes_, 0.0f);
  weights_.assign(static_cast<std::size_t>(alphaRes_) * alphaRes_, PaintWeights{1, 0, 0, 0});
  // A painter still waiting would replace the flat layer 0 paint at the next read, so it is
  // dropped.
  painter_ = nullptr;
  revision_ = NextRevision();
}

void Terrain::PaintWhenRead(Painter painter) {
  painter_ = std::move(painter);
  // The revision moves here because Paint() leaves it alone when the weights arrive.
  revision_ = NextRevision();
}

void Terrain::Paint() const {
  if (!painter_) return;
  // The painter is taken out before it runs, so if it reads this terrain's weights it gets the
  // current ones instead of starting itself again.
  Painter painter = std::move(painter_);
  painter_ = nullptr;
  std::vector<PaintWeights> paint = painter(*this);
  if (paint.size() != weights_.size()) {
    throw std::invalid_argument("the painter of terrain \"" + ObjectName() + "\" made " +
                                std::to_string(paint.size()) + " texels, not " +
                                std::to_string(weights_.size()));
  }
  weights_ = std::move(paint);
}

const std::vector<PaintWeights>& Terrain::weights() const {
  Paint();
  return weights_;
}

void Terrain::SetLayers(std::vector<std::shared_ptr<TerrainLayer>> layers) {
  terrainLayers = std::move(layers);
}

std::size_t Terrain::HeightIndex(int x, int z) const {
  if (x < 0 || z < 0 || x >= heightRes_ || z >= heightRes_) {
    throw std::out_of_range("height sample " + At(x, z) + " of \"" + ObjectName() +
                            "\" is outside its " + std::to_string(heightRes_) + "-sample grid");
  }
  // With 33 samples a side, (2, 1) gives 1 * 33 + 2 = 35.
  return static_cast<std::size_t>(z) * heightRes_ + x;
}

std::size_t Terrain::WeightIndex(int x, int y) const {
  if (x < 0 || y < 0 || x >= alphaRes_ || y >= alphaRes_) {
    throw std::out_of_range("paint texel " + At(x, y) + " of \"" + ObjectName() +
                            "\" is outside its " + std::to_string(alphaRes_) + "-texel grid");
  }
  return static_cast<std::size_t>(y) * alphaRes_ + x;
}

float Terrain::GetHeight(int x, int z) const {
  return heights_[HeightIndex(x, z)];
}

void Terrain::SetHeight(int x, int z, float normalized) {
  heights_[HeightIndex(x, z)] = std::clamp(normalized, 0.0f, 1.0f);
  revision_ = NextRevision();
}

void Terrain::SetHeights(std::vector<float> normalized) {
  if (normalized.size() != heights_.size()) {
    throw std::invalid_argument("terrain \"" + ObjectName() + "\" takes " +
                                std::to_string(heights_.size()) + " heights, not " +
                                std::to_string(normalized.size()));
  }
  for (float& h : normalized) h = std::clamp(h, 0.0f, 1.0f);
  heights_ = std::move(normalized);
  revision_ = NextRevision();
}

float Terrain::SampleHeightLocal(float x, float z) const {
  const float cells = static_cast<float>(heightRes_ - 1);
  const float gx = std::clamp(x / width, 0.0f, 1.0f) * cells;
  const float gz = std::clamp(z / length, 0.0f, 1.0f) * cells;
  // At the far edge gx equals the last sample index, which has no neighbour beyond it. With 33
  // samples and x equal to width, gx is 32, x0 is held to 31 and fx becomes 1, so the result is
  // sample 32 exactly.
  const int x0 = std::min(static_cast<int>(gx), heightRes_ - 2);
  const int z0 = std::min(static_cast<int>(gz), heightRes_ - 2);
  const float fx = gx - x0, fz = gz - z0;
  const float near = GetHeight(x0, z0) * (1 - fx) + GetHeight(x0 + 1, z0) * fx;
  const float far = GetHeight(x0, z0 + 1) * (1 - fx) + GetHeight(x0 + 1, z0 + 1) * fx;
  return (near * (1 - fz) + far * fz) * height;
}

float Terrain::SampleHeight(const engine::Vec3& world) const {
  const engine::Vec3 origin = transform().position();
  return origin.y + SampleHeightLocal(world.x - origin.x, world.z - origin.z);
}

PaintWeights Terrain::GetWeights(int x, int y) const {
  Paint();
  return weights_[WeightIndex(x, y)];
}

void Terrain::SetWeights(int x, int y, const PaintWeights& w) {
  // A waiting painter must run first, or its later result would overwrite this texel.
  Paint();
  weights_[WeightIndex(x, y)] = w;
  revision_ = NextRevision();
}

}  // namespace render

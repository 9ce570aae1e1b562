#pragma once
#include <epoxy/gl.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/render/TerrainLayer.h"

namespace window {

// A terrain's first four paint layers as one array texture (resampled to one
// size), so that a pixel fetches its dominant layer with a single lookup, with
// each layer's tiling and average colour beside it. It is made again whenever
// the layer list, a layer's texture or that texture's pixels change.
class TerrainLayerArray {
 public:
  static constexpr int kLayers = 4;
  static constexpr int kMinSize = 16, kMaxSize = 512;

  TerrainLayerArray() = default;
  ~TerrainLayerArray();
  TerrainLayerArray(const TerrainLayerArray&) = delete;
  TerrainLayerArray& operator=(const TerrainLayerArray&) = delete;

  void Update(const std::vector<std::shared_ptr<render::TerrainLayer>>& layers);
  GLuint texture() const { return texture_; }
  // Per layer slot: 1 / tile size and offset; the average colour (alpha 1 when
  // the list holds the layer, 0 when it does not).
  const std::array<engine::Vec4, kLayers>& tiles() const { return tiles_; }
  const std::array<engine::Vec4, kLayers>& averages() const { return averages_; }

 private:
  struct Seen {
    const void* layer = nullptr;
    const void* texture = nullptr;
    std::uint64_t revision = 0;
    engine::Vec4 tile{0.0f};
  };
  std::array<Seen, kLayers> seen_{};
  bool built_ = false;
  GLuint texture_ = 0;
  std::array<engine::Vec4, kLayers> tiles_{};
  std::array<engine::Vec4, kLayers> averages_{};
};

}  // namespace window

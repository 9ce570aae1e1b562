/*
 * Packs the textures of up to four terrain layers into one OpenGL array texture and works out
 * their tiling and average colours. Update first takes a snapshot of the layers and returns early
 * when it matches the one behind the current texture. Otherwise it resamples and averages the
 * pixels on the CPU, then uploads the base level and the smaller ones. Update and the destruction
 * of a built texture need a current OpenGL context.
 */
#include "platform/window/TerrainLayerArray.h"

#include <algorithm>
#include <cstdint>

#include "platform/window/MipChain.h"

namespace window {

TerrainLayerArray::~TerrainLayerArray() {
  if (texture_) glDeleteTextures(1, &texture_);
}

void TerrainLayerArray::Update(const std::vector<std::shared_ptr<render::TerrainLayer>>& layers) {
  std::array<Seen, kLayers> now{};
  std::array<render::Texture*, kLayers> textures{};
  int size = kMinSize;
  for (int i = 0; i < kLayers && i < static_cast<int>(layers.size()); ++i) {
    const render::TerrainLayer* layer = layers[i].get();
    if (!layer) continue;
    // The lower bound keeps the division below finite: a tile size of 0 gives 1 / 0.01 = 100
    // repeats per unit.
    const engine::Vec2 tile = glm::max(layer->tileSize, engine::Vec2(0.01f));
    now[i] = {layer,
              nullptr,
              0,
              {1.0f / tile.x, 1.0f / tile.y, layer->tileOffset.x, layer->tileOffset.y}};
    if (render::Texture* t = layer->diffuseTexture.get()) {
      textures[i] = t;
      t->pixels();  // generated now if they were not yet, which moves the revision on
      now[i].texture = t;
      now[i].revision = t->revision();
      size = std::max({size, t->width(), t->height()});
    }
  }
  // An empty list gives a snapshot equal to the default seen_, so without built_ the first call
  // would return before creating the texture.
  const bool same =
      built_ && std::equal(now.begin(), now.end(), seen_.begin(), [](const Seen& a, const Seen& b) {
        return a.layer == b.layer && a.texture == b.texture && a.revision == b.revision &&
               a.tile == b.tile;
      });
  if (same) return;
  seen_ = now;
  built_ = true;
  // All layers of an array texture share one size, so the largest side wins, up to the cap. With
  // textures of 1024 and 256 texels, both end up at 512: the first loses every other texel and the
  // second repeats each one.
  size = std::min(size, kMaxSize);
  // Each layer resampled to size x size (white where it has no texture).
  std::vector<std::uint8_t> texels(static_cast<std::size_t>(size) * size * 4 * kLayers, 255);
  for (int i = 0; i < kLayers; ++i) {
    tiles_[i] = now[i].layer ? now[i].tile : engine::Vec4(1, 1, 0, 0);
    double sum[3] = {0, 0, 0};
    std::uint8_t* out = &texels[static_cast<std::size_t>(i) * size * size * 4];
    if (render::Texture* t = textures[i]) {
      const std::vector<std::uint8_t>& src = t->pixels();
      for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
          // Nearest texel, rounded down, so the index stays inside the source: for x = 511, size
          // 512 and width 256 it is 255.
          const int sx = x * t->width() / size, sy = y * t->height() / size;
          const std::uint8_t* p = &src[(static_cast<std::size_t>(sy) * t->width() + sx) * 4];
          std::copy(p, p + 4, out + (static_cast<std::size_t>(y) * size + x) * 4);
          for (int c = 0; c < 3; ++c) sum[c] += p[c];
        }
    } else {
      // Matches the white texels of an empty slot, so its average comes out as exactly 1.
      for (double& s : sum) s = 255.0 * size * size;
    }
    const double n = 255.0 * size * size;
    averages_[i] = {static_cast<float>(sum[0] / n), static_cast<float>(sum[1] / n),
                    static_cast<float>(sum[2] / n), now[i].layer ? 1.0f : 0.0f};
  }
  if (!texture_) glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D_ARRAY, texture_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, GL_RGBA8, size, size, kLayers, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               texels.data());
  // Each layer's smaller levels, made on the CPU (see MipChain), then laid
  // side by side as the array's levels are.
  std::vector<std::vector<MipChain::Level>> chains;
  for (int i = 0; i < kLayers; ++i)
    chains.push_back(
        MipChain::Below(size, size, &texels[static_cast<std::size_t>(i) * size * size * 4]));
  // Every chain starts from the same size, so the first one's length and sides hold for all. The
  // base is level 0, hence level + 1 here.
  for (std::size_t level = 0; level < chains[0].size(); ++level) {
    const int side = chains[0][level].width;
    std::vector<std::uint8_t> slab;
    slab.reserve(static_cast<std::size_t>(side) * side * 4 * kLayers);
    for (const auto& chain : chains)
      slab.insert(slab.end(), chain[level].rgba.begin(), chain[level].rgba.end());
    glTexImage3D(GL_TEXTURE_2D_ARRAY, static_cast<GLint>(level + 1), GL_RGBA8, side, side, kLayers,
                 0, GL_RGBA, GL_UNSIGNED_BYTE, slab.data());
  }
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // Blends texels within one mip level but not between two, so a fetch reads four texels instead
  // of eight.
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  glBindTexture(GL_TEXTURE_2D_ARRAY, 0);
}

}  // namespace window

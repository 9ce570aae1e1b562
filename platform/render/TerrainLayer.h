#pragma once
#include <memory>
#include <string>

#include "platform/engine/Math.h"
#include "platform/render/Texture.h"

namespace render {

// One paint layer of a terrain: a texture tiled every tileSize metres.
struct TerrainLayer {
  std::string name;
  std::shared_ptr<Texture> diffuseTexture;
  engine::Vec2 tileSize{15.0f, 15.0f};
  engine::Vec2 tileOffset{0.0f, 0.0f};

  static std::shared_ptr<TerrainLayer> Create(std::string name, std::shared_ptr<Texture> diffuse,
                                              engine::Vec2 tileSize = {15.0f, 15.0f}) {
    auto layer = std::make_shared<TerrainLayer>();
    layer->name = std::move(name);
    layer->diffuseTexture = std::move(diffuse);
    layer->tileSize = tileSize;
    return layer;
  }
};

}  // namespace render

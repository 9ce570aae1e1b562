#pragma once
// The six texture sets of the map's ground. Each set has one texture per paint layer, in the
// terrain's layer order: the open ground, the worn verge beside the road, patches of a second
// cover, and the slopes of the hills. So a preset that swaps the set repaints every part of the
// ground in its own look and the paint itself never changes.
#include <memory>
#include <vector>

#include "platform/render/Texture.h"

namespace content::scenery {

class GroundTextures {
 public:
  using Set = std::vector<std::shared_ptr<render::Texture>>;
  enum Layer { kOpen, kVerge, kPatch, kSlope, kLayers };
  enum Look { kGrass, kSnow, kGrass2, kBlackSnow, kRock, kHardRock, kLooks };
  static constexpr int kSize = 128;  // texels a side; they tile every layer's tile size

  // The set of a look, its textures painted when first needed.
  static Set Make(Look look);
};

}  // namespace content::scenery

#pragma once
// Low-poly trees, bushes and rocks, added into a merged mesh at the merger's frame origin
// (standing on y = 0); the dice vary each one's size and shade.
#include "content/level/scenery/Dice.h"
#include "content/level/scenery/MeshMerger.h"

namespace content::scenery {

class TreeModels {
 public:
  // Radius of the widest part, for spacing and clearance from the road.
  static constexpr float kCrownRadius = 2.6f;

  static void Pine(MeshMerger& m, Dice& dice);
  // A pine with snow lying on each tier.
  static void SnowyPine(MeshMerger& m, Dice& dice);
  static void Broadleaf(MeshMerger& m, Dice& dice);
  // A leafless tree, for snowy verges.
  static void BareTree(MeshMerger& m, Dice& dice);
  static void Bush(MeshMerger& m, Dice& dice, bool snowy);
  static void Rock(MeshMerger& m, Dice& dice, float size);
};

}  // namespace content::scenery

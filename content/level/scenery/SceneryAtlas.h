#pragma once
// The one texture every merged scenery mesh samples: a white patch for parts coloured by their
// vertices alone, and the painted faces of signs, boards, banners and surfaces. Sharing it lets
// a route's props, trees and signs merge into a few meshes of one material.
#include <memory>

#include "content/level/scenery/MeshMerger.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"

namespace content::scenery {

enum class Decal {
  Plain,
  IndianWarning,  // red-bordered white triangle
  IndianLimit,    // red ring, "40"
  Milestone,      // yellow-capped white stone
  BrasilWarning,  // yellow diamond, black border and bend
  BrasilStop,     // red octagon, "PARE"
  FuelSign,
  Checker,
  BillboardCargo,
  BillboardOil,
  BillboardDhaba,
  DirectionBoard,
  CheckpointBanner,
  DeliveryBanner,
  Hazard,   // yellow and black diagonals
  Kerb,     // red and white bands
  Windows,  // a wall with two windows
  Water,
  Roof,
  Concrete,
  Rock,
  Chevron,  // a black chevron on yellow, pointing right
  kCount
};

class SceneryAtlas {
 public:
  static constexpr int kWidth = 512, kHeight = 256, kCell = 64;

  // The region of a decal, inset so that filtering never reaches its neighbours.
  static UvRect Rect(Decal decal);
  // The atlas texture, painted when its pixels are first needed; every caller shares the one
  // copy while any holds it.
  static std::shared_ptr<render::Texture> Texture();
  // A lit white material over the atlas: the colour comes from the vertices.
  static std::shared_ptr<render::Material> MakeMaterial(const char* name);
};

}  // namespace content::scenery

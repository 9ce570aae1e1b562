#pragma once
// Buildings of the map, added into a merged mesh at the merger's frame (Y up, standing on y = 0).
#include "content/level/scenery/Dice.h"
#include "content/level/scenery/MeshMerger.h"

namespace content::scenery {

class BuildingModels {
 public:
  // A fuel station around its refuelling zone. The frame stands at the zone's centre with +X
  // pointing away from the road and +Z along it; the zone is zoneSize (x across, z along),
  // the road's edge lies roadEdge metres towards -X, and trucks arrive from the side of -Z
  // when arriving is -1 (else from +Z).
  static void Station(MeshMerger& m, const engine::Vec3& zoneSize, float roadEdge, int arriving);
  // A small house whose front faces +Z.
  static void House(MeshMerger& m, Dice& dice);
  // The depot behind a delivery zone, its loading door facing +Z.
  static void Depot(MeshMerger& m);
  // A tunnel of that length along Z over a road halfWidth wide, dug through a rocky mound whose
  // banks rise on the sides banks asks for (-X, +X).
  static void Tunnel(MeshMerger& m, float length, float halfWidth, const bool (&banks)[2]);

  static constexpr float kTunnelHeight = 9.0f;  // clear of the follow camera
};

}  // namespace content::scenery

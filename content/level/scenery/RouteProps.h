#pragma once
// The small furniture of a route, added into a merged mesh at the merger's frame: local +Z runs
// the way the prop faces (or along the road), +X to its right as its viewer sees it turned
// round, Y up from the ground.
#include "content/level/scenery/Dice.h"
#include "content/level/scenery/MeshMerger.h"
#include "content/level/scenery/SceneryAtlas.h"

namespace content::scenery {

class RouteProps {
 public:
  // A white roadside post with a black band and a reflector facing +Z.
  static void Delineator(MeshMerger& m, bool amber);
  // The look of a low fail block of the given size (x across, z along): a red and white kerb
  // along its inner edge (the side of -X when inner is -1, else +X), loose stone beyond, and a
  // guard rail along its outer edge.
  static void Kerb(MeshMerger& m, const engine::Vec3& size, int inner);
  // Two pillars halfSpan either side of the road and a banner across above the trucks, its
  // decal readable from both ways.
  static void Gate(MeshMerger& m, float halfSpan, Decal banner, const render::Color& pillars);
  static void TelegraphPole(MeshMerger& m);
  // A sagging wire between two points given in the merger's frame.
  static void Wire(MeshMerger& m, const engine::Vec3& a, const engine::Vec3& b);
  // A street lamp whose arm reaches over +Z.
  static void Lamp(MeshMerger& m);
  // A pond of that radius: water, a muddy bank, stones and reeds.
  static void Pond(MeshMerger& m, float radius, Dice& dice);
  static void Crates(MeshMerger& m, Dice& dice);
  static void Flag(MeshMerger& m, Decal decal);
  // A guidance arrow pointing down, its tip at y = -0.65, to spin above the road.
  static void Arrow(MeshMerger& m, const render::Color& color);
  // The delivery zone's pad of that size (x across, z along) with its border and finish line
  // at -Z.
  static void DeliveryPad(MeshMerger& m, const engine::Vec3& size);

  // Where a telegraph pole's wires hang: this high, this far either side of its pole.
  static constexpr float kWireHeight = 7.9f;
  static constexpr float kWireReach = 0.8f;
};

}  // namespace content::scenery

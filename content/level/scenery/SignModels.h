#pragma once
// Road signs and sign boards, added into a merged mesh standing at the merger's frame origin and
// facing its +Z (the frame turns them towards the drivers they speak to). Two families of road
// signs: red-bordered triangles, speed rings and milestones of the Indian kind, and yellow
// diamonds and octagonal stop signs of the Brazilian kind; chevrons for bends; large billboards
// and green direction boards.
#include "content/level/scenery/MeshMerger.h"
#include "content/level/scenery/SceneryAtlas.h"

namespace content::scenery {

class SignModels {
 public:
  static void IndianWarning(MeshMerger& m);
  static void IndianLimit(MeshMerger& m);
  static void Milestone(MeshMerger& m);
  static void BrasilWarning(MeshMerger& m);
  static void BrasilStop(MeshMerger& m);
  // A chevron board for a bend, pointing the way the road turns.
  static void Chevron(MeshMerger& m, bool pointsLeft);
  // An 8 x 4 m advert on two legs; decal is one of the billboards.
  static void Billboard(MeshMerger& m, Decal decal);
  static void DirectionBoard(MeshMerger& m);
};

}  // namespace content::scenery

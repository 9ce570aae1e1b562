/*
 * Dresses the routes with signs, boards and trees, as one merged mesh for each pairing of scenery
 * object and route that the level table calls for. Build walks kSets, skips a set without a holder
 * or a route without a road line, and attaches a deferred maker to the holder. When the maker
 * runs, it creates the merger and the spots and passes them in a Context to the set's dress
 * function. That function picks spots along the line, sets the merger's frame at a spot and then
 * calls a model, which builds in that frame, so the frame must come first.
 */
#include "content/level/scenery/ScenerySets.h"

#include <cmath>
#include <string>

#include "content/level/scenery/DeferredMesh.h"
#include "content/level/scenery/Dice.h"
#include "content/level/scenery/MeshMerger.h"
#include "content/level/scenery/RoadsideSpots.h"
#include "content/level/scenery/SceneryPlan.h"
#include "content/level/scenery/SignModels.h"
#include "content/level/scenery/TreeModels.h"

namespace content::scenery {
namespace {

using engine::Vec2;
using engine::Vec3;
using game::LevelManger;

// Borrowed references, good only while the maker in Build runs; a dress function must not keep
// them.
struct Context {
  MeshMerger& mesh;
  const RoadsideSpots& spots;
  const render::Terrain& ground;
  std::uint32_t seed;
};

void Place(MeshMerger& m, const Vec3& at, const Vec3& facing) {
  m.SetFrame(MeshMerger::Frame(at, RoadsideSpots::YawTowards(facing)));
}

// Towards the drivers coming along the road, turned a little towards it.
Vec3 FacingDrivers(const RoadsideSpots::Spot& s, float towardsRoad = 0.15f) {
  // Against the direction of travel, plus a share of the way to the road: with unit vectors at
  // right angles, 0.15 turns the sign about 8.5 degrees and 0.9 about 42.
  return glm::normalize(-s.tangent + s.ToRoad() * towardsRoad);
}

// Chevron boards on the outside of every bend sharp enough to need them.
void Chevrons(const Context& c) {
  const RoadNetwork::Line& line = *c.spots.line();
  const float length = RoadNetwork::Length(line), half = line.width * 0.5f;
  // Keeping 20 m from both ends leaves the samples 14 m behind and ahead on the line. A line of 40
  // m or less gets no boards.
  for (float s = 20; s < length - 20; s += 7) {
    const Vec3 before = RoadNetwork::At(line, s - 14).tangent,
               after = RoadNetwork::At(line, s + 14).tangent;
    // For level unit tangents this is the sine of the change of heading over 28 m. The limit of
    // 0.22 is about 12.7 degrees, a bend of roughly 126 m radius.
    const float turn = before.z * after.x - before.x * after.z;  // > 0 turning right
    if (std::abs(turn) < 0.22f) continue;
    const RoadNetwork::Station at = RoadNetwork::At(line, s);
    const float outside = turn > 0 ? -1.0f : 1.0f;
    const Vec3 p = at.point + at.right * (outside * (half + 1.6f));
    if (!c.spots.Clear(p, 1.0f, 0)) continue;
    Place(c.mesh, {p.x, 0, p.z}, -at.tangent);
    // The board mirrors its arrow for a left bend, where turn is negative.
    SignModels::Chevron(c.mesh, turn < 0);
  }
}

void Signs(const Context& c, int side, void (*warning)(MeshMerger&), void (*other)(MeshMerger&),
           int otherEvery) {
  RoadsideSpots::Pattern p;
  p.spacing = 55;
  p.jitter = 0.3f;
  p.nearEdge = 1.8f;
  p.farEdge = 2.2f;
  p.side = side;
  p.clearance = 1.5f;
  p.skip = 25;
  p.seed = c.seed;
  // Counts the spots from one, so the other sign comes last in each run: with otherEvery = 3, two
  // warnings and then the other.
  int i = 0;
  for (const auto& s : c.spots.Along(p)) {
    Place(c.mesh, s.position, FacingDrivers(s));
    (++i % otherEvery == 0 ? other : warning)(c.mesh);
  }
  Chevrons(c);
}

void IndianSigns(const Context& c) {
  // India drives on the left, so its signs stand on the left.
  Signs(c, -1, SignModels::IndianWarning, SignModels::IndianLimit, 2);
  RoadsideSpots::Pattern p;
  p.spacing = 100;
  p.jitter = 0;
  p.nearEdge = p.farEdge = 1.2f;
  p.side = -1;
  p.clearance = 1.0f;
  p.skip = 45;
  // A different seed from the signs', so the two patterns do not share one random sequence.
  p.seed = c.seed + 1;
  for (const auto& s : c.spots.Along(p)) {
    Place(c.mesh, s.position, s.ToRoad());
    SignModels::Milestone(c.mesh);
  }
}

void BrasilSigns(const Context& c) {
  Signs(c, 1, SignModels::BrasilWarning, SignModels::BrasilStop, 3);
}

void SignBoards(const Context& c) {
  RoadsideSpots::Pattern p;
  p.spacing = 95;
  p.nearEdge = 10;
  p.farEdge = 15;
  p.clearance = 8;
  p.skip = 30;
  p.seed = c.seed;
  static constexpr Decal kAdverts[] = {Decal::BillboardCargo, Decal::BillboardOil,
                                       Decal::BillboardDhaba};
  int i = 0;
  for (const auto& s : c.spots.Along(p)) {
    Place(c.mesh, s.position, FacingDrivers(s, 0.9f));
    SignModels::Billboard(c.mesh, kAdverts[i++ % std::size(kAdverts)]);
  }
}

void DirectionBoards(const Context& c) {
  RoadsideSpots::Pattern p;
  p.spacing = 120;
  p.jitter = 0.2f;
  p.nearEdge = p.farEdge = 3.8f;
  p.side = 1;
  p.clearance = 3.0f;
  p.skip = 40;
  p.seed = c.seed;
  for (const auto& s : c.spots.Along(p)) {
    Place(c.mesh, s.position, FacingDrivers(s, 0.05f));
    SignModels::DirectionBoard(c.mesh);
  }
}

using TreeMaker = void (*)(MeshMerger&, Dice&);

// Trees along the road, crowding towards it, and thick in the route's forest zones.
void Trees(const Context& c, const TreeMaker (&kinds)[4]) {
  // One sequence serves both the roadside and the forest pass, so an added or removed draw changes
  // the trees planted after it.
  Dice dice(c.seed);
  auto plant = [&](Vec3 at) {
    at.y = c.ground.SampleHeight(at);
    c.mesh.SetFrame(MeshMerger::Frame(at, dice.Range(0, 360), Vec3(dice.Range(0.85f, 1.2f))));
    // Multiplying by 3.99 keeps the index in 0..3 even for a draw of exactly 1.
    kinds[static_cast<int>(dice.Next() * 3.99f)](c.mesh, dice);
  };
  RoadsideSpots::Pattern p;
  p.spacing = 4.5f;
  p.jitter = 0.8f;
  p.nearEdge = ScenerySets::kTreeClearance + 0.5f;
  p.farEdge = 90;
  p.bias = 1.8f;
  p.clearance = ScenerySets::kTreeClearance;
  p.margin = 2;
  p.skip = 8;
  p.seed = c.seed + 5;
  for (const auto& s : c.spots.Along(p)) plant(s.position);
  for (const Atmosphere& a : c.spots.line()->route->atmosphere) {
    if (a.kind != "forest") continue;
    // Half the zone's diagonal plus 30 m, so the circle takes in the corners: a zone of 80 by 60
    // gives 50 + 30 = 80.
    const float reach = 0.5f * glm::length(Vec2(a.zone.size.x, a.zone.size.z)) + 30;
    for (int k = 0; k < 70; ++k) {
      // The square root spreads the points evenly over the circle's area; without it they would
      // crowd at the centre.
      const float angle = dice.Range(0, 6.2832f), r = reach * std::sqrt(dice.Next());
      const Vec3 at = a.zone.position + Vec3(r * std::cos(angle), 0, r * std::sin(angle));
      // Tries that land too near a road are dropped and not repeated, so a zone may get fewer than
      // 70 trees.
      if (c.spots.Clear(at, ScenerySets::kTreeClearance, 2)) plant({at.x, 0, at.z});
    }
  }
}

void Pine(MeshMerger& m, Dice& d) {
  TreeModels::Pine(m, d);
}
void Broadleaf(MeshMerger& m, Dice& d) {
  TreeModels::Broadleaf(m, d);
}
// The two bush wrappers fix Bush's last argument, so that both fit TreeMaker's two parameters.
void GreenBush(MeshMerger& m, Dice& d) {
  TreeModels::Bush(m, d, false);
}
void SnowyPine(MeshMerger& m, Dice& d) {
  TreeModels::SnowyPine(m, d);
}
void BareTree(MeshMerger& m, Dice& d) {
  TreeModels::BareTree(m, d);
}
void SnowyBush(MeshMerger& m, Dice& d) {
  TreeModels::Bush(m, d, true);
}

void GreenTrees(const Context& c) {
  // Kinds are drawn evenly by slot, so listing Pine twice makes it about half of the trees.
  static constexpr TreeMaker kKinds[4] = {Pine, Broadleaf, Pine, GreenBush};
  Trees(c, kKinds);
}

void SnowTrees(const Context& c) {
  static constexpr TreeMaker kKinds[4] = {SnowyPine, SnowyPine, BareTree, SnowyBush};
  Trees(c, kKinds);
}

struct Set {
  SceneryPlan::Field field;
  void (*dress)(const Context&);
};

// An entry's position goes into its seed in Build, so reordering the table or inserting into it
// rearranges the scenery of the sets that move.
constexpr Set kSets[] = {
    {&LevelManger::IndianSigns, IndianSigns}, {&LevelManger::BrasilSigns, BrasilSigns},
    {&LevelManger::SignBoard, SignBoards},    {&LevelManger::SignBoard2, DirectionBoards},
    {&LevelManger::GreenTrees, GreenTrees},   {&LevelManger::SnowTrees, SnowTrees},
};

}  // namespace

void ScenerySets::Build(LevelManger& director, std::shared_ptr<const RoadNetwork> roads,
                        engine::Ref<render::Terrain> ground,
                        std::shared_ptr<render::Material> material) {
  for (std::size_t k = 0; k < std::size(kSets); ++k) {
    const Set& set = kSets[k];
    engine::GameObject* holder = (director.*set.field).get();
    if (!holder) continue;
    for (int group : SceneryPlan::GroupsShowing(set.field)) {
      const RoadNetwork::Line* line = nullptr;
      for (const RoadNetwork::Line& l : roads->lines())
        if (l.route->group == group) line = &l;
      if (!line) continue;
      const std::string name = "Route" + std::to_string(group);
      // Differs by set and route: the sign boards (k = 2) of group 3 get 291 + 26 + 1 = 318.
      const auto seed = static_cast<std::uint32_t>(group * 97 + k * 13 + 1);
      // This runs after Build has returned, so everything is captured by value; the shared pointer
      // keeps the road network alive until then.
      auto make = [roads, ground, route = line->route, dress = set.dress, seed,
                   meshName = holder->name + name] {
        MeshMerger merger(meshName);
        // Tested when the mesh is made, as the terrain is dereferenced only then. Without it the
        // merger is taken with nothing added.
        if (ground) {
          const RoadsideSpots spots(*roads, *route);
          dress({merger, spots, *ground, seed});
        }
        return merger.Take();
      };
      DeferredMesh::Attach(*holder, name, std::move(make), material);
    }
  }
}

}  // namespace content::scenery

// The level scene's map as the presets dress it: one road over every route, ground kept flat
// beside the roads, scenery clear of them, meshes made only for what a level shows, and a look
// of its own for each preset.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "GameRun.h"
#include "content/RoadPath.h"
#include "content/RouteCatalog.h"
#include "content/level/scenery/DeferredMesh.h"
#include "game/driving/ArrowRotation.h"
#include "game/level/LevelManger.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Terrain.h"

namespace content {
namespace {

using engine::Vec2;
using engine::Vec3;
using game::LevelManger;
using testing_flow::GameRun;

// The level scene of one level, past its first frames.
struct LevelRun {
  GameRun run;
  LevelManger* director = nullptr;
  // The level number has to be in the prefs before Open, since the scene is built and dressed for
  // it there. Truck 1 is enough, as these tests look at the map alone.
  explicit LevelRun(int level) {
    run.engine.prefs().SetInt(game::keys::Level, level);
    run.engine.prefs().SetInt(game::keys::Car, 1);
    run.Open("Testing");
    director = run.engine.FindObjectOfType<LevelManger>();
  }
  template <class T>
  std::vector<T*> All() {
    // The argument true takes in inactive objects, so looks that this level keeps hidden are
    // searched too.
    return run.engine.FindObjectsOfType<T>(true);
  }
};

// Every route's centre line, a metre between points, with its half width.
struct CentreLine {
  // Points on the ground plane: x is the world's x, and y holds the world's z.
  std::vector<Vec2> points;
  float half;
  // The box around the centre points, without the road's width; BeyondEdge uses it to pass over
  // distant roads cheaply.
  Vec2 lo, hi;
};
std::vector<CentreLine> CentreLines() {
  std::vector<CentreLine> out;
  for (const Route& r : RouteCatalog::All()) {
    // The box starts inside out, with lo huge and hi hugely negative, so the first point sets both
    // corners.
    CentreLine c{{}, r.roadWidth * 0.5f, Vec2(1e30f), Vec2(-1e30f)};
    for (const Vec3& p : RoadPath::Sample(r.road, 1.0f)) {
      c.points.push_back({p.x, p.z});
      c.lo = glm::min(c.lo, c.points.back());
      c.hi = glm::max(c.hi, c.points.back());
    }
    out.push_back(std::move(c));
  }
  return out;
}

// How far p lies beyond the edge of the nearest road (negative on a road).
float BeyondEdge(const std::vector<CentreLine>& lines, Vec2 p) {
  float best = 1e30f;
  for (const CentreLine& c : lines) {
    // A road is skipped when p is over 60 metres outside its box. If all are skipped the result
    // stays at 1e30, which still satisfies a check for a least distance.
    if (p.x < c.lo.x - 60 || p.y < c.lo.y - 60 || p.x > c.hi.x + 60 || p.y > c.hi.y + 60) continue;
    for (std::size_t i = 0; i + 1 < c.points.size(); ++i) {
      const Vec2 a = c.points[i], ab = c.points[i + 1] - a;
      // Projects p on the segment and clamps to its ends; the small floor avoids a division by
      // zero when two points coincide. With a = (0, 0), ab = (1, 0), p = (0.5, 6) and a half width
      // of 4, t is 0.5, the distance 6 and the result 2.
      const float t =
          std::clamp(glm::dot(p - a, ab) / std::max(glm::dot(ab, ab), 1e-9f), 0.0f, 1.0f);
      // The half width comes off before the minimum is taken, so the nearest edge wins even where
      // a narrow road's centre line is closer than a wide one's.
      best = std::min(best, glm::length(p - (a + ab * t)) - c.half);
    }
  }
  return best;
}

bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  auto side = [](Vec2 u, Vec2 v, Vec2 w) {
    return (v.x - u.x) * (w.y - u.y) - (v.y - u.y) * (w.x - u.x);
  };
  const float d1 = side(a, b, p), d2 = side(b, c, p), d3 = side(c, a, p);
  // Inside means the three signs do not disagree, so either winding works and a point on an edge
  // counts as inside. For (0,0), (4,0), (0,4) the point (1,1) gives 4, 8, 4 and is in; (5,5) gives
  // 20, -24, 20 and is out.
  return !((d1 < 0 || d2 < 0 || d3 < 0) && (d1 > 0 || d2 > 0 || d3 > 0));
}

// Looks straight down on the mesh, dropping the height, and takes the indices three at a time as
// triangles.
bool Covers(const render::Mesh& m, Vec2 p) {
  for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3) {
    auto at = [&](std::size_t k) {
      return Vec2(m.positions[m.indices[k]].x, m.positions[m.indices[k]].z);
    };
    if (InTriangle(p, at(i), at(i + 1), at(i + 2))) return true;
  }
  return false;
}

TEST(LevelMap, TheRoadIsOneRendererWhoseStripRunsFromEveryStartToEveryDelivery) {
  LevelRun level(3);
  engine::GameObject* road = level.director->road.get();
  ASSERT_NE(road, nullptr);
  const auto* renderer = road->GetComponent<render::MeshRenderer>();
  const auto* filter = road->GetComponent<render::MeshFilter>();
  ASSERT_TRUE(renderer && filter && filter->mesh);
  // No other renderer draws with a road surface: swapping the one material repaints every road.
  const std::vector<render::Material*> surfaces = {
      level.director->roadMat1.get(), level.director->roadMat2.get(),
      level.director->roadMat4.get(), level.director->roadRock.get()};
  // Hidden renderers are included, so a road surface used by scenery of another level is caught as
  // well.
  for (render::MeshRenderer* r : level.All<render::MeshRenderer>()) {
    if (r == renderer) continue;
    for (const auto& m : r->materials)
      EXPECT_EQ(std::count(surfaces.begin(), surfaces.end(), m.get()), 0) << r->ObjectName();
  }
  const render::Mesh& strip = *filter->mesh;
  // The strip must lie just above the ground, which the next test holds at height 0 beside the
  // roads, and stay under ten centimetres.
  for (const Vec3& p : strip.positions) ASSERT_TRUE(p.y > 0.0f && p.y < 0.1f) << p.y;
  // Although level 3 is loaded, the strip must cover the starts, deliveries and checkpoints of all
  // the routes in the catalog.
  for (const Route& r : RouteCatalog::All()) {
    EXPECT_TRUE(Covers(strip, {r.start.position.x, r.start.position.z})) << r.file << " start";
    EXPECT_TRUE(Covers(strip, {r.delivery.position.x, r.delivery.position.z})) << r.file;
    for (const Box& c : r.checkpoints)
      EXPECT_TRUE(Covers(strip, {c.position.x, c.position.z})) << r.file << " checkpoint";
  }
}

TEST(LevelMap, TheGroundIsFlatBesideEveryRoadAndRisesOnlyFarFromThem) {
  LevelRun level(11);
  const render::Terrain& t = *level.director->trn;
  const Vec3 origin = t.transform().position();
  const std::vector<CentreLine> lines = CentreLines();
  int sampled = 0;
  for (const CentreLine& c : lines)
    for (std::size_t i = 0; i + 1 < c.points.size(); i += 4) {
      // The across vector is the direction of travel turned by a right angle, so the offsets below
      // step squarely over the road.
      const Vec2 along = glm::normalize(c.points[i + 1] - c.points[i]), across(along.y, -along.x);
      // Goes from 40 metres beyond one edge to 40 beyond the other. For a half width of 5 the
      // offsets run from -45 to 43, which makes 23 samples.
      for (float off = -c.half - 40; off <= c.half + 40; off += 4) {
        const Vec2 p = c.points[i] + across * off;
        if (p.x < origin.x || p.y < origin.z || p.x > origin.x + t.width ||
            p.y > origin.z + t.length)
          continue;
        // Points off the terrain are skipped above, so the samples are counted, and the check
        // after the loops makes sure enough of them were on it.
        ++sampled;
        ASSERT_NEAR(t.SampleHeight({p.x, 0, p.y}), 0.0f, 1e-3f) << p.x << ", " << p.y;
      }
    }
  EXPECT_GT(sampled, 1000);
  // The stored heights are fractions of the terrain's height, so the highest is scaled to metres
  // before it is compared.
  const float highest = *std::max_element(t.heights().begin(), t.heights().end()) * t.height;
  EXPECT_GT(highest, 20.0f) << "no hills at all";
}

// The scenery objects' contents, with how far beyond a road's edge every vertex must stay:
// trees keep their crowns off the road, signs and boards stand beside it.
struct Clearance {
  // Names the holder object on the director; its direct children carry the meshes that are
  // measured.
  engine::Ref<engine::GameObject> LevelManger::*field;
  float metres;
};
constexpr Clearance kClearances[] = {
    {&LevelManger::GreenTrees, 1.5f},  {&LevelManger::SnowTrees, 1.5f},
    {&LevelManger::IndianSigns, 0.5f}, {&LevelManger::BrasilSigns, 0.5f},
    {&LevelManger::SignBoard, 3.0f},   {&LevelManger::SignBoard2, 0.5f},
};

TEST(LevelMap, SceneryOfEveryLookStaysOffTheRoads) {
  LevelRun level(1);
  // Meshes are otherwise made just for what the level shows, so each is built by hand here;
  // without this, hidden looks would have no vertices to measure.
  for (scenery::DeferredMesh* d : level.All<scenery::DeferredMesh>()) d->Build();
  const std::vector<CentreLine> lines = CentreLines();
  for (const Clearance& c : kClearances) {
    engine::GameObject* holder = (level.director->*c.field).get();
    ASSERT_NE(holder, nullptr);
    std::size_t vertices = 0;
    for (engine::Transform* child : holder->transform().children()) {
      const auto* f = child->gameObject().GetComponent<render::MeshFilter>();
      ASSERT_TRUE(f && f->mesh) << holder->name << "/" << child->gameObject().name;
      for (const Vec3& p : f->mesh->positions) {
        ++vertices;
        // Vertex positions are compared with the roads as they stand, with no transform applied,
        // so the check relies on these meshes being laid out in world coordinates.
        const float beyond = BeyondEdge(lines, {p.x, p.z});
        ASSERT_GE(beyond, c.metres)
            << holder->name << "/" << child->gameObject().name << " at " << p.x << ", " << p.z;
      }
    }
    // A holder without children would pass the loop untouched, and this count catches it.
    EXPECT_GT(vertices, 100u) << holder->name << " holds nothing";
  }
}

TEST(LevelMap, MeshesAreMadeOnlyForWhatTheLevelShows) {
  LevelRun level(3);  // route 3 with its Indian signs, the second sign boards and snowy trees
  // Counts as built only when the route's child has a filter, a mesh and at least one position. A
  // missing child is reported on its own, so that a wrong route name cannot pass for a mesh not
  // yet made.
  auto built = [&](engine::Ref<engine::GameObject> LevelManger::*field, const char* route) {
    engine::Transform* child = (level.director->*field)->transform().Find(route);
    EXPECT_NE(child, nullptr) << route;
    const auto* f = child ? child->gameObject().GetComponent<render::MeshFilter>() : nullptr;
    return f && f->mesh && !f->mesh->positions.empty();
  };
  EXPECT_TRUE(built(&LevelManger::IndianSigns, "Route3"));
  EXPECT_TRUE(built(&LevelManger::SnowTrees, "Route3"));
  EXPECT_TRUE(built(&LevelManger::SignBoard2, "Route3"));
  // Shown on route 3 by level 11 only.
  EXPECT_FALSE(built(&LevelManger::GreenTrees, "Route3"));
  EXPECT_FALSE(built(&LevelManger::BrasilSigns, "Route3"));
  // Another route's own looks wait for their level too.
  engine::Transform* other = level.director->Level5Objects->transform().Find("RouteLooks");
  ASSERT_NE(other, nullptr);
  // The object for another route exists but has not been built, while the level's own, checked
  // below, has; together they show that building waits for the level.
  EXPECT_FALSE(other->gameObject().GetComponent<scenery::DeferredMesh>()->built());
  engine::Transform* own = level.director->Level3Objects->transform().Find("RouteLooks");
  ASSERT_NE(own, nullptr);
  EXPECT_TRUE(own->gameObject().GetComponent<scenery::DeferredMesh>()->built());
}

TEST(LevelMap, EverySpinningArrowAndStationHasAMeshToShow) {
  LevelRun level(24);  // two stations of two sets
  int arrows = 0;
  for (game::ArrowRotation* a : level.All<game::ArrowRotation>()) {
    ++arrows;
    // One child with both a mesh that has triangles and a renderer is enough, as either without
    // the other draws nothing.
    bool drawn = false;
    for (engine::Transform* child : a->transform().children()) {
      const auto* f = child->gameObject().GetComponent<render::MeshFilter>();
      drawn = drawn || (f && f->mesh && f->mesh->triangleCount() > 0 &&
                        child->gameObject().GetComponent<render::MeshRenderer>());
    }
    EXPECT_TRUE(drawn) << a->ObjectName() << " spins nothing";
  }
  // Guards against a loop that found few arrows or none and so proved little.
  EXPECT_GT(arrows, 18);
  for (engine::Ref<engine::GameObject> LevelManger::*set :
       {&LevelManger::Lvl24Gasoline, &LevelManger::Lvl34Gasoline}) {
    int stations = 0;
    // Holders without a StationLooks child are passed over; the count after the loop makes sure at
    // least one in the set had it.
    for (engine::Transform* holder : (level.director->*set)->transform().children())
      if (engine::Transform* looks = holder->Find("StationLooks")) {
        ++stations;
        const auto* f = looks->gameObject().GetComponent<render::MeshFilter>();
        EXPECT_TRUE(f && f->mesh && f->mesh->vertexCount() > 100) << holder->gameObject().name;
      }
    EXPECT_GE(stations, 1);
  }
}

// What a player sees of a level's look: the ground's colour (its open layer's average), the
// air, the road's surface and the weather.
struct Look {
  render::Color ground, fog;
  // Kept as names, not pointers, so that a Look stays valid after its run has been destroyed.
  std::string road, sky;
  bool snow, rain;
};

float Luminance(const render::Color& c) {
  // The weights add up to 1, so white gives 1 and the limits in the cases below read as fractions
  // of full brightness.
  return 0.3f * c.r + 0.55f * c.g + 0.15f * c.b;
}

Look LookOf(int levelNumber) {
  // The run lives only inside this function, so everything worth comparing is copied into the Look
  // before it returns.
  LevelRun level(levelNumber);
  Look look{};
  render::Texture& open = *level.director->trn->terrainLayers.at(0)->diffuseTexture;
  double sum[3] = {0, 0, 0};
  const std::vector<std::uint8_t>& px = open.pixels();
  // Pixels are four bytes each; the first three are summed as fractions of 255 and the fourth is
  // ignored.
  for (std::size_t i = 0; i < px.size(); i += 4)
    for (int k = 0; k < 3; ++k) sum[k] += px[i + k] / 255.0;
  const double n = static_cast<double>(px.size() / 4);
  look.ground = {static_cast<float>(sum[0] / n), static_cast<float>(sum[1] / n),
                 static_cast<float>(sum[2] / n)};
  const render::RenderSettings& rs = render::RenderSettings::Current();
  look.fog = rs.fogColor;
  look.sky = rs.skybox ? rs.skybox->name : "";
  look.road = level.director->road->GetComponent<render::MeshRenderer>()->material()->name;
  look.snow = level.director->transform().Find("Snow")->gameObject().activeSelf();
  look.rain = level.director->transform().Find("Rain")->gameObject().activeSelf();
  return look;
}

TEST(LevelMap, EachPresetLevelLooksItsOwnWay) {
  struct Case {
    int level;
    const char* name;
    // A plain function pointer is enough, because the lambdas below capture nothing.
    bool (*right)(const Look&);
  };
  const Case kCases[] = {
      {1, "rocky desert in a dust storm",
       [](const Look& l) {
         // Red above green above blue makes the ground sandy, and fog with more red than blue
         // makes the air dusty.
         return l.ground.r > l.ground.g && l.ground.g > l.ground.b && l.fog.r > l.fog.b;
       }},
      {3, "snow",
       [](const Look& l) {
         return Luminance(l.ground) > 0.75f && l.snow && Luminance(l.fog) > 0.6f;
       }},
      {5, "hard mud",
       [](const Look& l) { return Luminance(l.ground) < 0.4f && l.ground.r > l.ground.b; }},
      {7, "black snow at night",
       [](const Look& l) {
         // It snows here as on level 3, so brightness tells them apart: ground under 0.45 and fog
         // under 0.2, against over 0.75 and over 0.6 there.
         return Luminance(l.ground) < 0.45f && l.snow && Luminance(l.fog) < 0.2f;
       }},
      {11, "green grass under a clear sky",
       [](const Look& l) { return l.ground.g > l.ground.r + 0.1f && Luminance(l.fog) > 0.6f; }},
      {12, "dry grass",
       [](const Look& l) { return l.ground.r > 0.45f && l.ground.g > l.ground.b + 0.2f; }},
      {26, "green grass in a golden haze",
       [](const Look& l) { return l.ground.g > l.ground.r + 0.1f && l.fog.r > l.fog.b + 0.15f; }},
      {29, "green grass on a rainy evening",
       [](const Look& l) {
         return l.ground.g > l.ground.r + 0.1f && l.rain && Luminance(l.fog) < 0.45f;
       }},
  };
  std::map<int, Look> looks;
  for (const Case& c : kCases) {
    const Look look = LookOf(c.level);
    EXPECT_TRUE(c.right(look)) << "level " << c.level << " should look like " << c.name
                               << ": ground " << look.ground << ", fog " << look.fog << ", road "
                               << look.road << ", sky " << look.sky;
    looks[c.level] = look;
  }
  // No two of them look alike: each differs in its ground, its air or its road.
  for (auto a = looks.begin(); a != looks.end(); ++a)
    for (auto b = std::next(a); b != looks.end(); ++b) {
      // Colours closer than 0.05 count as the same. A pair fails only if ground, air and road all
      // match, so two green levels may share their grass as long as the fog differs. The eight
      // levels make 28 pairs.
      const bool sameGround =
          glm::distance(a->second.ground.ToVec4(), b->second.ground.ToVec4()) < 0.05f;
      const bool sameAir = glm::distance(a->second.fog.ToVec4(), b->second.fog.ToVec4()) < 0.05f;
      EXPECT_FALSE(sameGround && sameAir && a->second.road == b->second.road)
          << "levels " << a->first << " and " << b->first << " look alike";
    }
}

}  // namespace
}  // namespace content

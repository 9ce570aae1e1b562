// The shapes: bad settings are refused with one clear line, terrain and road
// meshes stand where their data says.
#include <gtest/gtest.h>

#include "PhysicsKit.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/TerrainCollider.h"
#include "support/Recorder.h"

using namespace physics_kit;
using testing_support::EngineHarness;

namespace {

constexpr double kStep = 0.02;
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// One faulty setting: make puts it on an empty object, and line is the whole log expected from the
// run.
struct BadShape {
  const char* name;
  // A plain function pointer, so the lambdas in the table can't capture anything.
  void (*make)(GameObject& g);
  const char* line;
  // False only where the fault lies in the Rigidbody and the collider itself is usable.
  bool colliderStaysOut = true;
};
// GoogleTest finds this by argument lookup, so it must stay in the namespace of BadShape. Without
// it a failing case would be shown as raw bytes.
void PrintTo(const BadShape& c, std::ostream* os) {
  *os << c.name;
}

class BadShapes : public ::testing::TestWithParam<BadShape> {};

TEST_P(BadShapes, AreRefusedWithOneLineAndStayOutWhileTheRestRuns) {
  GameObject* odd = nullptr;
  GameObject* ball = nullptr;
  EngineHarness h([&](Engine& e) {
    Box(e, "Ground", Vec3(0.0f, -0.5f, 0.0f), Vec3(50.0f, 1.0f, 50.0f));
    odd = e.CreateObject("Odd");
    GetParam().make(*odd);
    ball = Ball(e, "Ball", Vec3(3.0f, 2.0f, 0.0f), 0.5f);
    Body(ball);
  });
  h.Frames(60, kStep);
  // Compares the entire log, so a complaint repeated on each of the 60 steps fails just as a
  // missing one does.
  EXPECT_EQ(h.log(), (std::vector<std::string>{GetParam().line}));
  for (const auto& c : odd->components()) {
    // The object may also hold other components, such as a Rigidbody, so only the colliders among
    // them are picked out.
    if (auto* col = dynamic_cast<physics::Collider*>(c.get())) {
      EXPECT_EQ(col->inWorld(), !GetParam().colliderStaysOut);
    }
  }
  // The ball has 1.5 m to fall, about 0.55 s of the 1.2 s run, and then rests with its centre one
  // radius above the ground.
  EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.02f) << "the rest of the world goes on";
}

// The last argument turns each case's name into part of the test name, so the names must be unique
// and have no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Settings, BadShapes,
    ::testing::Values(
        BadShape{"ZeroBox",
                 [](GameObject& g) {
                   g.AddComponent<physics::BoxCollider>()->size = {0, 1, 1};
                 },
                 "BoxCollider on \"Odd\" has a bad size (0, 1, 1): every side must be a positive "
                 "number; it stays out of the physics world"},
        BadShape{"NegativeBox",
                 [](GameObject& g) {
                   g.AddComponent<physics::BoxCollider>()->size = {1, -2, 1};
                 },
                 "BoxCollider on \"Odd\" has a bad size (1, -2, 1): every side must be a positive "
                 "number; it stays out of the physics world"},
        BadShape{"FlattenedBox",
                 [](GameObject& g) {
                   // The size itself is fine here; the scale makes one side 1 * 0 = 0. That is why
                   // this message gives the scale as well.
                   g.transform().SetLocalScale({1, 0, 1});
                   g.AddComponent<physics::BoxCollider>();
                 },
                 "BoxCollider on \"Odd\" has a bad size (1, 1, 1) at scale (1, 0, 1): every side "
                 "must be a positive number; it stays out of the physics world"},
        BadShape{"NaNBall",
                 [](GameObject& g) { g.AddComponent<physics::SphereCollider>()->radius = kNaN; },
                 "SphereCollider on \"Odd\" has a bad radius nan: it must be a positive number; it "
                 "stays out of the physics world"},
        BadShape{"ZeroBall",
                 [](GameObject& g) { g.AddComponent<physics::SphereCollider>()->radius = 0; },
                 "SphereCollider on \"Odd\" has a bad radius 0: it must be a positive number; it "
                 "stays out of the physics world"},
        BadShape{"EmptyMesh", [](GameObject& g) { g.AddComponent<physics::MeshCollider>(); },
                 "MeshCollider on \"Odd\" has a mesh with no triangles; it stays out of the "
                 "physics world"},
        BadShape{"MeshOfFlatTriangles",
                 [](GameObject& g) {
                   auto* m = g.AddComponent<physics::MeshCollider>();
                   // The three points lie on one line, so the triangle's indices are valid but it
                   // has no area.
                   m->vertices = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
                   m->triangles = {0, 1, 2};
                 },
                 "MeshCollider on \"Odd\" has a mesh with no triangles (all 1 have no area); it "
                 "stays out of the physics world"},
        BadShape{"MeshIndexOutOfRange",
                 [](GameObject& g) {
                   auto* m = g.AddComponent<physics::MeshCollider>();
                   m->vertices = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
                   // Three vertices allow indices 0 to 2, so 3 is the first one out of range.
                   m->triangles = {0, 1, 3};
                 },
                 "MeshCollider on \"Odd\" has triangle 0 with vertex index 3, but only 3 "
                 "vertices; it stays out of the physics world"},
        BadShape{"TerrainShortOfHeights",
                 [](GameObject& g) {
                   // A resolution counts samples along one side, so 2 needs 2 * 2 = 4 heights and
                   // gets three.
                   g.AddComponent<physics::TerrainCollider>()->SetHeights({0, 0, 0}, 2, {10, 10});
                 },
                 "TerrainCollider on \"Odd\" has 3 heights, but a resolution of 2 needs 4; it "
                 "stays out of the physics world"},
        BadShape{"ConcaveMeshOnABody",
                 [](GameObject& g) {
                   auto* m = g.AddComponent<physics::MeshCollider>();
                   m->vertices = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
                   m->triangles = {0, 1, 2};
                   // The same triangle could stand as static geometry; it is the body on its
                   // object that makes a concave mesh unusable.
                   Body(&g);
                 },
                 "MeshCollider on \"Odd\" is concave, so it cannot be part of a moving body (make "
                 "it convex); it stays out of the physics world"},
        BadShape{"NegativeMass",
                 [](GameObject& g) {
                   // Keeps the box well away from the ball at x = 3, because this collider does
                   // join the world and could disturb the ball's fall.
                   g.transform().SetPosition({-3, 1, 0});
                   g.AddComponent<physics::BoxCollider>();
                   Body(&g, -4.0f);
                 },
                 "Rigidbody on \"Odd\" has a bad mass -4; it weighs 1 instead", false}),
    [](const auto& info) { return std::string(info.param.name); });

// A slope rising along x and a bump along z, sampled where the grid says.
float TerrainHeight(int x, int z) {
  // Takes sample indices, not metres. The highest sample is (4, 2) with 0.5 * 4 + 1 = 3 m, which
  // fits the 4 m range used below.
  return 0.5f * x + (z == 2 ? 1.0f : 0.0f);
}

TEST(Terrain, RaysMeetTheHeightfieldAtTheSampledHeights) {
  EngineHarness h([&](Engine& e) {
    GameObject* land = e.CreateObject("Land");
    land->transform().SetPosition(Vec3(100.0f, 5.0f, -40.0f));
    std::vector<float> heights;
    // Rows go along z with x running fastest, so sample (x, z) is at index z * 5 + x. Dividing by
    // 4 undoes the range given to SetHeights.
    for (int z = 0; z < 5; ++z)
      for (int x = 0; x < 5; ++x) heights.push_back(TerrainHeight(x, z) / 4.0f);
    // Samples of 0..1 of a 4 m range, as render::Terrain keeps them.
    land->AddComponent<physics::TerrainCollider>()->SetHeights(heights, 5, {40.0f, 20.0f}, 4.0f);
  });
  struct Probe {
    int x, z;
  };
  for (Probe p : {Probe{1, 1}, Probe{3, 1}, Probe{2, 2}, Probe{3, 3}, Probe{1, 2}}) {
    SCOPED_TRACE(testing::Message() << "sample " << p.x << ", " << p.z);
    // Five samples span four gaps, so they are 40 / 4 = 10 m apart in x and 20 / 4 = 5 m in z,
    // counted from the object's position. Probe (3, 1) is at x = 130, z = -35 and must hit at 5 +
    // 1.5 = 6.5. With the axes swapped it would find 5.5.
    const Vec3 above(100.0f + 10.0f * p.x, 50.0f, -40.0f + 5.0f * p.z);
    physics::RaycastHit hit;
    // The ray starts at y = 50 and can reach -50, so it passes every height the terrain can have.
    ASSERT_TRUE(physics::Physics::Raycast(above, Vec3(0, -1, 0), 100.0f, &hit));
    EXPECT_NEAR(hit.point.y, 5.0f + TerrainHeight(p.x, p.z), 1e-3f);
    EXPECT_EQ(hit.collider->gameObject().name, "Land");
  }
}

struct Landing {
  bool woundDown;  // the triangles face down: a road mesh may come either way
  float speed;     // m/s, straight down
  bool ball;
};
void PrintTo(const Landing& l, std::ostream* os) {
  *os << (l.ball ? "ball" : "crate") << " at " << l.speed << " m/s on a road wound "
      << (l.woundDown ? "down" : "up");
}

class RoadLanding : public ::testing::TestWithParam<Landing> {};

TEST_P(RoadLanding, AFallingBodyComesToRestOnTopOfATriangleMesh) {
  const Landing& l = GetParam();
  GameObject* faller = nullptr;
  EngineHarness h([&](Engine& e) {
    auto* road = e.CreateObject("Road")->AddComponent<physics::MeshCollider>();
    road->transform().SetPosition(Vec3(0.0f, 2.0f, 0.0f));
    road->vertices = {{-5, 0, -50}, {5, 0, -50}, {-5, 0, 50}, {5, 0, 50}};
    // By the right-hand rule, 0, 1, 2 has its normal along -y and 0, 2, 1 along +y. Both lists
    // cover the same rectangle and share the diagonal from vertex 1 to vertex 2.
    road->triangles =
        l.woundDown ? std::vector<int>{0, 1, 2, 1, 3, 2} : std::vector<int>{0, 2, 1, 1, 2, 3};
    // The diagonal passes close to this spot, so the crate comes down across both triangles.
    faller = l.ball ? Ball(e, "Faller", Vec3(0.3f, 4.0f, 0.2f), 0.5f)
                    : Box(e, "Faller", Vec3(0.3f, 4.0f, 0.2f), Vec3(2.0f, 1.0f, 4.0f));
    Body(faller, 500.0f)->velocity = Vec3(0.0f, -l.speed, 0.0f);
  });
  h.Frames(150, kStep);
  // The crate's half height and the ball's radius are both 0.5, so either rests at 2 + 0.5.
  // Nothing lies below the road, so a body that slipped through would still be falling.
  EXPECT_NEAR(faller->transform().position().y, 2.5f, 0.03f);
}

// Every landing is tried with both windings. At 25 m/s a body covers 0.5 m in a step and at 40 m/s
// 0.8 m, which tests whether a surface without thickness still stops it.
INSTANTIATE_TEST_SUITE_P(Falls, RoadLanding,
                         ::testing::Values(Landing{false, 2, true}, Landing{true, 2, true},
                                           Landing{false, 2, false}, Landing{true, 2, false},
                                           Landing{false, 25, false}, Landing{true, 25, false},
                                           Landing{false, 40, true}, Landing{true, 40, true}));

}  // namespace

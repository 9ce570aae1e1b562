// The recover action: when a truck counts as stuck, when the offer shows, and where the truck
// is put back (on the centre line, upright, stopped, never past a zone it has not reached, its
// load on the bed riding along and a spilled load left lying).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "game/driving/TruckRecovery.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Button.h"
#include "platform/vehicle/TruckBuilder.h"
#include "platform/vehicle/VehicleController.h"
#include "support/Recorder.h"

namespace {

using engine::GameObject;
using engine::Vec3;
using game::TruckRecovery;

constexpr double kFrame = 1.0 / 60;

// A straight road along +z from the origin, wide flat ground around it, a truck of the dumper
// kind with its load, the driving controls, a panel, and zones across the road at z = 60
// (a checkpoint) and z = 120 (a fuel bay).
struct Stuck : ::testing::Test {
  // Set by the scene's build, so declared before the harness that builds it.
  vehicle::BuiltTruck truck;
  TruckRecovery* recovery = nullptr;
  GameObject *controls = nullptr, *panel = nullptr, *checkpoint = nullptr, *bay = nullptr;
  testing_support::EngineHarness h{[this](engine::Engine& e) { Build(e); }};

  void Build(engine::Engine& e) {
    auto* ground = e.CreateObject("Ground")->AddComponent<physics::MeshCollider>();
    ground->vertices = {{-300, 0, -300}, {300, 0, -300}, {-300, 0, 600}, {300, 0, 600}};
    ground->triangles = {0, 2, 1, 1, 2, 3};
    truck = vehicle::TruckBuilder::Build(e, vehicle::TruckKind::Dumper, "Truck");
    truck.cargo = vehicle::TruckBuilder::LoadCargo(*truck.truck, vehicle::TruckKind::Dumper);
    controls = e.CreateObject("Controls");
    panel = e.CreateObject("FailPanel");
    panel->SetActive(false);
    checkpoint = Zone(e, "CheckPoint", {0, 2, 60}, {14, 4, 3});
    bay = Zone(e, "FuelBay", {0, 2, 120}, {10, 4, 8});
    GameObject* holder = e.CreateObject("Recovery");
    recovery = holder->AddComponent<TruckRecovery>();
    recovery->trucks = {truck.truck};
    recovery->controls = controls;
    recovery->panels = {panel};
    recovery->zones = {checkpoint, bay};
    GameObject* button = e.CreateObject("RecoverButton");
    button->AddComponent<ui::Button>();
    recovery->RecoverButton = button;
    button->GetComponent<ui::Button>()->AddListener(*recovery, "Recover");
    recovery->SetRoad({{0, 0, 0}, {0, 0, 100}, {0, 0, 300}});
  }
  static GameObject* Zone(engine::Engine& e, const char* name, Vec3 at, Vec3 size) {
    GameObject* g = e.CreateObject(name);
    g->transform().SetPosition(at);
    auto* box = g->AddComponent<physics::BoxCollider>();
    box->size = size;
    box->isTrigger = true;
    return g;
  }

  engine::Transform& t() { return truck.truck->transform(); }
  // Puts the truck there at rest and lets it settle.
  void Park(Vec3 at, Vec3 euler = Vec3(0.0f)) {
    t().SetPositionAndRotation(at, engine::QuatFromEuler(euler));
    truck.body->velocity = truck.body->angularVelocity = Vec3(0.0f);
    h.Frames(2, kFrame);
  }
  // Drives the truck's origin through the zones up to z, as if it had driven there.
  void PassUpTo(float z) {
    for (float at = 0; at <= z; at += 1.0f) {
      t().SetPosition({0, 0.2f, at});
      h.Frames(1, kFrame);
    }
  }
  bool offered() const { return TruckRecovery::offered; }
  int onBed() const {
    int n = 0;
    for (GameObject* b : truck.cargo)
      n += vehicle::TruckBuilder::OnBed(*truck.truck, vehicle::TruckKind::Dumper, *b);
    return n;
  }
  float yaw() { return engine::EulerFromQuat(t().rotation()).y; }
  float tilt() { return glm::degrees(std::acos(std::clamp(t().up().y, -1.0f, 1.0f))); }
};

TEST_F(Stuck, OffTheRoadAndStillForThreeSecondsOffersTheButton) {
  Park({20, 0.1f, 30});
  h.GameSeconds(2.5, kFrame);
  EXPECT_FALSE(offered()) << "not before three seconds";
  EXPECT_FALSE(recovery->RecoverButton->activeSelf());
  h.GameSeconds(0.7, kFrame);
  EXPECT_TRUE(offered());
  EXPECT_TRUE(recovery->RecoverButton->activeSelf());
  // Driving away is no longer stuck.
  truck.controller->SetScriptedInput(1, 0, 0, 3);
  h.GameSeconds(2, kFrame);
  EXPECT_GT(truck.controller->speed, TruckRecovery::kCrawl);
  EXPECT_FALSE(offered());
  EXPECT_FALSE(recovery->RecoverButton->activeSelf());
}

struct NotStuckCase {
  const char* name;
  Vec3 at;
  bool panelShows, controlsHidden, frozen;
};
TEST_F(Stuck, NothingIsOfferedOnTheRoadNorWhileAPanelOrTheFrozenTruckSaysTheDriveIsHeld) {
  const NotStuckCase cases[] = {
      {"stopped within 4 m of the centre line", {3.5f, 0.1f, 30}, false, false, false},
      {"a panel shows", {20, 0.1f, 30}, true, false, false},
      {"the driving controls are hidden", {20, 0.1f, 30}, false, true, false},
      {"the truck is frozen", {20, 0.1f, 30}, false, false, true},
  };
  for (const NotStuckCase& c : cases) {
    panel->SetActive(c.panelShows);
    controls->SetActive(!c.controlsHidden);
    truck.body->isKinematic = c.frozen;
    Park(c.at);
    h.GameSeconds(5, kFrame);
    EXPECT_FALSE(offered()) << c.name;
    recovery->Recover();
    EXPECT_NEAR(t().position().x, c.at.x, 0.3f) << c.name << ": Recover does nothing unoffered";
  }
}

TEST_F(Stuck, UpsideDownCountsOnTheRoadToo) {
  Park({0, 3.0f, 30}, {0, 0, 180});
  h.GameSeconds(4, kFrame);
  EXPECT_GT(tilt(), 90.0f);
  EXPECT_TRUE(offered());
}

TEST_F(Stuck, RecoverPutsTheTruckUprightAndStoppedOnTheCentreLineFacingAlongTheRoad) {
  PassUpTo(40);
  Park({15, 0.1f, 30}, {0, 120, 0});
  h.GameSeconds(3.5, kFrame);
  ASSERT_TRUE(offered());
  recovery->Recover();
  EXPECT_NEAR(t().position().x, 0, 0.01f);
  EXPECT_NEAR(t().position().z, 30, 0.01f) << "the nearest point of the centre line";
  EXPECT_NEAR(yaw(), 0, 0.5f);
  EXPECT_FALSE(offered());
  h.GameSeconds(2, kFrame);
  EXPECT_LT(tilt(), 2.0f);
  EXPECT_LT(truck.controller->speed, 0.5f);
  EXPECT_NEAR(t().position().z, 30, 0.1f);
}

struct LimitCase {
  const char* name;
  float passedUpTo;  // the truck drove through the zones up to here
  Vec3 stuckAt;
  float expectedZ;
};
void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }

struct StuckPastZones : Stuck, ::testing::WithParamInterface<LimitCase> {};

TEST_P(StuckPastZones, RecoverNeverPutsTheTruckPastAZoneItHasNotReached) {
  const LimitCase& c = GetParam();
  PassUpTo(c.passedUpTo);
  Park(c.stuckAt);
  h.GameSeconds(3.5, kFrame);
  ASSERT_TRUE(offered());
  recovery->Recover();
  EXPECT_NEAR(t().position().z, c.expectedZ, 0.05f);
  EXPECT_NEAR(t().position().x, 0, 0.01f);
}

// The checkpoint at z = 60 reaches back to 58.5 and the bay at 120 to 116; the truck's origin
// keeps 6 m short of a zone, so that all of it stands before the zone.
INSTANTIATE_TEST_SUITE_P(
    Zones, StuckPastZones,
    ::testing::Values(LimitCase{"CheckpointSkippedOffTheRoad", 20, {20, 0.1f, 90}, 52.5f},
                      LimitCase{"PastTheCheckpointShortOfTheBay", 70, {20, 0.1f, 150}, 110.0f},
                      LimitCase{"EveryZoneReached", 130, {20, 0.1f, 150}, 150.0f}));

TEST_F(Stuck, TheLoadOnTheBedRidesAlongAndASpilledPieceStaysWhereItLies) {
  PassUpTo(40);
  Park({15, 0.1f, 30});
  h.Frames(30, kFrame);
  const int loaded = onBed();
  ASSERT_GT(loaded, 1);
  GameObject* spilled = truck.cargo.front();
  spilled->transform().SetPosition({18, 0.4f, 35});
  h.Frames(30, kFrame);
  const Vec3 lying = spilled->transform().position();
  h.GameSeconds(3.5, kFrame);
  ASSERT_TRUE(offered());
  recovery->Recover();
  h.Frames(30, kFrame);
  EXPECT_EQ(onBed(), loaded - 1);
  EXPECT_LT(glm::distance(spilled->transform().position(), lying), 0.1f);
}

TEST_F(Stuck, TheButtonBackspaceAndThePadsBackAskForIt) {
  struct Ask {
    const char* name;
    std::function<void(Stuck&)> ask;
  };
  const Ask asks[] = {
      {"the HUD button", [](Stuck& s) { s.recovery->RecoverButton->GetComponent<ui::Button>()->Press(); }},
      {"the key Backspace",
       [](Stuck& s) {
         engine::InputState& in = s.h.engine.input();
         in.keys[static_cast<int>(engine::Key::Backspace)] = true;
         in.keysDown[static_cast<int>(engine::Key::Backspace)] = true;
         s.h.Frames(1, kFrame);
         in.keys[static_cast<int>(engine::Key::Backspace)] = false;
       }},
      {"the pad's Back",
       [](Stuck& s) {
         engine::InputState& in = s.h.engine.input();
         in.gamepadConnected = true;
         in.buttons[static_cast<int>(engine::GamepadButton::Back)] = true;
         in.buttonsDown[static_cast<int>(engine::GamepadButton::Back)] = true;
         s.h.Frames(1, kFrame);
         in.buttons[static_cast<int>(engine::GamepadButton::Back)] = false;
       }},
  };
  for (const Ask& a : asks) {
    SCOPED_TRACE(a.name);
    PassUpTo(40);
    Park({15, 0.1f, 30});
    h.GameSeconds(3.5, kFrame);
    ASSERT_TRUE(offered());
    a.ask(*this);
    EXPECT_NEAR(t().position().x, 0, 0.01f);
  }
}

}  // namespace

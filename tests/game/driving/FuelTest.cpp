// The fuel gauge's route zones, the stations' refuelling timeline, the stop zone, and the
// station markers.
#include <gtest/gtest.h>

#include "DrivingKit.h"
#include "game/driving/PetrolIndiactor.h"
#include "game/driving/PetrolStations.h"
#include "game/level/gamemanag.h"

using namespace driving_kit;
using game::PetrolIndiactor;

namespace {

// The player's truck with its gauge, as the level scene wires it: the gauge full (image 0), the
// warning quiet, every station's objects in place.
class Fuel : public testing::Test {
 protected:
  // The level comes first because the truck is made from it, and the gauge component is then added
  // to that truck.
  Level level;
  GameObject* truck = level.PlayerTruck("CargoTruck", Vec3(-60.0f, 0.0f, 0.0f));
  PetrolIndiactor* fuel = truck->AddComponent<PetrolIndiactor>();

  void SetUp() override {
    fuel->Indication = level.Objects("Gauge", 5, false);
    fuel->Indication[0]->SetActive(true);
    // The player's truck is element 0, and the parked ones follow at x = -520, -540 and -560.
    // Tests read element 0 for the timing and the others to see that the whole group is handled.
    fuel->Truck = level.Trucks(truck);
    fuel->ImageFill = level.Object("ImageFill", false);
    fuel->ImageFillOut = level.Object("ImageFillOut", false);
    fuel->PetrolFilledPanel = level.Object("PetrolFilledPanel", false);
    fuel->ControlButtons = level.Object("ControlButtons");
    fuel->PetrolFinished = level.Object("PetrolFinished", false);
    fuel->PetrolTank = level.Object("PetrolTank", false);
    fuel->LowFuelSound = level.Object("LowFuelSound", false);
    // The members are reached through pointers to members, so one loop wires all the stations.
    // Each marker has its own place and yaw, so a truck sent to the wrong one shows up in the
    // checks.
    for (const Variant& v : kVariants) {
      fuel->*v.box = level.Object(std::string("Box") + v.tag);
      fuel->*v.cubes = level.Object(std::string("Cubes") + v.tag);
      GameObject* marker = level.Object(std::string("Marker") + v.tag);
      marker->transform().SetPosition(v.markerAt);
      marker->transform().SetEulerAngles(Vec3(0.0f, v.markerYaw, 0.0f));
      fuel->*v.marker = marker;
    }
    level.Frames(1);
  }

  std::vector<bool> Gauge() const { return Shown(fuel->Indication); }
  // Calls the handler directly: the truck does not move and no physics step is needed, so a
  // timeline starts exactly at this call.
  void Enter(const std::string& tag) { fuel->OnTriggerEnter(level.ColliderTagged(tag)); }

 public:
  // One station: the zone tag that starts it and the gauge's fields that belong to it. It is
  // public because the test name generator outside the class reads the table.
  struct Variant {
    const char* tag;
    ObjectRef PetrolIndiactor::*box;
    ObjectRef PetrolIndiactor::*cubes;
    ObjectRef PetrolIndiactor::*marker;
    Vec3 markerAt;
    float markerYaw;
  };
  static const Variant kVariants[4];
};

// The last tag ends in Lvl34 while its fields end in Lvl32. Keep the pair as it stands, since
// OtherTagsLeaveTheGaugeAlone expects the tag FillPetrolLvl32 to do nothing.
const Fuel::Variant Fuel::kVariants[4] = {
    {"FillPetrol", &PetrolIndiactor::Box, &PetrolIndiactor::Cubes,
     &PetrolIndiactor::PetrolFillingPosition, Vec3(100.0f, 1.0f, 10.0f), 90.0f},
    {"FillPetrolLvl5", &PetrolIndiactor::Boxlvl5, &PetrolIndiactor::Cubeslvl5,
     &PetrolIndiactor::PetrolFillingPositionLvl5, Vec3(200.0f, 2.0f, 20.0f), 180.0f},
    {"FillPetrolLvl8", &PetrolIndiactor::Boxlvl8, &PetrolIndiactor::Cubeslvl8,
     &PetrolIndiactor::PetrolFillingPositionLvl8, Vec3(300.0f, 3.0f, 30.0f), 45.0f},
    {"FillPetrolLvl34", &PetrolIndiactor::Boxlvl32, &PetrolIndiactor::Cubeslvl32,
     &PetrolIndiactor::PetrolFillingPositionLvl32, Vec3(400.0f, 4.0f, 40.0f), 270.0f},
};

// Zone N lights image N - 1 and puts the others out, so PetrolCube3 gives index 2. The zones are 4
// wide and 20 apart, so the truck, 2 wide, is never in both at once.
TEST_F(Fuel, TheGaugeShowsTheStepOfTheZoneEnteredLast) {
  level.Zone("PetrolCube3", Vec3(0.0f, 0.0f, 0.0f));
  level.Zone("PetrolCube1", Vec3(20.0f, 0.0f, 0.0f));

  level.MoveTo(truck, Vec3(0.0f));
  EXPECT_EQ(Gauge(), (std::vector<bool>{false, false, true, false, false}));
  level.MoveTo(truck, Vec3(20.0f, 0.0f, 0.0f));
  EXPECT_EQ(Gauge(), (std::vector<bool>{true, false, false, false, false}))
      << "nothing keeps a lower step from following a higher one";
  EXPECT_FALSE(fuel->LowFuelSound->activeSelf());
}

TEST_F(Fuel, TheWarningStartsAtStepFourAndSoundsOnThroughStepFiveAndTheStopZone) {
  level.Zone("PetrolCube4", Vec3(0.0f, 0.0f, 0.0f));
  level.Zone("PetrolCube5", Vec3(20.0f, 0.0f, 0.0f));
  level.Zone("Rukja", Vec3(40.0f, 0.0f, 0.0f));

  level.MoveTo(truck, Vec3(0.0f));
  EXPECT_EQ(Gauge(), (std::vector<bool>{false, false, false, true, false}));
  EXPECT_TRUE(fuel->LowFuelSound->activeSelf());

  level.MoveTo(truck, Vec3(20.0f, 0.0f, 0.0f));
  EXPECT_EQ(Gauge(), (std::vector<bool>{false, false, false, false, true}));
  EXPECT_TRUE(fuel->LowFuelSound->activeSelf());
  EXPECT_EQ(FrozenTrucks(fuel->Truck), kNoneFrozen);

  level.MoveTo(truck, Vec3(40.0f, 0.0f, 0.0f));
  EXPECT_EQ(FrozenTrucks(fuel->Truck), kAllFrozen) << "the stop zone freezes at once";
  EXPECT_TRUE(fuel->PetrolFinished->activeSelf());
  EXPECT_TRUE(fuel->LowFuelSound->activeSelf());
  // Still 0 because the fail comes three seconds after the stop zone is entered, and MoveTo steps
  // only three frames.
  EXPECT_EQ(game::gamemanag::Levelfail.value(), 0);
}

TEST_F(Fuel, TheStopZoneFailsTheLevelThreeSecondsLaterAndThePauseHoldsIt) {
  Enter("Rukja");
  EXPECT_EQ(FrozenTrucks(fuel->Truck), kAllFrozen);
  EXPECT_TRUE(fuel->PetrolFinished->activeSelf());

  level.GameSeconds(2.0);
  engine::Time::SetTimeScale(0);
  level.Frames(300);
  EXPECT_EQ(game::gamemanag::Levelfail.value(), 0) << "the delay runs on the game clock";
  engine::Time::SetTimeScale(1);
  // Two of the three seconds passed before the pause, so one is left on the game clock.
  const double rest = level.RunUntil([] { return game::gamemanag::Levelfail == 1; });
  EXPECT_NEAR(rest, 1.0, 1.5 * kFrame);
}

TEST_F(Fuel, ARefuelStopsTheTrucksAfterOneSecondAndReleasesThemAtTheMarker) {
  // At 5 units a second the truck covers about 5 units in the second before the stop. The check
  // below asks for more than 4, which leaves room for the frame steps.
  truck->GetComponent<physics::Rigidbody>()->velocity = Vec3(0.0f, 0.0f, 5.0f);
  // Image 3 and the warning are switched on by hand, so that the stop has more than the full gauge
  // to clear and the finished refuel has a warning to silence.
  fuel->Indication[3]->SetActive(true);
  fuel->LowFuelSound->SetActive(true);
  Enter("FillPetrol");

  const Vec3 before = truck->transform().position();
  const double stop = level.RunUntil([&] { return Frozen(fuel->Truck[0]); });
  EXPECT_NEAR(stop, 1.0, 1.5 * kFrame);
  EXPECT_GT(truck->transform().position().z, before.z + 4.0f) << "it rolls on until the stop";
  EXPECT_EQ(FrozenTrucks(fuel->Truck), kAllFrozen);
  EXPECT_TRUE(fuel->ImageFill->activeSelf());
  EXPECT_EQ(Gauge(), std::vector<bool>(5, false));

  const Vec3 atPump = truck->transform().position();
  // 0.2 s lies inside the 0.3 s hold at the pump. The check after the release adds these 0.2 s
  // back to get the whole hold.
  level.GameSeconds(0.2);
  EXPECT_LT(glm::distance(truck->transform().position(), atPump), 1e-5f) << "held at the pump";
  const double start = level.RunUntil([&] { return !Frozen(fuel->Truck[0]); });
  EXPECT_NEAR(0.2 + start, 0.3, 1.5 * kFrame);

  const Variant& generic = kVariants[0];
  // All four trucks go to the same marker, including the three that were parked far away.
  for (const ObjectRef& t : fuel->Truck) {
    SCOPED_TRACE(t->name);
    EXPECT_FALSE(Frozen(t));
    EXPECT_LT(glm::distance(t->transform().position(), generic.markerAt), 1e-4f);
    EXPECT_TRUE(SameRotation(t->transform().rotation(),
                             engine::QuatFromEuler(Vec3(0.0f, generic.markerYaw, 0.0f))));
  }
  EXPECT_FALSE(fuel->ImageFill->activeSelf());
  EXPECT_TRUE(fuel->ImageFillOut->activeSelf());
  EXPECT_FALSE(fuel->ControlButtons->activeSelf());
  EXPECT_TRUE(fuel->PetrolFilledPanel->activeSelf());
  EXPECT_TRUE(fuel->PetrolTank->activeSelf());
  EXPECT_FALSE(fuel->LowFuelSound->activeSelf()) << "only a finished refuel quiets the warning";
}

// The timeline is 1.0 s to the stop and 0.3 s to the release, both in game time. The first pause
// splits the wait into 0.5 and 0.5, and the second falls within the hold.
TEST_F(Fuel, ThePauseHoldsAPendingRefuelAndTheStartPutsTheClockBackToNormal) {
  Enter("FillPetrol");
  level.GameSeconds(0.5);
  engine::Time::SetTimeScale(0);
  level.Frames(300);
  EXPECT_EQ(FrozenTrucks(fuel->Truck), kNoneFrozen);

  engine::Time::SetTimeScale(1);
  EXPECT_NEAR(level.RunUntil([&] { return Frozen(fuel->Truck[0]); }), 0.5, 1.5 * kFrame);
  engine::Time::SetTimeScale(0);
  level.Frames(300);
  EXPECT_EQ(FrozenTrucks(fuel->Truck), kAllFrozen) << "held at the pump while paused";

  // At half speed the hold still measures 0.3 s, since RunUntil counts game time. The odd scale
  // also shows that the release sets the clock to 1 and does not just leave it as it was.
  engine::Time::SetTimeScale(0.5);
  EXPECT_NEAR(level.RunUntil([&] { return !Frozen(fuel->Truck[0]); }), 0.3, 1.5 * kFrame);
  EXPECT_EQ(engine::Time::timeScale(), 1.0);
}

// The runs start 0.5 s apart and neither cancels nor merges with the other. They end at 1.3 s and
// 1.8 s, so the tank, hidden after the first, comes back 0.5 s later.
TEST_F(Fuel, ARefuelZoneEnteredTwiceRunsTheTimelineTwice) {
  Enter("FillPetrol");
  level.GameSeconds(0.5);
  Enter("FillPetrol");
  level.RunUntil([&] { return fuel->PetrolTank->activeSelf(); });  // the first run ends
  fuel->PetrolTank->SetActive(false);
  const double second = level.RunUntil([&] { return fuel->PetrolTank->activeSelf(); });
  EXPECT_NEAR(second, 0.5, 1.5 * kFrame);
}

// The parameter is an index into kVariants.
class StationVariant : public Fuel, public testing::WithParamInterface<int> {};

TEST_P(StationVariant, UsesItsOwnObjectsAndMarkerAndLeavesTheOthers) {
  const Variant& mine = kVariants[GetParam()];
  Enter(mine.tag);
  // Just past the release at 1.3 s, so the whole timeline has run.
  level.GameSeconds(1.4);

  for (const Variant& v : kVariants) {
    SCOPED_TRACE(v.tag);
    // Compares addresses, so exactly one entry of the table counts as used.
    const bool used = &v == &mine;
    EXPECT_EQ((fuel->*v.box)->activeSelf(), !used);
    EXPECT_EQ((fuel->*v.cubes)->activeSelf(), !used);
  }
  // Truck 2 is a parked one that started at x = -540, so finding it at the marker shows that the
  // station moved it there.
  EXPECT_LT(glm::distance(fuel->Truck[2]->transform().position(), mine.markerAt), 1e-4f);
  EXPECT_TRUE(SameRotation(fuel->Truck[2]->transform().rotation(),
                           engine::QuatFromEuler(Vec3(0.0f, mine.markerYaw, 0.0f))));
  EXPECT_TRUE(fuel->ImageFillOut->activeSelf());
  EXPECT_EQ(FrozenTrucks(fuel->Truck), kNoneFrozen);
}

// Range leaves out its end, so this runs indices 0 to 3. The tags serve as test names, which works
// because they hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(Fuel, StationVariant, testing::Range(0, 4),
                         [](const testing::TestParamInfo<int>& p) {
                           return std::string(Fuel::kVariants[p.param].tag);
                         });

// These are near misses: a step past the fifth, a station tag that is not in the table, and a tag
// that belongs to PetrolStations.
TEST_F(Fuel, OtherTagsLeaveTheGaugeAlone) {
  for (const char* tag : {"Untagged", "Player", "PetrolCube6", "FillPetrolLvl32", "StationCub1"})
    Enter(tag);
  level.GameSeconds(2.0);
  EXPECT_EQ(Gauge(), (std::vector<bool>{true, false, false, false, false}));
  EXPECT_EQ(FrozenTrucks(fuel->Truck), kNoneFrozen);
  // Two seconds would not reveal a longer delay such as the stop zone's three, so this also checks
  // that no call is still waiting.
  EXPECT_EQ(engine::Engine::Current().pendingCallCount(), 0u);
}

class Stations : public testing::Test {
 protected:
  Level level;
  game::PetrolStations* stations = level.Object("CargoTruck")->AddComponent<game::PetrolStations>();
};

// Zone N shows element N - 1 and leaves the rest alone, so the markers add up. Entering zone 3 a
// second time changes nothing.
TEST_F(Stations, AStationZoneShowsItsMarkerAndHidesNone) {
  stations->Petrol = level.Objects("Station", 5, false);
  stations->Petrol[0]->SetActive(true);
  stations->OnTriggerEnter(level.ColliderTagged("StationCub3"));
  EXPECT_EQ(Shown(stations->Petrol), (std::vector<bool>{true, false, true, false, false}));
  stations->OnTriggerEnter(level.ColliderTagged("StationCub5"));
  stations->OnTriggerEnter(level.ColliderTagged("StationCub3"));
  EXPECT_EQ(Shown(stations->Petrol), (std::vector<bool>{true, false, true, false, true}));
}

// StationCub2 would mean element 1, so with an empty list the handler must not index into it.
TEST_F(Stations, WithNoMarkersAStationZoneDoesNothing) {
  stations->OnTriggerEnter(level.ColliderTagged("StationCub2"));
  level.Frames(2);
  EXPECT_TRUE(stations->Petrol.empty());
}

// The one station test that goes through the physics world: the zone carries only a tag, and the
// component on the truck reacts to it.
TEST_F(Stations, ATruckDrivingIntoAStationZoneShowsItsMarker) {
  GameObject* truck = level.PlayerTruck("Truck", Vec3(-30.0f, 0.0f, 0.0f));
  auto* onTruck = truck->AddComponent<game::PetrolStations>();
  onTruck->Petrol = level.Objects("Marker", 2, false);
  level.Zone("StationCub2", Vec3(0.0f));
  level.MoveTo(truck, Vec3(0.0f));
  EXPECT_EQ(Shown(onTruck->Petrol), (std::vector<bool>{false, true}));
}

}  // namespace

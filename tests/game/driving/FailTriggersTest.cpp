// Cargo on fail objects, trucks in fail zones, the respawn point, and the delivery zone.
#include <gtest/gtest.h>

#include "DrivingKit.h"
#include "game/driving/LevelComplete.h"
#include "game/driving/LevelFail.h"
#include "game/driving/LevelFailCube.h"
#include "game/driving/Respawn.h"
#include "game/driving/TruckGroup.h"
#include "game/level/LevelManger.h"
#include "game/level/gamemanag.h"

using namespace driving_kit;
using game::gamemanag;
using game::LevelFail;
using game::LevelFailCube;

namespace {

// A level under gravity with the level director (which clears the fail objects' debounce guard
// in its per-frame step), the four trucks parked, and the two panels hidden.
class FailLevel : public Level {
 public:
  // With no truck passed in, these are four parked bodies without colliders, so none of them can
  // enter a zone. A test that needs a truck in a zone puts its own into trucks[0].
  ObjectList trucks = Trucks();
  GameObject* failPanel = Object("LevelFailPanel", false);
  GameObject* revivePanel = Object("RewardedVideoPanel", false);

  FailLevel() {
    auto* director = Object("LevelManger")->AddComponent<game::LevelManger>();
    director->CarControllPAnel = Object("CarControllPAnel");
    director->HandBrake = Object("HandBrake");
  }
  // A rock that cargo must not touch: a static box whose top is at y = 0.5.
  LevelFail* FailObject(const std::string& name, Vec3 at) {
    // The box is 1 high and centred on `at`, so its top lies 0.5 above that point; Cargo relies on
    // this height.
    GameObject* g = Object(name);
    g->transform().SetPosition(at);
    g->AddComponent<physics::BoxCollider>()->size = Vec3(4.0f, 1.0f, 4.0f);
    auto* fail = g->AddComponent<LevelFail>();
    Wire(*fail);
    return fail;
  }
  LevelFailCube* FailZone(Vec3 at) {
    auto* zone = Zone("Untagged", at)->AddComponent<LevelFailCube>();
    Wire(*zone);
    return zone;
  }
  // A cargo box whose bottom is `lift` above the top of the rock at `rock`.
  GameObject* Cargo(const std::string& name, Vec3 rock, float lift) {
    GameObject* g = Object(name);
    g->tag = "Box";
    // The 1.0 is half the rock's height plus half the cargo's. With the rock at y = 0 and a lift
    // of 1.0 the cargo's centre starts at 2.0 and its bottom at 1.5, which is 1.0 above the rock's
    // top at 0.5.
    g->transform().SetPosition(rock + Vec3(0.0f, 1.0f + lift, 0.0f));
    // Gravity stays on here, unlike on the trucks, because the cargo has to fall onto the rock by
    // itself.
    g->AddComponent<physics::Rigidbody>()->mass = 50.0f;
    g->AddComponent<physics::BoxCollider>();
    return g;
  }

 private:
  // A template, so that the same wiring serves both LevelFail and LevelFailCube, which name these
  // three fields alike. The truck list is assigned as it stands at the call, so a test that swaps
  // a truck in afterwards must assign Trucks again.
  template <class Fail>
  void Wire(Fail& f) {
    f.levelFailPanel = failPanel;
    f.rewardedvideoPanel = revivePanel;
    f.Trucks = trucks;
  }
};

struct ContactCase {
  const char* name;
  double firstFrame;  // long enough for physics steps to run in the level's first frame
  float lift;         // how far above the rock the cargo starts
  bool offersRevive;
};
// GoogleTest finds this by argument lookup and prints the case name in failure messages instead of
// the raw bytes of the struct.
void PrintTo(const ContactCase& c, std::ostream* os) {
  *os << c.name;
}

class CargoContact : public testing::TestWithParam<ContactCase> {};

// The outcome hangs on two static guards. `once` is armed when a fail object starts and is used up
// by the first cargo contact; adFlag blocks the action until the director's step clears it. A
// contact that comes before that step uses up `once` without acting, so the level's revive offer
// is lost.
TEST_P(CargoContact, TheFirstOfTheLevelOffersTheReviveUnlessTheDirectorHasNotRunYet) {
  const ContactCase& c = GetParam();
  FailLevel level;
  LevelFail* rock = level.FailObject("Rock", Vec3(0.0f));
  level.Cargo("Cargo", Vec3(0.0f), c.lift);
  level.engine.Step(c.firstFrame);
  // Long enough for the higher cargo to fall and then rest on the rock, so contacts that go on
  // after the first are covered as well.
  level.GameSeconds(1.5);

  if (c.offersRevive) {
    EXPECT_EQ(FrozenTrucks(level.trucks), kAllFrozen);
    EXPECT_TRUE(level.revivePanel->activeSelf());
    EXPECT_EQ(gamemanag::rewardedVideoStatus.value(), 1);
    // One acting contact writes this line four times, so 4 and not 8 shows that the resting cargo
    // acted once. LogCount compares whole lines, so "adflag2" is not counted here.
    EXPECT_EQ(level.LogCount("adflag"), 4);
    EXPECT_FALSE(rock->enabled()) << "the fail object switches itself off";
  } else {
    EXPECT_EQ(FrozenTrucks(level.trucks), kNoneFrozen);
    EXPECT_FALSE(level.revivePanel->activeSelf());
    EXPECT_EQ(gamemanag::rewardedVideoStatus.value(), 0);
    EXPECT_EQ(level.LogCount("adflag"), 0);
    EXPECT_TRUE(rock->enabled());
  }
  EXPECT_FALSE(LevelFail::once) << "either way the first contact disarms the level's fail objects";
  EXPECT_FALSE(level.failPanel->activeSelf());
  EXPECT_EQ(gamemanag::Levelfail.value(), 0);
  EXPECT_EQ(engine::Time::timeScale(), 1.0) << "a cargo contact does not pause the clock";
}

// A lift of 1.0 leaves a fall that outlasts the first frame, so the director has run by the time
// of contact. A lift of -0.01 starts the cargo 0.01 inside the rock, and a first frame of 0.05 s
// lets physics report that contact before the director's step.
INSTANTIATE_TEST_SUITE_P(
    LevelFail, CargoContact,
    testing::Values(ContactCase{"LandingAfterTheDirectorsFirstFrame", kFrame, 1.0f, true},
                    ContactCase{"RestingInTheFirstFramesPhysics", 0.05, -0.01f, false}),
    [](const testing::TestParamInfo<ContactCase>& p) { return p.param.name; });

TEST(LevelFailLevel, ASecondCargoContactInTheSameLevelDoesNothing) {
  FailLevel level;
  level.FailObject("RockA", Vec3(0.0f));
  LevelFail* rockB = level.FailObject("RockB", Vec3(20.0f, 0.0f, 0.0f));
  level.Cargo("CargoA", Vec3(0.0f), 0.5f);
  // The lifts of 0.5 and 4.0 set the order: with gravity near 9.8, A lands after about 0.3 s and B
  // after about 0.9 s. The check at 0.6 s therefore falls between the two landings.
  level.Cargo("CargoB", Vec3(20.0f, 0.0f, 0.0f), 4.0f);
  level.GameSeconds(0.6);
  ASSERT_EQ(gamemanag::rewardedVideoStatus.value(), 1);
  // Called on B because A switched itself off when it acted. Both rocks hold the same trucks, so
  // either can release them.
  rockB->KinematicsOff();  // the revive lets the trucks go
  EXPECT_EQ(FrozenTrucks(level.trucks), kNoneFrozen);
  EXPECT_EQ(level.LogCount("KinematicsOff"), 1);

  // The status is already 1, so a contact that got through would end the level. It is the used-up
  // `once` that stops B's cargo, and B stays enabled because it never acted.
  level.GameSeconds(1.5);  // B's cargo lands
  EXPECT_EQ(FrozenTrucks(level.trucks), kNoneFrozen);
  EXPECT_EQ(level.LogCount("adflag"), 4);
  EXPECT_EQ(level.LogCount("adflag2"), 0);
  EXPECT_EQ(gamemanag::Levelfail.value(), 0);
  EXPECT_TRUE(rockB->enabled());
}

// The fail objects' handler on its own: the guards and the stage after the revive offer.
class LevelFailHandler : public testing::Test {
 protected:
  FailLevel level;
  // The rock lies far down and the cargo has neither body nor collider, so the physics world
  // reports no contact between them and the handler runs only through Touch.
  LevelFail* rock = level.FailObject("Rock", Vec3(0.0f, -300.0f, 0.0f));
  GameObject* cargo = level.Object("Cargo");

  void SetUp() override {
    cargo->tag = "Box";
    level.Frames(1);  // the rock arms the guards; the director clears adFlag
  }
  void Touch(GameObject& other) {
    physics::Collision contact = Level::ContactWith(other);
    rock->OnCollisionStay(contact);
  }
};

TEST_F(LevelFailHandler, AfterTheReviveOfferACargoContactEndsTheLevel) {
  // Setting the status by hand puts the level past the revive offer without playing the first
  // contact, which would use up `once` and raise adFlag.
  gamemanag::rewardedVideoStatus = 1;
  Touch(*cargo);
  // Compares the whole log, so it also shows that the lines of the first stage are absent.
  EXPECT_EQ(level.log(), (std::vector<std::string>{"adflag2", "dosralvlfail"}));
  EXPECT_TRUE(level.failPanel->activeSelf());
  EXPECT_EQ(gamemanag::Levelfail.value(), 1);
  EXPECT_EQ(FrozenTrucks(level.trucks), kNoneFrozen);
  EXPECT_FALSE(level.revivePanel->activeSelf());
  EXPECT_TRUE(LevelFail::adFlag);
}

// The road comes first on purpose: if it used up `once`, the cargo contact after it could no
// longer bring the offer.
TEST_F(LevelFailHandler, OtherObjectsNeitherActNorDisarm) {
  GameObject* road = level.Object("Road");
  Touch(*road);
  EXPECT_TRUE(LevelFail::once);
  EXPECT_TRUE(level.log().empty());
  Touch(*cargo);
  EXPECT_EQ(gamemanag::rewardedVideoStatus.value(), 1);
}

// No frame is stepped between the two touches, so the director cannot clear the adFlag raised by
// the first. The second touch still uses up the re-armed `once`, but it logs nothing.
TEST_F(LevelFailHandler, AContactInTheSameFrameAsAnActingOneIsSwallowed) {
  LevelFail::once = true;  // as a second fail object starting would re-arm it
  Touch(*cargo);
  LevelFail::once = true;
  Touch(*cargo);
  EXPECT_EQ(level.LogCount("adflag"), 4);
  EXPECT_FALSE(LevelFail::once);
}

// Cargo and zones share rewardedVideoStatus. The cargo contact raises it to 1, so the truck's
// first zone entry goes straight to the end of the level, with no freeze and no second offer.
TEST(LevelFailCubeLevel, ATruckInAFailZoneAfterACargoReviveOfferEndsTheLevelAndStaysPaused) {
  FailLevel level;
  GameObject* truck = level.PlayerTruck("Truck", Vec3(100.0f, 0.0f, 0.0f));
  level.trucks[0] = truck;
  LevelFail* rock = level.FailObject("Rock", Vec3(0.0f));
  LevelFailCube* zone = level.FailZone(Vec3(150.0f, 0.0f, 0.0f));
  zone->Trucks = level.trucks;
  rock->Trucks = level.trucks;
  level.Cargo("Cargo", Vec3(0.0f), 0.5f);
  level.GameSeconds(0.6);
  ASSERT_EQ(gamemanag::rewardedVideoStatus.value(), 1);
  level.revivePanel->SetActive(false);
  rock->KinematicsOff();

  level.MoveTo(truck, Vec3(150.0f, 0.0f, 0.0f));
  EXPECT_TRUE(level.failPanel->activeSelf());
  EXPECT_EQ(gamemanag::Levelfail.value(), 1);
  EXPECT_FALSE(level.revivePanel->activeSelf());
  // The zone's freeze logs this line and the cargo's freeze does not, so 0 shows that the zone
  // skipped its revive stage.
  EXPECT_EQ(level.LogCount("KinematicsOn"), 0);
  EXPECT_EQ(FrozenTrucks(level.trucks), kNoneFrozen);
  // Sixty more frames show that nothing in the per-frame steps sets the clock going again.
  level.Frames(60);
  EXPECT_EQ(engine::Time::timeScale(), 0.0);
}

TEST(LevelFailCubeLevel, TheFirstFailOfTheLevelInAZoneFreezesAndOffersTheRevive) {
  FailLevel level;
  GameObject* truck = level.PlayerTruck("Truck", Vec3(100.0f, 0.0f, 0.0f));
  level.trucks[0] = truck;
  LevelFailCube* zone = level.FailZone(Vec3(150.0f, 0.0f, 0.0f));
  zone->Trucks = level.trucks;
  // The zone must start before the truck arrives, since its start clears the guard that would
  // otherwise swallow the entry.
  level.Frames(1);

  level.MoveTo(truck, Vec3(150.0f, 0.0f, 0.0f));
  EXPECT_EQ(engine::Time::timeScale(), 0.0);
  EXPECT_EQ(FrozenTrucks(level.trucks), kAllFrozen);
  EXPECT_TRUE(level.revivePanel->activeSelf());
  EXPECT_EQ(level.LogCount("KinematicsOn"), 4);
  EXPECT_EQ(gamemanag::rewardedVideoStatus.value(), 1);
  EXPECT_FALSE(level.failPanel->activeSelf());
  EXPECT_EQ(gamemanag::Levelfail.value(), 0);
}

TEST(LevelFailCubeLevel, AfterARevivedZoneFailTheNextZoneEntryEndsTheLevel) {
  FailLevel level;
  GameObject* truck = level.PlayerTruck("Truck", Vec3(100.0f, 0.0f, 0.0f));
  level.trucks[0] = truck;
  LevelFailCube* zone = level.FailZone(Vec3(150.0f, 0.0f, 0.0f));
  zone->Trucks = level.trucks;
  level.Frames(1);
  level.MoveTo(truck, Vec3(150.0f, 0.0f, 0.0f));
  ASSERT_TRUE(level.revivePanel->activeSelf());

  // The player takes the revive: the panel goes, the clock runs, the trucks are released.
  level.revivePanel->SetActive(false);
  engine::Time::SetTimeScale(1);
  game::TruckGroup::Release(level.trucks, "Trucks");
  // The truck has to leave the zone, or there would be no new entry to report. The guard must also
  // be down again before it comes back, because an entry that meets a raised guard does nothing.
  level.MoveTo(truck, Vec3(100.0f, 0.0f, 0.0f));
  level.Frames(5);
  level.MoveTo(truck, Vec3(150.0f, 0.0f, 0.0f));
  EXPECT_TRUE(level.failPanel->activeSelf());
  EXPECT_EQ(gamemanag::Levelfail.value(), 1);
  EXPECT_FALSE(level.revivePanel->activeSelf());
}

// Both "Player" entries come in the same frame. The first raises the status to 1, so without the
// guard the second would end the level and show the fail panel.
TEST(LevelFailCubeLevel, OnlyTrucksActAndTheGuardHoldsOffAnotherEntryWhileSet) {
  FailLevel level;
  LevelFailCube* zone = level.FailZone(Vec3(0.0f, -300.0f, 0.0f));
  level.Frames(1);
  zone->OnTriggerEnter(level.ColliderTagged("Box"));
  EXPECT_FALSE(LevelFailCube::adFlag);
  EXPECT_EQ(engine::Time::timeScale(), 1.0);

  zone->OnTriggerEnter(level.ColliderTagged("Player"));
  zone->OnTriggerEnter(level.ColliderTagged("Player"));
  EXPECT_TRUE(LevelFailCube::adFlag);
  EXPECT_EQ(level.LogCount("KinematicsOn"), 4) << "the second entry met the guard";
  EXPECT_FALSE(level.failPanel->activeSelf());
}

TEST(LevelFailCubeLevel, AGuardLeftByAnEarlierLevelIsClearedWhenTheLevelsZonesStart) {
  FailLevel level;
  // The guard is static and outlives a level. It is raised before the zone exists, so only the
  // zone's own start can have cleared it by the check below.
  LevelFailCube::adFlag = true;
  LevelFailCube* zone = level.FailZone(Vec3(0.0f, -300.0f, 0.0f));
  level.Frames(1);
  EXPECT_FALSE(LevelFailCube::adFlag);
  zone->OnTriggerEnter(level.ColliderTagged("Player"));
  EXPECT_TRUE(level.revivePanel->activeSelf());
}

class RespawnPoint : public testing::Test {
 protected:
  // The members are built in this order, and the pole and its component both come from the level,
  // so it has to stay first.
  Level level;
  GameObject* pole = level.Object("Pole");
  game::Respawn* respawn = pole->AddComponent<game::Respawn>();

  void SetUp() override {
    pole->transform().SetPosition(Vec3(1.0f, 1.0f, 1.0f));
    level.Frames(1);
  }
  GameObject* CargoAt(Vec3 at, const char* tag = "Box") {
    GameObject* g = level.Object("Cargo");
    g->tag = tag;
    g->transform().SetPosition(at);
    return g;
  }
  void HitBy(GameObject* g) {
    physics::Collision contact = Level::ContactWith(*g);
    respawn->OnCollisionEnter(contact);
  }
  Vec3 Where() const { return pole->transform().position(); }
};

// The new point keeps the cargo's x and y and takes 20 off its z: (10, 2, 50) gives (10, 2, 30).
// respawn_time counts down from 2 while a move is pending and is back at 2 after it.
TEST_F(RespawnPoint, MovesTwentyUnitsBehindTheCargoTwoGameSecondsAfterTheHitAndHoldsWhilePaused) {
  HitBy(CargoAt(Vec3(10.0f, 2.0f, 50.0f)));
  EXPECT_EQ(level.log(), (std::vector<std::string>{"Laga hai"}));
  EXPECT_TRUE(respawn->respawn);

  level.GameSeconds(1.0);
  engine::Time::SetTimeScale(0);
  level.Frames(300);
  EXPECT_LT(glm::distance(Where(), Vec3(1.0f)), 1e-6f) << "the countdown stands still";
  EXPECT_NEAR(respawn->respawn_time, 1.0f, 2 * kFrame);
  engine::Time::SetTimeScale(1);

  // One of the two seconds ran before the pause, so one is left. The 300 paused frames add
  // nothing, because the countdown and the measurement both use game time.
  const double rest = level.RunUntil([&] { return !respawn->respawn; });
  EXPECT_NEAR(rest, 1.0, 1.5 * kFrame);
  EXPECT_LT(glm::distance(Where(), Vec3(10.0f, 2.0f, 30.0f)), 1e-5f);
  EXPECT_FLOAT_EQ(respawn->respawn_time, 2.0f);
}

// At the second hit 0.5 s is left and stays left; a restarted countdown would need 2 s. The later
// cargo sets the target, and its z of 8 becomes -12.
TEST_F(RespawnPoint, ASecondHitWhileAMoveIsPendingReplacesThePointButKeepsTheCountdown) {
  HitBy(CargoAt(Vec3(10.0f, 2.0f, 50.0f)));
  level.GameSeconds(1.5);
  HitBy(CargoAt(Vec3(-4.0f, 0.0f, 8.0f)));
  const double rest = level.RunUntil([&] { return !respawn->respawn; });
  EXPECT_NEAR(rest, 0.5, 1.5 * kFrame);
  EXPECT_LT(glm::distance(Where(), Vec3(-4.0f, 0.0f, -12.0f)), 1e-5f);
}

TEST_F(RespawnPoint, OnlyCargoCounts) {
  HitBy(CargoAt(Vec3(10.0f, 2.0f, 50.0f), "Player"));
  // Longer than the two-second countdown, so a move wrongly set off would have happened by now.
  level.GameSeconds(3.0);
  EXPECT_FALSE(respawn->respawn);
  EXPECT_LT(glm::distance(Where(), Vec3(1.0f)), 1e-6f);
  EXPECT_TRUE(level.log().empty());
}

TEST(DeliveryZone, EveryEntryFreezesTheTrucksShowsTheImageAndShowsItAgainTwoSecondsLater) {
  Level level;
  GameObject* truck = level.PlayerTruck("Truck", Vec3(-30.0f, 0.0f, 0.0f));
  GameObject* image = level.Object("LvlCompImage", false);
  auto* zone = level.Zone("Untagged", Vec3(0.0f))->AddComponent<game::LevelComplete>();
  zone->LvlCompImage = image;
  zone->Truck = level.Trucks(truck);
  level.Frames(1);

  for (int entry = 1; entry <= 2; ++entry) {
    SCOPED_TRACE(entry);
    level.MoveTo(truck, Vec3(0.0f));
    EXPECT_TRUE(image->activeSelf());
    EXPECT_EQ(FrozenTrucks(zone->Truck), kAllFrozen);
    // The image is hidden by hand so that its return can only come from the delayed second
    // showing.
    image->SetActive(false);
    const double again = level.RunUntil([&] { return image->activeSelf(); });
    // The entry falls within MoveTo's three frames, so up to 3/60 s of the delay may have passed
    // before the measurement starts. Four frames of tolerance cover that.
    EXPECT_NEAR(again, 2.0, 4 * kFrame);

    image->SetActive(false);
    // The zone does not release the trucks itself. Without this the second pass would find them
    // frozen from the first, and its check would prove nothing.
    for (const ObjectRef& t : zone->Truck)
      t->GetComponent<physics::Rigidbody>()->isKinematic = false;
    level.MoveTo(truck, Vec3(-30.0f, 0.0f, 0.0f));  // out again
  }
  EXPECT_EQ(engine::Time::timeScale(), 1.0);
  EXPECT_EQ(gamemanag::LevelComplete.value(), 0);
  EXPECT_EQ(gamemanag::Levelfail.value(), 0);
}

TEST(DeliveryZone, OtherObjectsDoNothing) {
  Level level;
  GameObject* image = level.Object("LvlCompImage", false);
  auto* zone = level.Object("Delivery")->AddComponent<game::LevelComplete>();
  zone->LvlCompImage = image;
  zone->Truck = level.Trucks();
  zone->OnTriggerEnter(level.ColliderTagged("Box"));
  // Past the two-second delay, so a delayed showing of the image would be caught too.
  level.GameSeconds(2.5);
  EXPECT_FALSE(image->activeSelf());
  EXPECT_EQ(FrozenTrucks(zone->Truck), kNoneFrozen);
}

}  // namespace

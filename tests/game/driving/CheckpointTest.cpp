// Checkpoint counting, checkpoint replacement, point markers, the level advance of levels 20 to
// 24, and the spinning markers.
#include <gtest/gtest.h>

#include "DrivingKit.h"
#include "game/driving/ArrowRotation.h"
#include "game/driving/CheckPoint.h"
#include "game/driving/CheckPointScript.h"
#include "game/driving/ExampleClass.h"
#include "game/driving/Rotation.h"
#include "game/driving/getTruck.h"
#include "game/level/LevelManger.h"
#include "game/level/gamemanag.h"
#include "game/state/Keys.h"

using namespace driving_kit;

namespace {

// Drives through real trigger zones, unlike the tests that call OnTriggerEnter directly. The stops
// between the zones let the truck leave one before it enters the next, so the way out gives 3 and
// the return to x 40 gives 4.
TEST(CheckPointScript, EveryPassOfATruckCountsAlsoBackThroughTheSameZone) {
  Level level;
  GameObject* truck = level.PlayerTruck("Truck", Vec3(-30.0f, 0.0f, 0.0f));
  for (float x : {0.0f, 20.0f, 40.0f})
    level.Zone("Untagged", Vec3(x, 0.0f, 0.0f))->AddComponent<game::CheckPointScript>();
  level.Frames(1);

  for (float x : {-10.0f, 0.0f, 10.0f, 20.0f, 30.0f, 40.0f, 50.0f})
    level.MoveTo(truck, Vec3(x, 0.0f, 0.0f));
  EXPECT_EQ(game::LevelManger::checkpointpick.value(), 3);
  level.MoveTo(truck, Vec3(40.0f, 0.0f, 0.0f));  // back through the third
  EXPECT_EQ(game::LevelManger::checkpointpick.value(), 4);
  // One line for each counted entry, so the log and the counter must agree.
  EXPECT_EQ(level.LogCount("sdsds"), 4);
}

TEST(CheckPointScript, OnlyTrucksCount) {
  Level level;
  // The handler is called by hand, which leaves the tag of the collider as the one thing that
  // varies. The tag that counts here is "Player"; "Truck" is among those turned away.
  auto* zone = level.Object("Checkpoint")->AddComponent<game::CheckPointScript>();
  for (const char* tag : {"Box", "Truck", "Untagged"})
    zone->OnTriggerEnter(level.ColliderTagged(tag));
  EXPECT_EQ(game::LevelManger::checkpointpick.value(), 0);
  EXPECT_EQ(level.LogCount("sdsds"), 0);
  zone->OnTriggerEnter(level.ColliderTagged("Player"));
  EXPECT_EQ(game::LevelManger::checkpointpick.value(), 1);
}

// Two checkpoints, each with a template of its own; B starts after A.
class CheckPoints : public testing::Test {
 protected:
  // The members below depend on this order: the level first, then the templates, then the
  // checkpoints that are given them. A is made before B, which settles which of them starts last.
  Level level;
  GameObject* templateA = level.engine.CreateTemplate("MotoA");
  GameObject* templateB = level.engine.CreateTemplate("MotoB");
  game::CheckPoint* a = MakeCheckPoint("A", Vec3(10.0f, 1.0f, 0.0f), templateA);
  game::CheckPoint* b = MakeCheckPoint("B", Vec3(50.0f, 2.0f, 0.0f), templateB);

  void SetUp() override {
    // The number that ends the "Andar a gaya 3" line expected below.
    game::gamemanag::CarStatus = 3;
    level.Frames(1);
  }
  game::CheckPoint* MakeCheckPoint(const char* name, Vec3 at, GameObject* moto) {
    GameObject* g = level.Object(name);
    g->transform().SetPosition(at);
    // Turned by 30 degrees so that a copy with no rotation can be told from one that took over the
    // checkpoint's rotation.
    g->transform().SetEulerAngles(Vec3(0.0f, 30.0f, 0.0f));
    auto* c = g->AddComponent<game::CheckPoint>();
    c->motorcycleTemplate = moto;
    return c;
  }
  // Enters the checkpoint with a fresh object of that tag and finishes the frame.
  ObjectRef Enter(game::CheckPoint* checkpoint, const std::string& tag) {
    physics::Collider& entering = level.ColliderTagged(tag);
    // Taken before the handler runs, since the collider may be gone afterwards. The reference
    // tests false once its object has been destroyed.
    ObjectRef object(&entering.gameObject());
    checkpoint->OnTriggerEnter(entering);
    // Lets the frame end, so that a destruction asked for by the handler has taken effect when the
    // caller looks.
    level.Frames(1);
    return object;
  }
  // Searches by exact name. Copies carry the suffix "(Clone)", so the template itself, named
  // without it, is not counted.
  std::vector<GameObject*> Copies(const std::string& name) {
    std::vector<GameObject*> out;
    level.engine.ForEachObject([&](GameObject& g) {
      if (g.name == name) out.push_back(&g);
    });
    return out;
  }
};

TEST_F(CheckPoints, TheTemplateCopiedIsTheOneOfTheCheckpointThatStartedLast) {
  // moto is shared by all checkpoints, and each one overwrites it when it starts.
  EXPECT_EQ(game::CheckPoint::moto.value(), templateB);
  EXPECT_EQ(a->tagToCheck, "Player");
}

// The truck enters A, yet the copy is a MotoB: the place comes from the checkpoint entered, the
// template from the shared field. The copy has the identity rotation, not A's 30 degrees, and no
// parent.
TEST_F(CheckPoints, ATruckIsReplacedByACopyPlacedAtTheCheckpoint) {
  ObjectRef truck = Enter(a, "Player");
  EXPECT_FALSE(truck) << "destroyed";
  EXPECT_EQ(level.log(), (std::vector<std::string>{"Shuru", "DEstroy", "Andar a gaya 3"}));
  EXPECT_EQ(game::CheckPoint::lastPoint.value(), &a->transform());
  const auto copies = Copies("MotoB(Clone)");
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_LT(glm::distance(copies[0]->transform().position(), Vec3(10.0f, 1.0f, 0.0f)), 1e-5f);
  EXPECT_TRUE(SameRotation(copies[0]->transform().rotation(), engine::Quat(1, 0, 0, 0)));
  EXPECT_EQ(copies[0]->transform().parent(), nullptr);
}

// lastPoint remembers the checkpoint that acted last. A second entry at A still logs "Shuru" but
// gets no further, so its truck survives and there is still one copy. B differs from lastPoint, so
// it replaces the truck and brings the copies to two.
TEST_F(CheckPoints, TheSameCheckpointTwiceInARowReplacesOnlyTheFirstTime) {
  Enter(a, "Player");
  ObjectRef second = Enter(a, "Player");
  EXPECT_TRUE(second);
  EXPECT_EQ(level.LogCount("Shuru"), 2);
  EXPECT_EQ(level.LogCount("DEstroy"), 1);
  EXPECT_EQ(Copies("MotoB(Clone)").size(), 1u);

  ObjectRef atB = Enter(b, "Player");
  EXPECT_FALSE(atB) << "a different checkpoint acts again";
  EXPECT_EQ(game::CheckPoint::lastPoint.value(), &b->transform());
  EXPECT_EQ(Copies("MotoB(Clone)").size(), 2u);
}

TEST_F(CheckPoints, AForeignTagOnlyLogs) {
  ObjectRef box = Enter(b, "Box");
  EXPECT_TRUE(box);
  EXPECT_EQ(level.log(), (std::vector<std::string>{"Shuru"}));
  // A rejected entry must not be remembered, or the next valid one at this checkpoint would be
  // taken for a repeat.
  EXPECT_FALSE(game::CheckPoint::lastPoint.value());
  EXPECT_TRUE(Copies("MotoB(Clone)").empty());

  // The tag is read when something enters, so a change made after the start takes effect.
  b->tagToCheck = "Box";
  EXPECT_FALSE(Enter(b, "Box")) << "the tag the scene gives is the one replaced";
}

TEST(ExampleClass, EveryTruckEntryPlacesAnotherMarker) {
  Level level;
  GameObject* marker = level.engine.CreateTemplate("Marker");
  GameObject* zone = level.Object("Point");
  zone->transform().SetPosition(Vec3(3.0f, 4.0f, 5.0f));
  // Turned for the same reason as the checkpoints above: the copies must come out unrotated.
  zone->transform().SetEulerAngles(Vec3(0.0f, 90.0f, 0.0f));
  auto* point = zone->AddComponent<game::ExampleClass>();
  point->markerTemplate = &marker->transform();

  point->OnTriggerEnter(level.ColliderTagged("Box"));
  // A box leaves no trace, so the two markers counted below come from the two truck entries alone.
  EXPECT_FALSE(game::ExampleClass::lastPoint.value());
  point->OnTriggerEnter(level.ColliderTagged("Player"));
  // The same point twice in a row, which a CheckPoint would ignore, places a second marker here.
  point->OnTriggerEnter(level.ColliderTagged("Player"));
  EXPECT_EQ(game::ExampleClass::lastPoint.value(), &zone->transform());
  EXPECT_EQ(level.LogCount("Guss GAya"), 2);
  int copies = 0;
  level.engine.ForEachObject([&](GameObject& g) {
    if (g.name != "Marker(Clone)") return;
    ++copies;
    EXPECT_LT(glm::distance(g.transform().position(), Vec3(3.0f, 4.0f, 5.0f)), 1e-5f);
    EXPECT_TRUE(SameRotation(g.transform().rotation(), engine::Quat(1, 0, 0, 0)));
  });
  EXPECT_EQ(copies, 2);
}

// mark may be null, meaning that no unlock key is expected to change.
struct AdvanceCase {
  int level;
  int stored;        // "Level" afterwards
  const char* mark;  // the key set to "T", or none
};
void PrintTo(const AdvanceCase& c, std::ostream* os) {
  *os << "Level " << c.level;
}

class LevelAdvance : public testing::TestWithParam<AdvanceCase> {};

// Enters the same zone first with the wrong tag and then with the right one. Unlike the
// checkpoints, this script responds to "Truck" and not to "Player".
TEST_P(LevelAdvance, ATruckReachingTheZoneStoresTheNextLevelOnlyFrom20To24) {
  const AdvanceCase& c = GetParam();
  Level level;
  engine::Prefs::SetInt(game::keys::Level, c.level);
  auto* zone = level.Object("RouteEnd")->AddComponent<game::getTruck>();
  zone->OnTriggerEnter(level.ColliderTagged("Player"));
  EXPECT_EQ(engine::Prefs::GetInt(game::keys::Level), c.level) << "only the \"Truck\" tag counts";

  zone->OnTriggerEnter(level.ColliderTagged("Truck"));
  EXPECT_EQ(engine::Prefs::GetInt(game::keys::Level), c.stored);
  const std::string_view marks[] = {game::keys::LevelTwentyUnlock, game::keys::LevelTwentyTwoUnlock,
                                    game::keys::LevelTwentyThreeUnlock,
                                    game::keys::LevelTwentyFourUnlock,
                                    game::keys::LevelTwentyFiveUnlock};
  // Goes through all five keys, not just the expected one, so a wrong or additional unlock fails
  // too.
  for (std::string_view key : marks) {
    SCOPED_TRACE(std::string(key));
    // The null test has to come first, since comparing a string view with a null character pointer
    // is undefined.
    const bool expected = c.mark && key == c.mark;
    EXPECT_EQ(engine::Prefs::GetString(key), expected ? "T" : "");
  }
}

// Besides the five levels that advance, 19 and 25 test the values on either side of the range, and
// 0 one far from it.
INSTANTIATE_TEST_SUITE_P(getTruck, LevelAdvance,
                         testing::Values(AdvanceCase{20, 21, "LevelTwentyUnlock"},
                                         AdvanceCase{21, 22, "LevelTwentyTwoUnlock"},
                                         AdvanceCase{22, 23, "LevelTwentyThreeUnlock"},
                                         AdvanceCase{23, 24, "LevelTwentyFourUnlock"},
                                         AdvanceCase{24, 25, "LevelTwentyFiveUnlock"},
                                         AdvanceCase{25, 25, nullptr}, AdvanceCase{19, 19, nullptr},
                                         AdvanceCase{0, 0, nullptr}),
                         [](const testing::TestParamInfo<AdvanceCase>& p) {
                           return "Level" + std::to_string(p.param.level);
                         });

// Turning markers step by a fixed angle per frame, so their rate follows the frame rate.
struct SpinCase {
  const char* name;
  bool arrow;  // ArrowRotation, else Rotation
  int fps;
  // Frames per second times the fixed step: 5 degrees for the arrow, so 30 x 5 = 150, and 1 degree
  // for the other, so 60 x 1 = 60.
  float degreesPerSecond;
};
void PrintTo(const SpinCase& c, std::ostream* os) {
  *os << c.name;
}

class Spin : public testing::TestWithParam<SpinCase> {};

TEST_P(Spin, TurnsAboutTheVerticalAxisThroughItsOwnPosition) {
  const SpinCase& c = GetParam();
  Level level;
  GameObject* g = level.Object("Marker");
  // Away from the origin, so turning about the world's axis instead of its own would move the
  // marker and fail the distance check.
  g->transform().SetPosition(Vec3(7.0f, 2.0f, -3.0f));
  if (c.arrow) {
    g->AddComponent<game::ArrowRotation>();
  } else {
    g->AddComponent<game::Rotation>();
  }
  // As many frames as the rate, each lasting 1 / fps, add up to one second whatever the rate.
  level.Frames(c.fps, 1.0 / c.fps);  // one second
  EXPECT_NEAR(g->transform().eulerAngles().y, c.degreesPerSecond, 1e-2);
  EXPECT_NEAR(g->transform().eulerAngles().x, 0.0f, 1e-3);
  EXPECT_LT(glm::distance(g->transform().position(), Vec3(7.0f, 2.0f, -3.0f)), 1e-5f);
}

// Each script runs at two rates, and halving the rate halves the turn. Every total stays below 360
// degrees, so the angle can be compared without allowing for a full turn.
INSTANTIATE_TEST_SUITE_P(Markers, Spin,
                         testing::Values(SpinCase{"ArrowAt30", true, 30, 150.0f},
                                         SpinCase{"ArrowAt60", true, 60, 300.0f},
                                         SpinCase{"RotationAt60", false, 60, 60.0f},
                                         SpinCase{"RotationAt30", false, 30, 30.0f}),
                         [](const testing::TestParamInfo<SpinCase>& p) { return p.param.name; });

}  // namespace

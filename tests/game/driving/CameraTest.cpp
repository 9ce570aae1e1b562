// The camera button's view cycle and the orbit camera.
#include <gtest/gtest.h>

#include "DrivingKit.h"
#include "game/driving/CameraChange.h"
#include "game/driving/OrbitCam.h"
#include "game/state/Keys.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRect.h"

using namespace driving_kit;
using game::CameraChange;
using game::OrbitCam;

namespace {

// The level scene's cameras in the default view: camera 0 on, every cabin body shown with its
// mesh, every cabin-view object hidden, the driver figures in their seats.
class Cameras : public testing::Test {
 protected:
  // Declared first because the member below creates its object through it, and members are
  // initialised in order of declaration.
  Level level;
  CameraChange* change = level.Object("CameraButton")->AddComponent<CameraChange>();

  void SetUp() override {
    // The nine are one default camera at index 0 and two for each of the four trucks.
    change->Camera = level.Objects("Camera", 9, false);
    change->Camera[0]->SetActive(true);
    change->Cabin = level.Objects("Cabin", 8, false);
    // Even indices hold the bodies and the odd index after each holds that truck's cabin-view
    // object, so 0 and 1 belong to truck 1 and 6 and 7 to truck 4. Bodies get a mesh because the
    // cabin view switches off the mesh and leaves the object active.
    for (int body = 0; body < 8; body += 2) {
      change->Cabin[body]->SetActive(true);
      change->Cabin[body]->AddComponent<render::MeshRenderer>();
    }
    change->Driver1 = level.Object("Driver1");
    change->Driver2 = level.Object("Driver2");
    change->Driver3 = level.Object("Driver3");
    change->Driver4 = level.Object("Driver4");
    level.Frames(1);
  }
  // Returns the indices of the active cameras, so a comparison catches an extra camera left on as
  // well as a wrong one.
  std::vector<int> CamerasOn() const {
    std::vector<int> on;
    for (int c = 0; c < 9; ++c)
      if (change->Camera[c]->activeSelf()) on.push_back(c);
    return on;
  }
  std::vector<bool> Drivers() const {
    return Shown({change->Driver1, change->Driver2, change->Driver3, change->Driver4});
  }
  bool BodyMesh(int body) const {
    return change->Cabin[body]->GetComponent<render::MeshRenderer>()->enabled();
  }
  std::vector<bool> CabinShown() const { return Shown(change->Cabin); }
};

// The numbers follow from the car: cameras 2 x car - 1 and 2 x car, body 2 x car - 2 and cabin
// object 2 x car - 1. Car 2 thus uses cameras 3 and 4, body 2 and cabin object 3.
struct ViewCase {
  int car;
  int cabinCamera, secondCamera;
  int body, cabinObject;
  bool hasDrivers[4];  // which driver figures belong to the truck
};
// GoogleTest finds this by argument-dependent lookup and prints the car in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const ViewCase& c, std::ostream* os) {
  *os << "Car " << c.car;
}

// Adds the parameter to the existing fixture, which the plain TEST_F cases below use without one.
class ViewCycle : public Cameras, public testing::WithParamInterface<ViewCase> {};

// Follows the counter i through 0, 1, 2 and back to 0, checking at each press what was switched on
// and what was put back.
TEST_P(ViewCycle, PressesGoDefaultCabinSecondAndBackToDefault) {
  const ViewCase& c = GetParam();
  engine::Prefs::SetInt(game::keys::Car, c.car);
  // Kept for the third press, which has to restore this exact state for all eight objects.
  const std::vector<bool> cabinAtStart = CabinShown();
  std::vector<bool> driversInCabin(4, true);
  // In the cabin view a truck's own drivers are hidden and the others stay. For car 1 the flags
  // true, true, false, false become shown values of false, false, true, true.
  for (int d = 0; d < 4; ++d) driversInCabin[d] = !c.hasDrivers[d];

  change->ChangeCamera();
  EXPECT_EQ(CamerasOn(), std::vector<int>{c.cabinCamera});
  EXPECT_EQ(change->i, 1);
  EXPECT_TRUE(change->Cabin[c.cabinObject]->activeSelf());
  EXPECT_TRUE(change->Cabin[c.body]->activeSelf()) << "the body stays, only its mesh goes";
  EXPECT_FALSE(BodyMesh(c.body));
  EXPECT_EQ(Drivers(), driversInCabin);

  change->ChangeCamera();
  EXPECT_EQ(CamerasOn(), std::vector<int>{c.secondCamera});
  EXPECT_EQ(change->i, 2);
  EXPECT_FALSE(change->Cabin[c.cabinObject]->activeSelf());
  EXPECT_TRUE(BodyMesh(c.body));
  // Leaving the cabin brings the drivers back at the second view already, not just at the default
  // one.
  EXPECT_EQ(Drivers(), std::vector<bool>(4, true));

  change->ChangeCamera();
  EXPECT_EQ(CamerasOn(), std::vector<int>{0});
  EXPECT_EQ(change->i, 0);
  EXPECT_EQ(CabinShown(), cabinAtStart);
  EXPECT_TRUE(BodyMesh(c.body));

  change->ChangeCamera();
  EXPECT_EQ(CamerasOn(), std::vector<int>{c.cabinCamera}) << "and round again";
}

// Trucks 3 and 4 have no driver figures, so their cabin view must leave all four figures shown.
INSTANTIATE_TEST_SUITE_P(CameraChange, ViewCycle,
                         testing::Values(ViewCase{1, 1, 2, 0, 1, {true, true, false, false}},
                                         ViewCase{2, 3, 4, 2, 3, {false, false, true, true}},
                                         ViewCase{3, 5, 6, 4, 5, {false, false, false, false}},
                                         ViewCase{4, 7, 8, 6, 7, {false, false, false, false}}),
                         [](const testing::TestParamInfo<ViewCase>& p) {
                           return "Car" + std::to_string(p.param.car);
                         });

TEST_F(Cameras, WithNoTruckChosenAPressChangesNothing) {
  // 0 and 5 lie just outside the trucks 1 to 4.
  for (int car : {0, 5}) {
    SCOPED_TRACE(car);
    engine::Prefs::SetInt(game::keys::Car, car);
    // With a valid truck a counter of 1 would lead to the second view, so an unchanged 1 shows
    // that the press was ignored before any counting.
    change->i = 1;
    change->ChangeCamera();
    EXPECT_EQ(change->i, 1);
    EXPECT_EQ(CamerasOn(), std::vector<int>{0});
    EXPECT_EQ(Drivers(), std::vector<bool>(4, true));
  }
}

TEST_F(Cameras, ACounterPastTheCycleOnlyCountsOn) {
  engine::Prefs::SetInt(game::keys::Car, 1);
  // The cycle uses 0 to 2. From 3 the press matches no view: the counter becomes 4 and the default
  // camera stays on.
  change->i = 3;
  change->ChangeCamera();
  EXPECT_EQ(change->i, 4);
  EXPECT_EQ(CamerasOn(), std::vector<int>{0});
}

TEST_F(Cameras, TheCarIsReadOnEveryPress) {
  engine::Prefs::SetInt(game::keys::Car, 1);
  change->ChangeCamera();
  engine::Prefs::SetInt(game::keys::Car, 3);
  // The counter is shared between trucks: the first press left it at 1, so this one goes directly
  // to truck 3's second view, camera 6. It switches off nothing of truck 1, whose camera 1 stays
  // on.
  change->ChangeCamera();
  EXPECT_EQ(CamerasOn(), (std::vector<int>{1, 6})) << "truck 3's second view; truck 1's cabin left";
}

struct ClampCase {
  float angle, min, max, expected;
};
void PrintTo(const ClampCase& c, std::ostream* os) {
  *os << "ClampAngle(" << c.angle << ", " << c.min << ", " << c.max << ")";
}

class ClampAngle : public testing::TestWithParam<ClampCase> {};

// The angle is shifted by 360 at most once and then limited. 370 becomes 10; -400 becomes -40,
// which the lower limit of -20 then raises to -20.
TEST_P(ClampAngle, WrapsOnceEachWayThenLimits) {
  const ClampCase& c = GetParam();
  EXPECT_FLOAT_EQ(OrbitCam::ClampAngle(c.angle, c.min, c.max), c.expected);
}

// The last case shows the single shift: 800 becomes 440, within its wide limits, where full
// wrapping would give 80.
INSTANTIATE_TEST_SUITE_P(OrbitCam, ClampAngle,
                         testing::Values(ClampCase{370.0f, -20.0f, 80.0f, 10.0f},
                                         ClampCase{-400.0f, -20.0f, 80.0f, -20.0f},
                                         ClampCase{-400.0f, -90.0f, 90.0f, -40.0f},
                                         ClampCase{90.0f, -20.0f, 80.0f, 80.0f},
                                         ClampCase{-30.0f, -20.0f, 80.0f, -20.0f},
                                         ClampCase{45.0f, -20.0f, 80.0f, 45.0f},
                                         ClampCase{800.0f, -360.0f, 720.0f, 440.0f}));

// Touches on the 1280 x 720 screen, whose left half is a control.
constexpr engine::Vec2 kOffControls{1000.0f, 360.0f};
constexpr engine::Vec2 kOnControl{200.0f, 360.0f};
// The third argument is the movement during the frame, not the place the finger came from.
engine::Touch Drag(int finger, engine::Vec2 at, engine::Vec2 by) {
  return {finger, engine::TouchPhase::Moved, at, by};
}
engine::Touch Rest(int finger, engine::Vec2 at) {
  return {finger, engine::TouchPhase::Stationary, at, {0.0f, 0.0f}};
}

// The orbit camera around a target at the origin, with one control over the screen's left half.
class Orbit : public testing::Test {
 protected:
  // Order matters here too: target and camera come from level, and orbit is added to camera.
  Level level;
  GameObject* target = level.Object("Truck");
  GameObject* camera = level.Object("OrbitCamera");
  OrbitCam* orbit = camera->AddComponent<OrbitCam>();

  void SetUp() override {
    GameObject* canvas = level.Object("Canvas");
    canvas->AddComponent<ui::Canvas>();
    GameObject* pad = level.engine.CreateObject("Pad", &canvas->transform());
    // Covers x from 0 to 640 of the 1280 wide screen, with the pivot below at its lower left
    // corner. The touch at x 200 therefore lies on it and the one at x 1000 does not.
    pad->AddComponent<ui::UiRect>()->Pin({0.0f, 0.0f}, {0.0f, 0.0f}, {640.0f, 720.0f});
    pad->GetComponent<ui::UiRect>()->pivot = {0.0f, 0.0f};
    pad->AddComponent<ui::Image>();
    orbit->target = &target->transform();
    // Set before the first frame, because the orbit camera takes its starting angles from the
    // transform: yaw 45 becomes x and pitch 30 becomes y.
    camera->transform().SetEulerAngles(Vec3(30.0f, 45.0f, 0.0f));
    level.Frames(1);
  }
  void Frame(std::vector<engine::Touch> touches) {
    level.engine.input().touches = std::move(touches);
    level.Frames(1);
  }
};

TEST_F(Orbit, StartsFromTheCameraAndSitsAtItsDistanceLookingAtTheTarget) {
  EXPECT_NEAR(orbit->x, 45.0f, 1e-3);
  EXPECT_NEAR(orbit->y, 30.0f, 1e-3);
  // Moving the target away from the origin shows that the camera follows it and does not merely
  // circle the world's centre.
  target->transform().SetPosition(Vec3(5.0f, 1.0f, -2.0f));
  level.Frames(1);
  const engine::Transform& cam = camera->transform();
  EXPECT_NEAR(glm::distance(cam.position(), Vec3(5.0f, 1.0f, -2.0f)), 10.0f, 1e-4);
  EXPECT_GT(cam.position().y, 1.0f) << "a positive pitch looks down from above";
  const Vec3 toTarget = glm::normalize(Vec3(5.0f, 1.0f, -2.0f) - cam.position());
  // A dot product of 1 between two unit vectors means that they point the same way.
  EXPECT_NEAR(glm::dot(cam.forward(), toTarget), 1.0f, 1e-5);
}

struct TouchCase {
  const char* name;
  std::vector<engine::Touch> touches;
  float turns;  // how many times the first finger's drag is applied
};
void PrintTo(const TouchCase& c, std::ostream* os) {
  *os << c.name;
}

class OrbitTouches : public Orbit, public testing::WithParamInterface<TouchCase> {};

// A drag of 10 turns the camera by 250 x 10 x 0.02 = 50 for each finger that counts, so two
// fingers off the controls give 100. Even a resting second finger counts, and it applies the first
// finger's drag. If the first finger rests, the second one's movement has no effect.
TEST_P(OrbitTouches, TheFirstFingersDragCountsOnceForEveryFingerOffTheControls) {
  const TouchCase& c = GetParam();
  const float x0 = orbit->x;
  Frame(c.touches);
  EXPECT_NEAR(orbit->x - x0, c.turns * 250.0f * 10.0f * 0.02f, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    OrbitCam, OrbitTouches,
    testing::Values(
        TouchCase{"OneFingerOff", {Drag(0, kOffControls, {10, 0})}, 1},
        TouchCase{"OneFingerOnAControl", {Drag(0, kOnControl, {10, 0})}, 0},
        TouchCase{"DraggingOffSecondRestingOnAControl",
                  {Drag(0, kOffControls, {10, 0}), Rest(1, kOnControl)},
                  1},
        TouchCase{"DraggingOnAControlSecondRestingOff",
                  {Drag(0, kOnControl, {10, 0}), Rest(1, kOffControls)},
                  1},
        TouchCase{"BothOff",
                  {Drag(0, kOffControls, {10, 0}), Rest(1, kOffControls + engine::Vec2(50, 0))},
                  2},
        TouchCase{"FirstFingerResting",
                  {Rest(0, kOffControls), Drag(1, kOffControls + engine::Vec2(50, 0), {10, 0})},
                  0}),
    [](const testing::TestParamInfo<TouchCase>& p) { return p.param.name; });

TEST_F(Orbit, TheVerticalAngleStopsAtItsLimitsAndTheHorizontalOneDoesNot) {
  Frame({Drag(0, kOffControls, {0, -100})});  // down the screen: up over the target
  EXPECT_FLOAT_EQ(orbit->y, 80.0f);
  Frame({Drag(0, kOffControls, {0, 200})});
  EXPECT_FLOAT_EQ(orbit->y, -20.0f);
  for (int i = 0; i < 4; ++i) Frame({Drag(0, kOffControls, {100, 0})});
  // Each drag of 100 adds 500, so four bring x from 45 to 2045. The tolerance is wider than
  // elsewhere because floats are coarser at that size.
  EXPECT_NEAR(orbit->x, 45.0f + 4 * 500.0f, 1e-2) << "not wrapped";
}

TEST_F(Orbit, WithNoTargetTheCameraStaysPut) {
  orbit->target = nullptr;
  // A position the orbit would not choose by itself, so any placement by the script would show up.
  camera->transform().SetPosition(Vec3(1.0f, 2.0f, 3.0f));
  const float x0 = orbit->x;
  // With a target this drag would add 50 to x; without one, neither the angle nor the position may
  // change.
  Frame({Drag(0, kOffControls, {10, 0})});
  EXPECT_EQ(orbit->x, x0);
  EXPECT_LT(glm::distance(camera->transform().position(), Vec3(1.0f, 2.0f, 3.0f)), 1e-6f);
}

}  // namespace

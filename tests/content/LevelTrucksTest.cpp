// The level's trucks as the player meets them: the camera button's three views of each truck,
// truck 1 in the garage's colour, the tanker in its cargo's paint, wheels that roll and steer
// with the truck, and looks that never collide.
#include <gtest/gtest.h>

#include <cmath>

#include "GameRun.h"
#include "content/level/trucks/TruckDresser.h"
#include "game/driving/CameraChange.h"
#include "game/driving/trucktexturesNewBehaviourScript.h"
#include "game/level/gamemanag.h"
#include "game/menus/gerragecontrol.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/vehicle/VehicleController.h"

namespace content {
namespace {

using testing_flow::GameRun;
using testing_flow::kFrame;
using TruckDresser = level::trucks::TruckDresser;

// The first component of that class in the scene, on an inactive object too.
template <class T>
T* Find(engine::Engine& e) {
  // The callback has no way to stop the walk, so the null test keeps the first match and lets
  // later ones pass. The result stays null when no object carries the class, which is why the
  // tests assert on it before use.
  T* found = nullptr;
  e.ForEachObject(
      [&](engine::GameObject& g) {
        if (!found) found = g.GetComponent<T>();
      },
      true);
  return found;
}

// The level scene with truck `car` chosen, its cargo screen left, its first frames run.
struct Level {
  // The run is built before the constructor body, so an engine is there when the two Prefs are
  // written. They are written before Open, because the scene must find the chosen level and truck
  // as it loads.
  GameRun run;
  game::gamemanag* gm = nullptr;
  explicit Level(int car) {
    engine::Prefs::SetInt(game::keys::Level, 1);
    engine::Prefs::SetInt(game::keys::Car, car);
    run.Open("Testing");
    gm = Find<game::gamemanag>(run.engine);
  }
  // Trucks are numbered from 1 but stored from 0, so truck 4 is cars[3]. A number outside the list
  // throws from at() rather than reading past its end.
  engine::GameObject& truck(int car) { return *gm->cars.at(car - 1); }
  void Seconds(double s) {
    // The cast drops any part of a frame, so the time run can fall short of s by less than one
    // frame.
    for (int i = 0; i < static_cast<int>(s / kFrame); ++i) run.engine.Step(kFrame);
  }
};

// The object must have a MeshRenderer. gtest's ASSERT macros need a function that returns void, so
// an EXPECT is used here, and it names the object that lacks one.
render::MeshRenderer& RendererOf(engine::GameObject& g) {
  auto* r = g.GetComponent<render::MeshRenderer>();
  EXPECT_NE(r, nullptr) << g.name << " has no MeshRenderer";
  return *r;
}

class EachTruck : public ::testing::TestWithParam<int> {};
// The values are truck numbers from 1, passed straight to Level, so each TEST_P body runs four
// times with a fresh run.
INSTANTIATE_TEST_SUITE_P(Trucks, EachTruck, ::testing::Values(1, 2, 3, 4));

TEST_P(EachTruck, TheCameraButtonCyclesDefaultCabinAndSecondViewOneCameraAtATime) {
  const int car = GetParam();
  Level level(car);
  auto* cams = Find<game::CameraChange>(level.run.engine);
  ASSERT_NE(cams, nullptr);
  // One camera shared by all trucks plus two for each of the four makes 1 + 2 * 4 = 9. The cabin
  // list has two objects for each truck, 2 * 4 = 8. The index sums below rest on these sizes.
  ASSERT_EQ(cams->Camera.size(), 9u);
  ASSERT_EQ(cams->Cabin.size(), 8u);
  auto* button = cams->gameObject().GetComponent<ui::Button>();
  ASSERT_NE(button, nullptr);
  bool bound = false;
  // Or-ing the results lets the button carry other bindings too; one that names ChangeCamera is
  // enough.
  for (const ui::ButtonBinding& b : button->onClick) bound |= b.handler == "ChangeCamera";
  EXPECT_TRUE(bound) << "the camera button calls ChangeCamera";

  engine::GameObject& truck = level.truck(car);
  // For truck 3 these are Cabin[4], the body seen from outside, and Cabin[5], the inside. Its own
  // cameras are Camera[5] for the cabin and Camera[6] for the second view.
  engine::GameObject& cabinBody = *cams->Cabin[2 * car - 2];
  engine::GameObject& inside = *cams->Cabin[2 * car - 1];
  // The expected view is indexed by the number of presses. The shared camera stands at both ends,
  // so the third press has to wrap round to the start.
  const engine::GameObject* expected[] = {cams->Camera[0].get(), cams->Camera[2 * car - 1].get(),
                                          cams->Camera[2 * car].get(), cams->Camera[0].get()};
  for (int press = 0; press < 4; ++press) {
    // Round 0 presses nothing and so checks the view the level starts with. After that each round
    // adds one press and steps a frame before looking.
    if (press > 0) cams->ChangeCamera();
    level.run.engine.Step(kFrame);
    // Of the views' cameras, only the expected one is live, and it is the one drawn.
    std::vector<const engine::GameObject*> live;
    for (const auto& view : cams->Camera) {
      auto* cam = view->GetComponent<render::Camera>();
      ASSERT_NE(cam, nullptr) << view->name << " has no Camera";
      // A view can be off in two ways, by its object or a parent being inactive or by its camera
      // component being disabled, so a live one needs both to be on.
      if (view->activeInHierarchy() && cam->enabled()) live.push_back(view.get());
    }
    ASSERT_EQ(live.size(), 1u) << "press " << press;
    EXPECT_EQ(live.front(), expected[press]) << "press " << press;
    ASSERT_NE(render::Camera::Active(level.run.engine), nullptr);
    EXPECT_EQ(&render::Camera::Active(level.run.engine)->gameObject(), expected[press]);
    const bool cabinView = press == 1;
    // The inside and the body swap places: the inside goes by its object's active state, while the
    // body stays active and only its renderer is switched off.
    EXPECT_EQ(inside.activeInHierarchy(), cabinView) << "press " << press;
    EXPECT_EQ(RendererOf(cabinBody).enabled(), !cabinView) << "press " << press;
    // The truck's own views ride on it.
    EXPECT_EQ(expected[press]->transform().IsChildOf(truck.transform()), press == 1 || press == 2);
  }
  // The cabin camera sits inside the cab the truck collides with.
  const vehicle::BoxPart& cab = vehicle::TuningFor(car).cab;
  // The local position is compared directly with the cab box, so the camera's parent has to share
  // the frame that the box is given in. The box's size is its full extent, hence the half on each
  // axis.
  const engine::Vec3 eye = cams->Camera[2 * car - 1]->transform().localPosition();
  for (int axis = 0; axis < 3; ++axis)
    EXPECT_LT(std::fabs(eye[axis] - cab.center[axis]), cab.size[axis] / 2) << "axis " << axis;
}

TEST_P(EachTruck, WheelsRollAndTheFrontOnesSteerAsTheTruckDrives) {
  const int car = GetParam();
  Level level(car);
  level.gm->ClickNext();
  engine::GameObject& truck = level.truck(car);
  auto* controller = truck.GetComponent<vehicle::VehicleController>();
  const vehicle::TruckTuning& t = controller->tuning();
  // Each axle has two wheels, stored one after the other, so wheels 2k and 2k + 1 belong to axle
  // k. A three-axle truck has six.
  ASSERT_EQ(static_cast<int>(controller->wheels.size()), 2 * t.axleCount);
  std::vector<engine::Quat> before;
  for (const auto& w : controller->wheels) before.push_back(w->rotation());
  controller->SetScriptedInput(1.0f, 0.7f, 0.0f, 1.0);
  level.Seconds(1.0);
  // This shows that the truck really drove; without it, a truck standing still would make the
  // wheel checks below fail for a misleading reason.
  EXPECT_GT(controller->speed, 1.0f);
  for (int i = 0; i < static_cast<int>(controller->wheels.size()); ++i) {
    const engine::Transform& w = *controller->wheels[i];
    // Wheel 5, for example, falls on axle 5 / 2 = 2, and being odd it is expected at +halfTrack;
    // even wheels are expected at -halfTrack.
    const vehicle::AxleTuning& axle = t.axles[i / 2];
    // Where the physics has the wheel: its axle and side, a wheel's radius up.
    const engine::Vec3 at = truck.transform().InverseTransformPoint(w.position());
    EXPECT_NEAR(at.z, axle.z, 0.1f) << "wheel " << i;
    EXPECT_NEAR(at.x, (i % 2 ? 1 : -1) * t.halfTrack, 0.1f) << "wheel " << i;
    EXPECT_NEAR(at.y, t.wheelRadius, 0.3f) << "wheel " << i;
    // It has rolled: its spokes point elsewhere in the truck's frame.
    const engine::Quat own = glm::inverse(truck.transform().rotation()) * w.rotation();
    const engine::Quat was = glm::inverse(truck.transform().rotation()) * before[i];
    EXPECT_LT(std::fabs(glm::dot(own * engine::kUp, was * engine::kUp)), 0.999f)
        << "wheel " << i << " has not turned";
    // Only the steered axle's wheels turn their axles away from the truck's.
    const float axleLean = glm::degrees(std::acos(
        std::clamp(std::fabs(glm::dot(own * engine::kRight, engine::kRight)), 0.0f, 1.0f)));
    // Rolling spins a wheel about its own right axis and leaves that axis where it was, so the
    // lean measures steering alone. The absolute value makes an axis pointing the other way count
    // as the same axle, and the clamp keeps a rounding error above 1 from turning acos into NaN.
    if (axle.steered) {
      EXPECT_GT(axleLean, 5.0f) << "wheel " << i;
    } else {
      EXPECT_LT(axleLean, 1.0f) << "wheel " << i;
    }
  }
}

TEST_P(EachTruck, ItsLookCarriesNoColliderAndTheBodiesAreTheBuildersAlone) {
  const int car = GetParam();
  Level level(car);
  engine::GameObject& model = TruckDresser::Part(level.truck(car), "Model");
  int drawn = 0;
  for (auto* r : model.GetComponentsInChildren<render::MeshRenderer>(true)) {
    ++drawn;
    EXPECT_EQ(r->gameObject().GetComponent<physics::Collider>(), nullptr) << r->gameObject().name;
    EXPECT_EQ(r->gameObject().GetComponent<physics::Rigidbody>(), nullptr) << r->gameObject().name;
  }
  // The loop above would pass on a model with nothing in it, so the number of renderers is checked
  // as well.
  EXPECT_GT(drawn, 8);
  // The loop only looked at objects with a renderer; this also covers the ones without, inactive
  // objects included.
  EXPECT_TRUE(model.GetComponentsInChildren<physics::Collider>(true).empty());
  EXPECT_EQ(level.truck(car).tag, "Player");
}

TEST(LevelTrucks, TruckOneWearsTheColourPickedInTheGarageOnBodyCabAndTrim) {
  // What each colour button paints on the garage's truck 1, by colour value.
  std::vector<render::Color> garage;
  // The order is that of the colour values: the handler at index k paints colour k + 1, which is
  // why garage is read at color - 1 further down.
  const char* const buttons[] = {"ClickRed",  "ClickYellow",   "ClickGreen",
                                 "ClickBlue", "ClickSeaGreen", "ClickDesi"};
  {
    // The inner scope ends the garage run before the first Level starts one of its own. Only the
    // colours, copied by value, outlive it.
    GameRun run;
    run.Open("Garage");
    auto* gc = Find<game::gerragecontrol>(run.engine);
    ASSERT_NE(gc, nullptr);
    for (const char* handler : buttons) {
      gc->Type().FindHandler(handler)->invoke(*gc, 0);
      garage.push_back(RendererOf(*gc->TruckBody.at(0)).material()->color);
    }
  }
  for (int color = 1; color <= 6; ++color) {
    Level level(1);
    engine::GameObject& truck = level.truck(1);
    engine::GameObject& body = TruckDresser::Part(truck, "CargoBed");
    engine::GameObject& cab = TruckDresser::Part(truck, "CabinBody");
    engine::GameObject& trim = TruckDresser::Part(truck, "Trim");
    // SelectedColor is class-wide, so from the second round on this check also relies on a new
    // Level starting with no colour picked.
    const render::Color cabBefore = RendererOf(cab).material()->color;
    level.Seconds(0.2);
    EXPECT_EQ(RendererOf(cab).material()->color, cabBefore) << "no colour picked: its own";
    // The colour is set while the level is already running, so the truck has to notice it during
    // the frames that follow, not just on loading.
    game::gerragecontrol::SelectedColor = color;
    level.Seconds(0.1);
    auto* paint = body.GetComponent<game::trucktexturesNewBehaviourScript>();
    ASSERT_NE(paint, nullptr);
    EXPECT_TRUE(paint->playOnce);
    // The paints are stored from 0, so colour 3 is Tex[2].
    EXPECT_EQ(RendererOf(body).MaterialAt(0), paint->Tex.at(color - 1));
    const render::Color c = RendererOf(body).material()->color;
    EXPECT_EQ(c, garage[color - 1]) << "colour " << color << " as the garage shows it";
    EXPECT_EQ(RendererOf(cab).material()->color, c) << "colour " << color;
    const render::Color t = RendererOf(trim).material()->color;
    // The trim is the body's colour darkened to 0.7 in each channel: a body red of 0.5 gives a
    // trim red of 0.35.
    EXPECT_NEAR(t.r, c.r * 0.7f, 1e-4f);
    EXPECT_NEAR(t.g, c.g * 0.7f, 1e-4f);
    EXPECT_NEAR(t.b, c.b * 0.7f, 1e-4f);
  }
}

TEST(LevelTrucks, TheTankerWearsEachCargoPaintFromSlotTenOfItsBody) {
  Level level(4);
  engine::GameObject& body = *level.gm->TruckBody.at(0);
  render::MeshRenderer& list = RendererOf(body);
  // Slot 10 holds the cargo's paint, so the list needs at least eleven entries.
  ASSERT_GE(list.materials.size(), 11u);
  EXPECT_EQ(level.gm->mats, list.materials);
  ASSERT_EQ(level.gm->Tex.size(), 8u);
  EXPECT_TRUE(body.transform().IsChildOf(level.truck(4).transform()));
  engine::GameObject& tank = TruckDresser::Part(level.truck(4), "Tank");
  engine::GameObject& cab = TruckDresser::Part(level.truck(4), "CabinBody");
  const auto cabBefore = RendererOf(cab).material();
  // The reference named list follows every repaint, while this copy keeps the materials as they
  // were before the first cargo was chosen.
  const auto built = list.materials;
  const char* const items[] = {"ClickOil",  "ClickDanger", "ClickWater", "ClickWaterDrinking",
                               "ClickMilk", "ClickPetrol", "ClickFuel",  "ClickMirlFuel"};
  for (int k = 0; k < 8; ++k) {
    // The handlers stand in the order of gm->Tex, so the item at k must bring Tex[k]. All eight
    // run in one level, so each paint has to replace the one before it.
    level.gm->Type().FindHandler(items[k])->invoke(*level.gm, 0);
    level.Seconds(1.3);
    EXPECT_EQ(list.MaterialAt(10), level.gm->Tex[k]) << items[k];
    EXPECT_EQ(RendererOf(tank).material(), level.gm->Tex[k]) << items[k] << " shows on the tank";
    // Choosing a cargo may change slot 10 and nothing below it, so slots 0 to 9 are held against
    // the copy each time.
    for (int s = 0; s < 10; ++s) EXPECT_EQ(list.MaterialAt(s), built[s]) << "slot " << s;
    EXPECT_EQ(RendererOf(cab).material(), cabBefore);
    level.Seconds(1.0);
  }
}

}  // namespace
}  // namespace content

// The small scene scripts: the speed display, the steering-wheel request, template copies, the
// garage colour on the truck body, and the atmosphere cross-fade.
#include <gtest/gtest.h>

#include "DrivingKit.h"
#include "game/driving/AtmoXfade.h"
#include "game/driving/Speed.h"
#include "game/driving/Staticint.h"
#include "game/driving/loadObjects.h"
#include "game/driving/trucktexturesNewBehaviourScript.h"
#include "game/menus/gerragecontrol.h"
#include "platform/physics/PhysicsMaterial.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/VehicleController.h"

using namespace driving_kit;
using game::AtmoXfade;
using render::Color;

namespace {

// A truck whose controller reports a set speed: switched off, so nothing drives it.
vehicle::VehicleController* TruckAt(Level& level, const char* name, float kmh, bool active = true) {
  GameObject* g = level.Object(name, active);
  // The label is never handed a truck. In these tests the tag is the only thing that links the
  // two.
  g->tag = "Player";
  g->AddComponent<physics::Rigidbody>()->isKinematic = true;
  auto* controller = g->AddComponent<vehicle::VehicleController>();
  controller->SetEnabled(false);
  // The disabled controller does not recompute this value, so it holds from frame to frame until a
  // test writes another through the returned pointer.
  controller->speed = kmh;
  return controller;
}

// The fixture leaves game::Speed off the label so that each test can place its trucks first and
// add the script afterwards. The level must stay the first member, because the label and its text
// are created from it in declaration order.
class SpeedLabel : public testing::Test {
 protected:
  Level level;
  GameObject* label = level.Object("SpeedText");
  ui::Text* text = label->AddComponent<ui::Text>();
};

TEST_F(SpeedLabel, ShowsTheActiveTrucksSpeedWithoutItsFraction) {
  // The inactive truck is a decoy with the same tag. If the lookup did not skip it, the label
  // could read "99" instead of "42".
  TruckAt(level, "Parked", 99.0f, false);
  vehicle::VehicleController* truck = TruckAt(level, "Driven", 42.9f);
  label->AddComponent<game::Speed>();
  level.Frames(1);
  EXPECT_EQ(text->text, "42");

  // The fraction is cut off, not rounded: 99.99 has to show "99", where rounding would give "100".
  // All cases go through the one truck already found, so they also show that the label follows a
  // changing speed.
  const struct {
    float kmh;
    const char* shown;
  } cases[] = {{0.4f, "0"}, {0.0f, "0"}, {99.99f, "99"}, {120.0f, "120"}};
  for (const auto& c : cases) {
    truck->speed = c.kmh;
    level.Frames(1);
    EXPECT_EQ(text->text, c.shown) << c.kmh;
  }
}

TEST_F(SpeedLabel, ATruckWithoutAControllerIsNamedInTheLog) {
  // The object carries the tag but no controller, so it is found as the truck and then fails the
  // component lookup.
  level.Object("Truck")->tag = "Player";
  label->AddComponent<game::Speed>();
  level.Frames(1);
  // This must be a fatal assertion, because calling back() on an empty list is undefined.
  ASSERT_FALSE(level.log().empty());
  // The message is searched for as a substring, so text before or after it does not break the
  // test.
  EXPECT_NE(level.log().back().find("Speed.Truck (Truck) has no VehicleController"),
            std::string::npos)
      << level.log().back();
}

TEST(Staticint, AsksForTheSteeringWheelToGoOnItsFirstFrame) {
  Level level;
  level.Object("HideWheel")->AddComponent<game::Staticint>();
  // Adding the component must not raise the request by itself. The flag may change from 0 to 1
  // only when the first frame runs.
  EXPECT_EQ(game::Staticint::HideSteering.value(), 0);
  level.Frames(1);
  EXPECT_EQ(game::Staticint::HideSteering.value(), 1);
}

TEST(loadObjects, MakesOneCopyWithTheTemplatesPoseAndNoParent) {
  Level level;
  GameObject* original = level.engine.CreateTemplate("Props");
  original->transform().SetPosition(Vec3(5.0f, 1.0f, 2.0f));
  original->transform().SetEulerAngles(Vec3(0.0f, 60.0f, 0.0f));
  // The child gives the copy something to carry along. The child count at the end shows that the
  // whole hierarchy was copied, not just the root object.
  level.engine.CreateObject("Crate", &original->transform());
  GameObject* holder = level.Object("Holder");
  // The holder stands at (-9, -9, -9), away from the template's (5, 1, 2), so a copy that took its
  // pose from the holder would fail the position check.
  holder->transform().SetPosition(Vec3(-9.0f));
  holder->AddComponent<game::loadObjects>()->objects = original;
  // Three frames are run instead of one so that a script copying on every frame would leave
  // several clones and fail the count of one.
  level.Frames(3);

  std::vector<GameObject*> copies;
  level.engine.ForEachObject([&](GameObject& g) {
    // The "(Clone)" suffix tells the copy apart from the template, which is named plain "Props".
    if (g.name == "Props(Clone)") copies.push_back(&g);
  });
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(copies[0]->transform().parent(), nullptr);
  EXPECT_LT(glm::distance(copies[0]->transform().position(), Vec3(5.0f, 1.0f, 2.0f)), 1e-5f);
  EXPECT_TRUE(SameRotation(copies[0]->transform().rotation(), original->transform().rotation()));
  EXPECT_EQ(copies[0]->transform().childCount(), 1);
}

// The level's truck body with its scene materials in two slots, and the six colour materials.
class TruckColour : public testing::Test {
 protected:
  Level level;
  GameObject* body = level.Object("CargoBody");
  render::MeshRenderer* renderer = body->AddComponent<render::MeshRenderer>();
  game::trucktexturesNewBehaviourScript* paint =
      body->AddComponent<game::trucktexturesNewBehaviourScript>();
  std::shared_ptr<render::Material> paintWork = render::Material::Create("PaintWork");
  std::shared_ptr<render::Material> glass = render::Material::Create("Glass");

  void SetUp() override {
    // Slot 0 is the one the script repaints. The glass in slot 1 is there to show that other slots
    // keep their material.
    renderer->materials = {paintWork, glass};
    // The order matters, because SelectedColor counts from 1 into this list: 1 is Tex[0], "Red",
    // and 6 is Tex[5], "Desi". Both 0 and 7 fall outside it.
    for (const char* name : {"Red", "Yellow", "Green", "Blue", "SeaGreen", "Desi"})
      paint->Tex.push_back(render::Material::Create(name));
  }
  std::string Slot0() const { return renderer->materials.at(0)->name; }
};

struct ColourCase {
  int selected;
  const char* slot0;
  int threes;  // "3" lines logged
  bool applied;
};
// GoogleTest finds this overload by argument type and uses it in failure messages. Without it the
// case would be printed as raw bytes.
void PrintTo(const ColourCase& c, std::ostream* os) {
  *os << "SelectedColor " << c.selected;
}

// TruckColour is already a test fixture, so only the parameter interface is added here. That way
// plain TEST_F tests can share the same base.
class GarageColour : public TruckColour, public testing::WithParamInterface<ColourCase> {};

TEST_P(GarageColour, PaintsSlotZeroOnceOnTheFirstFrame) {
  const ColourCase& c = GetParam();
  game::gerragecontrol::SelectedColor = c.selected;
  level.Frames(1);
  EXPECT_EQ(Slot0(), c.slot0);
  EXPECT_EQ(renderer->materials.at(1), glass);
  // The extra frames would repeat the paint job and its log line if the script did not stop after
  // the first success.
  level.Frames(30);
  EXPECT_EQ(level.LogCount("3"), c.threes);
  // playOnce is set only when a colour was really applied. For 0 and 7 it stays false, so the
  // script keeps waiting for a usable selection.
  EXPECT_EQ(paint->playOnce, c.applied);
}

// The cases cover no selection (0), the first and last colours (1 and 6), one in between (3), and
// one past the end of the list (7). Red is painted without logging a "3", unlike the other two
// applied colours.
INSTANTIATE_TEST_SUITE_P(trucktexturesNewBehaviourScript, GarageColour,
                         testing::Values(ColourCase{0, "PaintWork", 0, false},
                                         ColourCase{1, "Red", 0, true},
                                         ColourCase{6, "Desi", 1, true},
                                         ColourCase{3, "Green", 1, true},
                                         ColourCase{7, "PaintWork", 0, false}),
                         [](const testing::TestParamInfo<ColourCase>& p) {
                           // GoogleTest requires these suffixes to be unique and free of spaces
                           // and punctuation, hence the form "Colour6".
                           return "Colour" + std::to_string(p.param.selected);
                         });

TEST_F(TruckColour, AColourPickedLaterInTheSceneIsAppliedOnceAndThenKept) {
  level.Frames(5);
  EXPECT_EQ(Slot0(), "PaintWork");
  // Five frames without a selection have not used up the single application, so this later pick
  // still takes effect.
  game::gerragecontrol::SelectedColor = 2;
  level.Frames(1);
  EXPECT_EQ(Slot0(), "Yellow");
  // By now a colour has been applied, so a second pick must change neither the slot nor the number
  // of "3" lines.
  game::gerragecontrol::SelectedColor = 4;
  level.Frames(5);
  EXPECT_EQ(Slot0(), "Yellow");
  EXPECT_EQ(level.LogCount("3"), 1);
}

// An atmosphere zone with its sky material and sun light, and colliders that may enter it.
class Atmosphere : public testing::Test {
 protected:
  Level level;
  std::shared_ptr<render::Material> sky = render::Material::Create("Sky", render::ShaderKind::Sky);
  render::Light* sun = level.Object("Sun")->AddComponent<render::Light>();
  AtmoXfade* zone = level.Zone("Untagged", Vec3(0.0f, -300.0f, 0.0f))->AddComponent<AtmoXfade>();

  void SetUp() override {
    sun->intensity = 0.85f;
    zone->skyMat = sky;
    zone->dirLight = sun;
    // Each dark colour is lower than its bright partner in every channel, so a test can tell the
    // direction of a fade from one channel, such as the tint's blue.
    zone->skyBright = Color(0.6f, 0.7f, 0.9f);
    zone->skyDark = Color(0.1f, 0.1f, 0.2f);
    zone->lightBright = Color(1.0f, 0.95f, 0.9f);
    zone->lightDark = Color(0.3f, 0.3f, 0.4f);
    zone->fogBright = Color(0.8f, 0.8f, 0.8f);
    zone->fogDark = Color(0.2f, 0.2f, 0.25f);
    zone->fadeTime = 2.0f;
  }
  // A collider with a physics material of that name (none when empty) and that tag.
  physics::Collider& Body(const std::string& material, const std::string& tag = "Untagged") {
    // Material name and tag are set independently, which lets a test pair the right tag with the
    // wrong material.
    physics::Collider& c = level.ColliderTagged(tag);
    if (!material.empty()) c.material = physics::PhysicsMaterial::Make(material, 0.6f);
    return c;
  }
  Color Tint() const { return sky->GetColor(AtmoXfade::kTint); }
  render::RenderSettings& Scene() const { return render::RenderSettings::Current(); }
};

TEST_F(Atmosphere, TheFirstFrameSetsTheBrightLook) {
  level.Frames(1);
  EXPECT_EQ(Tint(), zone->skyBright);
  EXPECT_EQ(sun->color, zone->lightBright);
  EXPECT_TRUE(Scene().fog);
  EXPECT_EQ(Scene().fogColor, zone->fogBright);
  EXPECT_FLOAT_EQ(zone->curIntensity, 0.85f);
}

TEST_F(Atmosphere, WithoutRenderFogTheSceneFogGoesOff) {
  // Fog is switched on first so that the check below proves the script turned it off, not that it
  // was off already.
  Scene().fog = true;
  zone->useRenderFog = false;
  zone->skyMat = nullptr;
  zone->dirLight = nullptr;
  level.Frames(1);
  EXPECT_FALSE(Scene().fog);
  EXPECT_TRUE(level.log().empty()) << "the first frame needs neither sky nor light";
}

TEST_F(Atmosphere, OnlyAColliderWhoseMaterialIsNamedPlayerDarkensTheZone) {
  level.Frames(1);
  // Neither collider may start a fade: the first has the "Player" tag but a material named "Road",
  // and the second has no material at all, which the handler must tolerate.
  zone->OnTriggerEnter(Body("Road", "Player"));
  zone->OnTriggerEnter(Body(""));
  level.Frames(30);
  EXPECT_EQ(zone->fadeState, AtmoXfade::FadeState::FadeBright);
  EXPECT_EQ(level.engine.sequenceCount(), 0u);
  EXPECT_FLOAT_EQ(sun->intensity, 0.85f);

  physics::Collider& truck = Body("Player");
  zone->OnTriggerEnter(truck);
  EXPECT_EQ(zone->fadeState, AtmoXfade::FadeState::FadeDark);
  level.Frames(60);
  // The level reached is kept so that, after the exit, the test can show the light rising from
  // there. The checks compare directions only and do not depend on the exact fade curve.
  const float dark = sun->intensity;
  EXPECT_LT(dark, 0.85f);
  EXPECT_LT(Tint().b, zone->skyBright.b);
  EXPECT_GT(Scene().fogDensity, render::RenderSettings{}.fogDensity);

  zone->OnTriggerExit(truck);
  EXPECT_EQ(zone->fadeState, AtmoXfade::FadeState::FadeBright);
  level.Frames(60);
  EXPECT_GT(sun->intensity, dark);
}

TEST_F(Atmosphere, AFullFadeReachesTheDarkLookAndEndsThenTheBrightOneComesBack) {
  level.Frames(1);
  physics::Collider& truck = Body("Player");
  zone->OnTriggerEnter(truck);
  // The half second beyond fadeTime leaves room for the last step and for the sequence to end, so
  // the end values can be compared directly.
  level.GameSeconds(zone->fadeTime + 0.5);
  EXPECT_EQ(level.engine.sequenceCount(), 0u) << "the fade ends once the light is down";
  EXPECT_FLOAT_EQ(sun->intensity, zone->minLightIntensity);
  EXPECT_EQ(Tint(), zone->skyDark);
  EXPECT_EQ(sun->color, zone->lightDark);
  EXPECT_EQ(Scene().fogColor, zone->fogDark);
  EXPECT_FLOAT_EQ(Scene().fogDensity, zone->maxFog);
  // The loop tests the intensity read by the step before, so one more step ran at the target.
  EXPECT_FLOAT_EQ(zone->curIntensity, zone->minLightIntensity);

  zone->OnTriggerExit(truck);
  level.GameSeconds(zone->fadeTime + 0.5);
  EXPECT_EQ(level.engine.sequenceCount(), 0u);
  EXPECT_FLOAT_EQ(sun->intensity, zone->maxLightIntensity);
  EXPECT_EQ(Tint(), zone->skyBright);
  EXPECT_FLOAT_EQ(Scene().fogDensity, zone->minFog);
  EXPECT_FLOAT_EQ(zone->curIntensity, zone->maxLightIntensity);
}

TEST_F(Atmosphere, AQuickEnterAndLeaveStopsTheDarkFadeAndBrightensFromTheLookReached) {
  level.Frames(1);
  physics::Collider& truck = Body("Player");
  zone->OnTriggerEnter(truck);
  level.Frames(10);
  const float reached = sun->intensity;
  const Color tintReached = Tint();
  // The dark fade must have begun, or the later comparisons with the reached look would prove
  // nothing.
  ASSERT_LT(reached, 0.85f);

  zone->OnTriggerExit(truck);
  // Leaving starts the bright fade at once, but the dark one ends only when it next runs and tests
  // the state. Both therefore exist until the following frame.
  EXPECT_EQ(level.engine.sequenceCount(), 2u);
  level.Frames(1);
  EXPECT_EQ(level.engine.sequenceCount(), 1u) << "the dark fade's state test failed";
  level.Frames(20);
  EXPECT_GT(sun->intensity, reached);
  EXPECT_GT(Tint().b, tintReached.b);
}

TEST_F(Atmosphere, AZoneMissingItsSkyOrLightSaysSoOnceAndDoesNotFade) {
  // Only the sky is removed and the light stays, so the one missing reference must be enough to
  // block the fade.
  zone->skyMat = nullptr;
  level.Frames(1);
  physics::Collider& truck = Body("Player");
  zone->OnTriggerEnter(truck);
  zone->OnTriggerExit(truck);
  zone->OnTriggerEnter(truck);
  level.Frames(10);
  // The whole log is compared, so a second message from the repeated enter and exit calls would
  // fail the test.
  EXPECT_EQ(
      level.log(),
      (std::vector<std::string>{"AtmoXfade on UntaggedZone does not fade: skyMat is not set"}));
  EXPECT_EQ(level.engine.sequenceCount(), 0u);
  EXPECT_FLOAT_EQ(sun->intensity, 0.85f);
}

}  // namespace

// The level scene's HUD played as a player plays it: the cargo tiles and the shop, the pedals,
// arrows and wheel driving the truck, the steering shown for the truck's mode, the dialogs that
// shield the controls, the refuelled panel's one button, the revive offer, and a layout that
// keeps every control on screen and in reach on three phone shapes.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "GameRun.h"
#include "content/level/hud/HoldControl.h"
#include "content/level/hud/StackedRows.h"
#include "content/level/hud/SteeringWheel.h"
#include "game/level/CargoFamily.h"
#include "game/level/LevelManger.h"
#include "game/level/PlayUI.h"
#include "game/level/gamemanag.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/HitTest.h"
#include "platform/ui/Layout.h"
#include "platform/vehicle/VehicleController.h"

namespace content {
namespace {

using testing_flow::GameRun;
using testing_flow::kFrame;

// Each Level loads the scene on this one level number, so the tests here differ by truck and coins
// and not by route.
constexpr int kLevel = 7;

// The level scene on truck car, on a 1280 x 720 screen.
struct Level {
  // Declared first, so the engine and its registered scenes exist before the constructor body
  // writes the prefs, and gm points at an object this engine holds.
  GameRun run;
  game::gamemanag* gm = nullptr;
  // The prefs are written before Open, because Open both loads the scene and runs its first two
  // frames, which must already find the level, truck and coins. The car given here replaces the
  // truck 1 that GameRun stores.
  explicit Level(int car = 1, int coins = 0) {
    run.engine.prefs().SetInt(game::keys::Level, kLevel);
    run.engine.prefs().SetInt(game::keys::Car, car);
    run.engine.prefs().SetInt(game::keys::Score, coins);
    run.Open("Testing");
    gm = run.engine.FindObjectOfType<game::gamemanag>();
  }
  // It throws instead of returning null, so callers can chain on the reference, and GoogleTest
  // reports the exception as a failure of the running test. It sees active objects only; for one
  // that may be switched off, use Hidden below.
  engine::GameObject& Get(std::string_view name) {
    engine::GameObject* g = engine::GameObject::Find(name);
    if (!g) throw std::runtime_error("no active object " + std::string(name));
    return *g;
  }
  // ASSERT_TRUE needs a function returning void, and when it fails it leaves this helper, not the
  // test that called it. The two frames let the scene settle into the driving HUD before controls
  // are looked up.
  void Drive() {
    ASSERT_TRUE(run.Press("CargoNextButton"));
    Frames(2);
  }
  // A frame is a sixtieth of a second, so 30 frames are half a second and 120 are two seconds.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) run.engine.Step(kFrame);
  }
  // Looked up through gm on each call, so it follows whatever truck gm->Car holds at that moment.
  vehicle::VehicleController& Truck() {
    return *gm->Car->GetComponent<vehicle::VehicleController>();
  }
  // Uses the screen size held by the input state, so the point is in the same pixels as the
  // touches the tests feed in.
  engine::Vec2 CentreOf(engine::GameObject& g) {
    const engine::InputState& in = run.engine.input();
    return ui::ScreenRect(g, in.screenWidth, in.screenHeight).center();
  }
  // The on-screen wheel's centre and a radius on its rim, in screen pixels.
  std::pair<engine::Vec2, float> WheelRim() {
    engine::GameObject& wheel = Get("SteeringWheel");
    // The factor 0.4 of the width is four fifths of the wheel's radius: a wheel 200 pixels wide
    // gives 80, well inside its edge at 100, so a touch there still lands on the wheel.
    return {CentreOf(wheel), ui::ScreenRect(wheel, 1280, 720).width() * 0.4f};
  }
  // A quarter turn clockwise, from the top of the rim to its right, in small steps; still held.
  void TurnWheelAQuarter(int finger) {
    const auto [centre, r] = WheelRim();
    // The touch begins at the top of the rim and has a frame of its own, so the wheel has a
    // starting angle before the first move arrives.
    Touch(engine::TouchPhase::Began, centre + engine::Vec2(0, r), finger);
    Frames(1);
    // Nine moves of ten degrees: i = 1 gives 80 degrees from the x axis and i = 9 gives 0, the
    // right end of the rim. A falling angle is clockwise here, since y grows upwards. The frame
    // after each move lets the wheel add up small turns, not meet one jump of 90.
    for (int i = 1; i <= 9; ++i) {
      const float a = glm::radians(90.0f - 10.0f * i);
      Touch(engine::TouchPhase::Moved, centre + r * engine::Vec2(std::cos(a), std::sin(a)), finger);
      Frames(1);
    }
  }
  // Keeps one entry per finger: a known finger is updated in place, a new one is appended. An
  // ended touch is not taken out of the list here, so a test that needs the list empty clears it
  // itself.
  void Touch(engine::TouchPhase phase, engine::Vec2 at, int finger = 1) {
    auto& touches = run.engine.input().touches;
    for (engine::Touch& t : touches) {
      if (t.fingerId != finger) continue;
      // The delta must be taken before the position is overwritten, or it would come out as zero.
      // From (100, 50) to (110, 50) it is (10, 0).
      t.deltaPosition = at - t.position;
      t.position = at;
      t.phase = phase;
      return;
    }
    // A finger not seen before has no earlier position, so its movement starts at zero whatever
    // the phase.
    touches.push_back({finger, phase, at, engine::Vec2(0.0f)});
  }
};

// An object of the scene by name, shown or not.
engine::GameObject* Hidden(engine::Engine& e, std::string_view name) {
  // GameObject::Find serves for active objects, so this walks over the engine's objects instead.
  // The first match in visiting order wins when a name occurs twice, and the result is null when
  // nothing matches.
  engine::GameObject* found = nullptr;
  e.ForEachObject([&](engine::GameObject& g) {
    if (!found && g.name == name) found = &g;
  });
  return found;
}

// The families' item handlers, in item order, and the trucks that open their screens.
struct Family {
  // The number stored in the Car preference, and also the ending of the screen's name: truck 4
  // opens CargoScreen4.
  int car;
  game::CargoFamily::Id id;
  // The position in this list is the item index the game must hold after the tile is pressed, so
  // the order matters as much as the names.
  std::vector<const char*> handlers;
};
// The names are compared letter for letter with the handler names bound in the scene, so each must
// be spelled exactly as it is there. The three trucks list nine items and the tanker eight; the
// test checks these sizes against the game's own item counts.
const Family kFamilies[] = {
    {1,
     game::CargoFamily::Truck1,
     {"ClickGasCylinder", "ClickOilBarrels", "ClickOilBarrelsB", "ClickWoodenBox", "ClickWood",
      "ClickWoodSlide", "ClickStones", "ClickTractor", "ClickSandBags"}},
    {2,
     game::CargoFamily::Truck2,
     {"ClickDumperGasCylinder", "ClickDumperOilBarrels", "ClickDumperOilBarrelsB",
      "ClickDumperWoodenBox", "ClickDumperWood", "ClickDumperWoodSlide", "ClickDumperStones",
      "ClickDumperTractor", "ClickDumperSandBags"}},
    {3,
     game::CargoFamily::Truck3,
     {"ClickScaniaGasCylinder", "ClickScaniaOilBarrels", "ClickScaniaOilBarrelsB",
      "ClickScaniaWoodenBox", "ClicScaniakWood", "ClickScaniaWoodSlide", "ClickScaniaStones",
      "ClickScaniaTractor", "ClickScaniaSandBags"}},
    {4,
     game::CargoFamily::Tanker,
     {"ClickOil", "ClickDanger", "ClickWater", "ClickWaterDrinking", "ClickMilk", "ClickPetrol",
      "ClickFuel", "ClickMirlFuel"}},
};

// The active buttons under root whose click list runs handler of gamemanag.
std::vector<ui::Button*> BoundTo(engine::GameObject& root, std::string_view handler) {
  // A button goes in once per matching binding, so a tile bound twice to the same handler comes
  // out twice and fails the one-tile check as surely as two tiles would.
  std::vector<ui::Button*> out;
  for (ui::Button* b : root.GetComponentsInChildren<ui::Button>()) {
    for (const ui::ButtonBinding& binding : b->onClick) {
      // The target is tested for null before its type is read, and the type is compared so that a
      // handler of the same name on another component does not count.
      if (binding.target && binding.target->Type().name == "gamemanag" &&
          binding.handler == handler) {
        out.push_back(b);
      }
    }
  }
  return out;
}

TEST(LevelHudCargo, EveryTileOfEachScreenPicksItsOwnItem) {
  for (const Family& f : kFamilies) {
    // A new run for each family, since the truck chosen before loading decides which cargo screen
    // is up. It starts with no coins, so nothing can be bought along the way.
    Level L(f.car);
    const game::CargoFamily& family = game::CargoFamily::Get(f.id);
    engine::GameObject& screen = L.Get("CargoScreen" + std::to_string(f.car));
    ASSERT_EQ(static_cast<int>(f.handlers.size()), family.items);
    for (int k = 0; k < family.items; ++k) {
      SCOPED_TRACE(f.handlers[k]);
      const auto tiles = BoundTo(screen, f.handlers[k]);
      ASSERT_EQ(tiles.size(), 1u) << "one tile per item";
      // One binding means that the press below runs this item's handler and nothing else from the
      // click list.
      EXPECT_EQ(tiles[0]->onClick.size(), 1u);
      ASSERT_TRUE(tiles[0]->Press());
      // The pick is kept in two forms: counted from zero in the game object and from one in the
      // prefs. ClickWoodenBox has k = 3, so the index reads 3 and the stored pick 4.
      EXPECT_EQ(L.gm->*family.indexField, k);
      EXPECT_EQ(engine::Prefs::GetInt(family.pickKey), k + 1);
      // Only the free first item is owned: the others show their lock and the buy button.
      EXPECT_EQ((L.gm->*family.buyButton)->activeSelf(), k > 0);
      EXPECT_EQ((L.gm->*family.lockImages)[k]->activeInHierarchy(), k > 0);
      L.Frames(1);
    }
  }
}

TEST(LevelHudCargo, TheBuyButtonNamesThePriceAndTheTileShowsTheItemOwned) {
  // With 1000 coins the item at 400 can be paid for, and the 600 left over is what the score
  // preference must show afterwards.
  Level L(1, 1000);
  ASSERT_TRUE(L.run.Press("ClickWoodenBoxButton"));
  L.Frames(1);
  engine::GameObject& buy = L.Get("BuyButton");
  EXPECT_EQ(
      buy.transform().Find("BuyPriceBox/BuyPrice")->gameObject().GetComponent<ui::Text>()->text,
      "400");
  // The tile is held by reference across the purchase, while its tags are looked up again each
  // time, so the checks before and after concern the same tile.
  engine::Transform& tile = L.Get("ClickWoodenBoxButton").transform();
  EXPECT_TRUE(tile.Find("PriceTag")->gameObject().activeSelf());
  EXPECT_TRUE(L.run.Press("BuyButton"));
  // The tags are read a frame after the purchase, which gives the tile time to catch up with the
  // new ownership.
  L.Frames(1);
  EXPECT_EQ(engine::Prefs::GetInt(game::keys::Score), 600);
  EXPECT_FALSE(tile.Find("PriceTag")->gameObject().activeSelf());
  EXPECT_TRUE(tile.Find("OwnedTag")->gameObject().activeSelf());
  EXPECT_TRUE(tile.parent()->Find("Picked")->gameObject().activeSelf()) << "the pick is framed";
  EXPECT_TRUE(L.gm->CargoNext->interactable);
}

TEST(LevelHudCargo, TheDriveButtonSwapsTheScreenForTheDrivingHud) {
  Level L;
  // Find returns null for an inactive object. DrivingInfo is absent here and found after Drive,
  // and ShopBar the other way round, so neither check can pass merely because a name does not
  // exist.
  EXPECT_FALSE(engine::GameObject::Find("DrivingInfo")) << "no read-outs over the shop";
  EXPECT_TRUE(engine::GameObject::Find("ShopBar"));
  L.Drive();
  EXPECT_TRUE(L.gm->CarControllPanel->activeInHierarchy());
  EXPECT_TRUE(L.gm->HandBrake->activeInHierarchy());
  EXPECT_TRUE(engine::GameObject::Find("DrivingInfo"));
  EXPECT_FALSE(engine::GameObject::Find("ShopBar"));
  EXPECT_FALSE(engine::GameObject::Find("CargoScreen1"));
}

// Each held control and what the truck's command holds while a finger is on it.
struct HeldCase {
  const char* control;
  bool arrows;  // the control shows in the arrows mode only
  // A pointer to member, so one test body can read throttle, brake or steer from the same command.
  float vehicle::DriveCommand::*value;
  // The value while held; after release each case expects 0.
  float expected;
};
// Steering is signed, with left at -1 and right at 1, while the two pedals run from 0 up to 1.
const HeldCase kHeld[] = {
    {"GasPedal", false, &vehicle::DriveCommand::throttle, 1.0f},
    {"BrakePedal", false, &vehicle::DriveCommand::brake, 1.0f},
    {"LeftArrow", true, &vehicle::DriveCommand::steer, -1.0f},
    {"RightArrow", true, &vehicle::DriveCommand::steer, 1.0f},
};

TEST(LevelHudDriving, HeldControlsDriveTheTruckUntilTheFingerLifts) {
  for (const HeldCase& c : kHeld) {
    SCOPED_TRACE(c.control);
    // A new run for each control, so no touch or steering mode carries over from the case before.
    Level L;
    L.Drive();
    // With both flags off the truck is in arrows mode. The frame must pass before the control is
    // looked up, because Get throws while the arrow pad is still hidden.
    if (c.arrows) {
      L.Truck().steeringWheel = false;
      L.Truck().accelerometer = false;
      L.Frames(1);
    }
    const engine::Vec2 at = L.CentreOf(L.Get(c.control));
    L.Touch(engine::TouchPhase::Began, at);
    // Two frames, so that the result does not hang on whether the control or the truck is updated
    // first.
    L.Frames(2);
    // Compared exactly: a held control must give its full value by now, with no slow ramp towards
    // it.
    EXPECT_EQ(L.Truck().command().*c.value, c.expected);
    L.Touch(engine::TouchPhase::Ended, at);
    L.Frames(2);
    EXPECT_EQ(L.Truck().command().*c.value, 0.0f);
  }
}

TEST(LevelHudDriving, TheHandBrakeHoldsWhileTouched) {
  Level L;
  L.Drive();
  // The touch goes to the image, which is what lies under the finger; the flag it drives is read
  // from the truck's command.
  const engine::Vec2 at = L.CentreOf(L.Get("HandBrakeImage"));
  L.Touch(engine::TouchPhase::Began, at);
  L.Frames(2);
  EXPECT_TRUE(L.Truck().command().handBrake);
  L.Touch(engine::TouchPhase::Ended, at);
  L.Frames(2);
  EXPECT_FALSE(L.Truck().command().handBrake);
}

TEST(LevelHudDriving, DraggingTheWheelClockwiseSteersRightAndItSpringsBack) {
  Level L;
  L.Drive();
  L.Truck().steeringWheel = true;
  L.Frames(1);
  const auto [centre, r] = L.WheelRim();
  // Finger 1 stands for a real finger, not the mouse, and that is what makes the wheel spring back
  // on release.
  L.TurnWheelAQuarter(1);
  // The angle is the sum of nine small turns worked out from pixel positions, so it is allowed
  // half a degree of rounding. A quarter turn comes out as a steer of 0.5.
  EXPECT_NEAR(L.Truck().input().wheelAngle(), 90.0f, 0.5f);
  EXPECT_NEAR(L.Truck().command().steer, 0.5f, 0.01f);
  L.Touch(engine::TouchPhase::Ended, centre + engine::Vec2(r, 0));
  // Half a second is enough for the spring, and the exact comparison below demands that it arrives
  // at zero and does not just come near it.
  L.Frames(30);
  EXPECT_EQ(L.Truck().input().wheelAngle(), 0.0f);
}

// A mouse must leave the wheel to press a pedal: it leaves the wheel turned, a click on the hub
// centres it, and after a panel has hidden the controls the drive resumes with it straight.
TEST(LevelHudDriving, TheMouseLeavesTheWheelTurnedUntilAClickOnTheHubOrAPanel) {
  Level L;
  L.Drive();
  L.Truck().steeringWheel = true;
  L.Frames(1);
  const auto [centre, r] = L.WheelRim();
  // This finger id marks the touch as the mouse, the one thing that sets this test's drags apart
  // from those of the finger test above.
  const int mouse = engine::Touch::kMouse;
  // Turns the wheel, lets go, and gives the release a frame to be seen before the touch list is
  // emptied. The 30 frames that follow match the wait in the finger test, so a wheel that sprang
  // back would have reached zero by the time its angle is read.
  auto quarterTurn = [&] {
    L.TurnWheelAQuarter(mouse);
    L.Touch(engine::TouchPhase::Ended, centre + engine::Vec2(r, 0), mouse);
    L.Frames(1);
    L.run.engine.input().touches.clear();
    L.Frames(30);
  };
  quarterTurn();
  EXPECT_NEAR(L.Truck().input().wheelAngle(), 90.0f, 0.5f) << "let go, it stays turned";
  EXPECT_NEAR(L.Truck().command().steer, 0.5f, 0.01f);

  // Pressed and released at the centre without moving, so the wheel has no drag to follow and only
  // the click itself can change the angle.
  L.Touch(engine::TouchPhase::Began, centre, mouse);
  L.Frames(1);
  L.Touch(engine::TouchPhase::Ended, centre, mouse);
  L.Frames(1);
  L.run.engine.input().touches.clear();
  L.Frames(2);
  EXPECT_EQ(L.Truck().input().wheelAngle(), 0.0f) << "a click on the hub centres it";

  // Turned again because the hub click left it at zero; without this the last check would pass
  // with nothing to reset.
  quarterTurn();
  L.gm->CarControllPanel->SetActive(false);
  // The panel stays hidden for a few frames, so the controls really spend time switched off before
  // they return.
  L.Frames(5);
  L.gm->CarControllPanel->SetActive(true);
  L.Frames(30);
  EXPECT_EQ(L.Truck().input().wheelAngle(), 0.0f) << "after a panel, the drive resumes straight";
}

TEST(LevelHudDriving, TheSteeringShownFollowsTheTrucksModeWhateverSetsIt) {
  Level L;
  L.Drive();
  // The pause panel's direct choices, in wheel, tilt, arrows order.
  const char* choices[] = {"WheelModeButton", "TiltModeButton", "ArrowsModeButton"};
  const char* pads[] = {"SteeringWheel", "TiltPad", "ArrowPad"};
  // The arrays run in parallel: choice m must show pad m and hide the other two, which the inner
  // loop checks through p == m.
  for (int m = 0; m < 3; ++m) {
    SCOPED_TRACE(choices[m]);
    ASSERT_TRUE(L.run.Press("PauseButton"));
    ASSERT_TRUE(L.run.Press(choices[m]));
    L.Frames(1);
    // The mark is not inside the button but beside it, under the same parent, hence the step up
    // before the lookup.
    EXPECT_TRUE(
        L.Get(choices[m]).transform().parent()->Find("ModeMark")->gameObject().activeSelf());
    ASSERT_TRUE(L.run.Press("ResumeButton"));
    L.Frames(1);
    for (int p = 0; p < 3; ++p)
      EXPECT_EQ(engine::GameObject::Find(pads[p]) != nullptr, p == m) << pads[p];
  }
  // The mode button: each press selects a mode and shows the icon of the next one.
  const char* next[] = {"TiltIcon", "ArrowsIcon", "WheelIcon"};
  // The loop above ended in arrows mode, so the first press comes round to the wheel: press 1
  // shows SteeringWheel with TiltIcon, press 2 TiltPad with ArrowsIcon, press 3 ArrowPad with
  // WheelIcon.
  for (int press = 0; press < 3; ++press) {
    ASSERT_TRUE(L.run.Press("SteeringModeButton"));
    L.Frames(1);
    EXPECT_TRUE(engine::GameObject::Find(pads[press])) << "press " << press + 1;
    EXPECT_TRUE(engine::GameObject::Find(next[press])) << "press " << press + 1;
  }
}

TEST(LevelHudDriving, TheLightAndGearButtonsSwitchTheTruckAndShowIt) {
  Level L;
  L.Drive();
  EXPECT_TRUE(L.Truck().headlights) << "the light button starts on";
  ASSERT_TRUE(L.run.Press("LightButton"));
  L.Frames(1);
  EXPECT_FALSE(L.Truck().headlights);
  EXPECT_TRUE(engine::GameObject::Find("LightsOffIcon"));
  ASSERT_TRUE(L.run.Press("GearButton"));
  L.Frames(1);
  // Both the truck's flag and the letter on the HUD are checked, so a button that changes one
  // without the other fails.
  EXPECT_TRUE(L.Truck().reverse);
  EXPECT_EQ(L.Get("Gear").GetComponent<ui::Text>()->text, "R");
}

TEST(LevelHudDriving, TheLowFuelBadgeBlinksWhileTheWarningSoundsAndThePauseSilencesIt) {
  Level L;
  L.Drive();
  // The indicator is active all along; it is the badge that comes and goes, so the counts below
  // look for the badge.
  ASSERT_TRUE(engine::GameObject::Find("LowFuelIndicator"));
  int lit = 0, dark = 0;
  for (int i = 0; i < 60; ++i) {
    L.Frames(1);
    (engine::GameObject::Find("LowFuelBadge") ? lit : dark)++;
  }
  EXPECT_EQ(lit, 0) << "silent tank, no badge";
  engine::GameObject* beep = Hidden(L.run.engine, "LowFuelSound");
  ASSERT_NE(beep, nullptr);
  // Switching on the sound's object is enough to raise the warning, so the test need not burn the
  // tank down to it.
  beep->SetActive(true);
  lit = dark = 0;
  // Each of the 120 frames counts as lit or dark. Asking for more than 20 of both proves a blink
  // without fixing its rhythm: an even one would give 60 and 60, a badge that stays on 120 and 0.
  for (int i = 0; i < 120; ++i) {
    L.Frames(1);
    (engine::GameObject::Find("LowFuelBadge") ? lit : dark)++;
  }
  EXPECT_GT(lit, 20);
  EXPECT_GT(dark, 20);
  auto* sound = beep->GetComponent<audio::AudioSource>();
  ASSERT_NE(sound, nullptr);
  EXPECT_TRUE(sound->isPlaying());
  EXPECT_FALSE(sound->mute);
  ASSERT_TRUE(L.run.Press("PauseButton"));
  L.Frames(1);
  // The pause is expected to mute the source, so mute is the flag to read here, not isPlaying.
  EXPECT_TRUE(sound->mute) << "no beeping over the pause panel";
}

// The dialogs, by the object the game shows.
const char* const kDialogs[] = {"PausePanel",         "LevelFailPanel",    "RevivePanel",
                                "PetrolFinished",     "PetrolFilledPanel", "LevelCompleteImage",
                                "LevelCompletePanel", "LessCashPanel",     "DarkImage"};

TEST(LevelHudDialogs, EachShieldsTheControlsUnderIt) {
  for (const char* dialog : kDialogs) {
    SCOPED_TRACE(dialog);
    // Each dialog gets its own run, so that a panel left open cannot do the shielding for the next
    // one.
    Level L;
    L.Drive();
    engine::GameObject* panel = Hidden(L.run.engine, dialog);
    ASSERT_NE(panel, nullptr);
    panel->SetActive(true);
    L.Frames(1);
    // Get finds these controls although the dialog is up, so they are still active underneath; it
    // is the dialog that must catch the touch at their centres.
    for (const char* control : {"GasPedal", "PauseButton", "CameraButton"}) {
      const engine::Vec2 at = L.CentreOf(L.Get(control));
      engine::GameObject* hit = ui::HitTest(L.run.engine, at, 1280, 720);
      ASSERT_NE(hit, nullptr) << control;
      EXPECT_TRUE(hit->transform().IsChildOf(panel->transform()))
          << control << " hit " << hit->name;
    }
    // A finger on the pedal under the dialog is over a control, and drives nothing.
    L.Touch(engine::TouchPhase::Began, L.CentreOf(L.Get("GasPedal")));
    L.Frames(2);
    // Both halves matter: the touch counts as lying on the interface, and yet no throttle reaches
    // the truck.
    EXPECT_TRUE(ui::IsPointerOverControl(L.run.engine, 1));
    EXPECT_EQ(L.Truck().command().throttle, 0.0f);
  }
}

TEST(LevelHudDialogs, TheRefuelledPanelHasOneButtonAndItBringsTheControlsBack) {
  Level L;
  L.Drive();
  // The end of refuelling: the controls go, the panel shows.
  L.gm->CarControllPanel->SetActive(false);
  engine::GameObject* panel = Hidden(L.run.engine, "PetrolFilledPanel");
  panel->SetActive(true);
  L.Frames(1);
  // Buttons that are hidden or not interactable may exist in the panel; the count is of those a
  // player could press.
  std::vector<ui::Button*> live;
  for (ui::Button* b : panel->GetComponentsInChildren<ui::Button>())
    if (b->isActiveAndEnabled() && b->interactable) live.push_back(b);
  // A fatal check, because the next line presses the first entry and must not run on an empty
  // list.
  ASSERT_EQ(live.size(), 1u);
  EXPECT_TRUE(live[0]->Press());
  L.Frames(1);
  EXPECT_TRUE(L.gm->CarControllPanel->activeSelf());
  EXPECT_TRUE(L.gm->HandBrake->activeInHierarchy());
  EXPECT_FALSE(panel->activeSelf());
}

TEST(LevelHudDialogs, AcceptingTheReviveReleasesTheTrucksAndDecliningFailsTheLevel) {
  {
    // The two outcomes sit in separate blocks, so the first run is destroyed before the second is
    // built.
    Level L;
    L.Drive();
    // A static member, shared between runs, so it is set here and not left to whatever an earlier
    // test put there.
    game::LevelManger::checkpointpick = 1;
    // All the trucks are frozen first, so the later check shows that accepting releases the whole
    // set and not just the one being driven.
    for (auto& t : L.gm->cars) t->GetComponent<physics::Rigidbody>()->isKinematic = true;
    Hidden(L.run.engine, "RevivePanel")->SetActive(true);
    ASSERT_TRUE(L.run.Press("ReviveAcceptButton"));
    // Checked with no frame in between: the press itself must close the panel and put up the
    // notice.
    EXPECT_FALSE(engine::GameObject::Find("RevivePanel"));
    EXPECT_TRUE(engine::GameObject::Find("Revived")) << "the notice shows";
    L.Frames(60);
    for (auto& t : L.gm->cars)
      EXPECT_FALSE(t->GetComponent<physics::Rigidbody>()->isKinematic) << t->name;
    // Together with the 60 frames above, the notice has had three seconds to disappear.
    L.Frames(120);
    EXPECT_FALSE(engine::GameObject::Find("Revived")) << "and goes";
  }
  {
    Level L;
    L.Drive();
    Hidden(L.run.engine, "RevivePanel")->SetActive(true);
    ASSERT_TRUE(L.run.Press("ReviveDeclineButton"));
    L.Frames(1);
    EXPECT_FALSE(engine::GameObject::Find("RevivePanel"));
    EXPECT_TRUE(engine::GameObject::Find("LevelFailPanel"));
  }
}

// --- Layout -------------------------------------------------------------------------------

struct ScreenShape {
  int width, height;
};
// From 4:3 to 21:9, a phone's 20:9 among them.
constexpr ScreenShape kShapes[] = {{1280, 720},  {1920, 1080}, {2400, 1080}, {1600, 720},
                                   {2560, 1080}, {900, 700},   {1024, 768}};

// The rectangles of what a thumb presses on the screen as it stands (under within, when given).
std::vector<std::pair<std::string, ui::Rect>> Controls(engine::Engine& e, const ScreenShape& s,
                                                       engine::GameObject* within) {
  // Gathers buttons, held controls and the wheel, the three kinds of thing a thumb uses.
  // Rectangles are worked out for the shape passed in, so one running scene can be measured at
  // many sizes without being loaded again.
  std::vector<std::pair<std::string, ui::Rect>> out;
  const auto add = [&](engine::Component* c) {
    // With a dialog given, whatever lies outside it is left out, as it cannot be reached and may
    // rightly sit under the dialog.
    if (within && !c->transform().IsChildOf(within->transform())) return;
    out.emplace_back(c->ObjectName(), ui::ScreenRect(c->gameObject(), s.width, s.height));
  };
  for (auto* b : e.FindObjectsOfType<ui::Button>()) add(b);
  for (auto* h : e.FindObjectsOfType<level::hud::HoldControl>()) add(h);
  for (auto* w : e.FindObjectsOfType<level::hud::SteeringWheel>()) add(w);
  return out;
}

bool Overlap(const ui::Rect& a, const ui::Rect& b) {
  // The comparisons are strict, so rectangles that merely share an edge do not overlap: one ending
  // at x = 100 and one starting at 100 are apart.
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// How a screen of the level is brought up: the truck, whether the drive has begun, the mode
// set on the truck, and the dialog shown (whose controls are then the only reachable ones).
struct Screen {
  int car;
  // When false, the shop is still up and mode is ignored.
  bool driving;
  int mode;  // vehicle::SteeringMode, when driving
  const char* dialog;
};
// Covers the shop for a truck and for the tanker, the three steering modes, and then the dialogs
// over the shop or the drive.
const Screen kScreens[] = {
    {1, false, 0, nullptr},
    {4, false, 0, nullptr},
    {1, true, 0, nullptr},
    {1, true, 1, nullptr},
    {1, true, 2, nullptr},
    {1, false, 0, "LessCashPanel"},
    {1, true, 0, "PausePanel"},
    {1, true, 0, "LevelFailPanel"},
    {1, true, 0, "RevivePanel"},
    {1, true, 0, "PetrolFilledPanel"},
    {1, true, 0, "LevelCompleteImage"},
    {1, true, 0, "LevelCompletePanel"},
};

TEST(LevelHudLayout, EveryControlIsOnScreenBigEnoughAndClearOfTheOthers) {
  for (const Screen& screen : kScreens) {
    Level L(screen.car);
    if (screen.driving) {
      L.Drive();
      // Indexed by mode: 0 sets the wheel flag, 1 the tilt flag, and 2 clears both, which gives
      // the arrows.
      const bool modes[][2] = {{true, false}, {false, true}, {false, false}};
      L.Truck().steeringWheel = modes[screen.mode][0];
      L.Truck().accelerometer = modes[screen.mode][1];
    }
    engine::GameObject* dialog = screen.dialog ? Hidden(L.run.engine, screen.dialog) : nullptr;
    if (dialog) dialog->SetActive(true);
    L.Frames(1);
    for (const ScreenShape& s : kShapes) {
      SCOPED_TRACE(std::string("truck ") + std::to_string(screen.car) +
                   (screen.driving ? " driving, mode " + std::to_string(screen.mode) : "") +
                   (dialog ? std::string(", ") + screen.dialog : "") + " at " +
                   std::to_string(s.width) + "x" + std::to_string(s.height));
      const auto controls = Controls(L.run.engine, s, dialog);
      // An empty list would let the loops below pass without checking anything.
      ASSERT_FALSE(controls.empty());
      // A thumb's width, with room to spare, on the canvas's scale.
      const float minSide = 56.0f * std::min(s.width / 1280.0f, s.height / 720.0f);
      // The smallest side follows the tighter of the two scales: at 2400 x 1080 that is min(1.875,
      // 1.5), so 84 pixels, and at 900 x 700 about 0.70, so some 39.
      for (std::size_t i = 0; i < controls.size(); ++i) {
        const auto& [name, r] = controls[i];
        EXPECT_GE(r.min.x, 0) << name;
        EXPECT_GE(r.min.y, 0) << name;
        EXPECT_LE(r.max.x, s.width) << name;
        EXPECT_LE(r.max.y, s.height) << name;
        EXPECT_GE(std::min(r.width(), r.height()), minSide) << name;
        // Starting at i + 1 compares each pair once and keeps a control from being compared with
        // itself.
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
          EXPECT_FALSE(Overlap(r, controls[j].second)) << name << " overlaps " << controls[j].first;
        }
      }
    }
  }
}

TEST(LevelHudLayout, TheReadOutsAndNoticesStayClearOfEachOtherAndOfTheControls) {
  // Everything the drive can show at once: the read-outs, the way-finding, and the notices
  // under the gauge all up together.
  constexpr const char* kReadOuts[] = {"LevelBadge",   "FuelGauge",     "Speedometer",
                                       "CoinCounter",  "RouteMap",      "GuidanceCard",
                                       "LowFuelIndicator", "FuelBayNotice", "RecoverButton",
                                       "HintCard"};
  Level L;
  L.Drive();
  L.Frames(1);
  for (const char* name : kReadOuts) Hidden(L.run.engine, name)->SetActive(true);
  Hidden(L.run.engine, "LowFuelSound")->SetActive(true);
  // The rows are laid out by a direct call, with no engine step after the objects were switched
  // on, so no other script gets a frame in which to hide them again.
  L.run.engine.FindObjectOfType<level::hud::StackedRows>()->Update();
  for (const ScreenShape& s : kShapes) {
    SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
    std::vector<std::pair<engine::GameObject*, ui::Rect>> shown;
    for (const char* name : kReadOuts) {
      engine::GameObject* g = Hidden(L.run.engine, name);
      shown.emplace_back(g, ui::ScreenRect(*g, s.width, s.height));
      const ui::Rect& r = shown.back().second;
      EXPECT_TRUE(r.min.x >= 0 && r.min.y >= 0 && r.max.x <= s.width && r.max.y <= s.height)
          << name << " runs off the screen";
    }
    for (std::size_t i = 0; i < shown.size(); ++i) {
      for (std::size_t j = i + 1; j < shown.size(); ++j)
        EXPECT_FALSE(Overlap(shown[i].second, shown[j].second))
            << shown[i].first->name << " overlaps " << shown[j].first->name;
      for (const auto& [name, r] : Controls(L.run.engine, s, nullptr)) {
        // A control that is itself a read-out, or sits inside one, is bound to overlap it and is
        // passed over; the others must stay clear.
        engine::GameObject* control = engine::GameObject::Find(name);
        if (control && (control == shown[i].first ||
                        control->transform().IsChildOf(shown[i].first->transform())))
          continue;
        EXPECT_FALSE(Overlap(shown[i].second, r)) << shown[i].first->name << " covers " << name;
      }
    }
  }
}

TEST(LevelHudLayout, TheDrivingControlsSitInTheBottomCornersForTheThumbs) {
  Level L;
  L.Drive();
  for (const ScreenShape& s : kShapes) {
    SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
    const auto rect = [&](const char* name) {
      return ui::ScreenRect(L.Get(name), s.width, s.height);
    };
    // On 1280 x 720 the wheel must end before x = 427, and the right-hand controls must start
    // after 853. Since y grows upwards, a top edge below 360 puts them in the lower half.
    const float third = s.width / 3.0f, half = s.height / 2.0f;
    EXPECT_LT(rect("SteeringWheel").max.x, third);
    EXPECT_LT(rect("SteeringWheel").max.y, half);
    for (const char* right : {"GasPedal", "BrakePedal", "HandBrakeImage"}) {
      EXPECT_GT(rect(right).min.x, 2 * third) << right;
      EXPECT_LT(rect(right).max.y, half) << right;
    }
  }
}

}  // namespace
}  // namespace content

// Which widget a press lands on, which button it presses, and touches over controls.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/HitTest.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "support/Recorder.h"

using engine::GameObject;
using ui::Vec2;

namespace {

// Notes which button ran it.
class Presses : public engine::Component {
  ENGINE_COMPONENT(Presses)
 public:
  std::vector<std::string> by;
  // The id must be an index that MakeButton gave out, since it is used directly as a subscript.
  void Pressed(int id) { by.push_back(Names()[id]); }
  // A binding carries an int, so a button passes its index in this table and Pressed turns it back
  // into a name. The table is static and lives on from one test to the next, which is why SetUp
  // empties it.
  static std::vector<std::string>& Names() {
    static std::vector<std::string> names;
    return names;
  }
  ENGINE_HANDLERS(Pressed)
};

// On the reference screen (1280 x 720), from the bottom left:
//   Overlay canvas (sortingOrder 5, made first): Ad over Settings.
//   Main canvas: Play (a caption and an icon on it), Locked (not interactable),
//   Off (its Button disabled), Hidden (inactive), Shop under a shown Panel that
//   holds Close, Quit under a Ghost image that lets presses through, Settings,
//   and a Volume slider.
class HitTests : public testing::Test {
 protected:
  testing_support::EngineHarness h;
  Presses* presses = h.engine.CreateObject("Game")->AddComponent<Presses>();
  // Overlay is made before Main, so its place on top comes from its sortingOrder and not from
  // being made last.
  GameObject* overlay = MakeCanvas("Overlay", 5);
  GameObject* main = MakeCanvas("Main", 0);

  GameObject* MakeCanvas(const char* name, int order) {
    GameObject* g = h.engine.CreateObject(name);
    g->AddComponent<ui::Canvas>()->sortingOrder = order;
    return g;
  }
  // Pins the widget by its bottom left corner, so "at" is that corner measured from the parent's
  // bottom left. Play, at (100, 100) with size 200 x 100, covers x 100 to 300 and y 100 to 200.
  GameObject* Widget(const char* name, GameObject* parent, Vec2 at, Vec2 size) {
    GameObject* g = h.engine.CreateObject(name, &parent->transform());
    g->AddComponent<ui::UiRect>()->Pin({0, 0}, at, size);
    g->AddComponent<ui::Image>();
    return g;
  }
  ui::Button* MakeButton(const char* name, GameObject* parent, Vec2 at) {
    auto* b = Widget(name, parent, at, {200, 100})->AddComponent<ui::Button>();
    // The size is read before the name is added, so it equals the index the name is about to get.
    // Swapping the two steps would make each button report the wrong entry.
    b->AddListener(*presses, "Pressed", static_cast<int>(Presses::Names().size()));
    Presses::Names().push_back(name);
    return b;
  }

  // The order of creation matters here: a later sibling lies over an earlier one. Shop has to come
  // before Panel, and Quit before Ghost, to be underneath.
  void SetUp() override {
    Presses::Names().clear();
    MakeButton("Ad", overlay, {1000, 400});

    GameObject* play = &MakeButton("Play", main, {100, 100})->gameObject();
    // The caption has no UiRect and so covers the whole of Play, yet the press is expected to hit
    // Play and not the text.
    auto* caption = h.engine.CreateObject("Caption", &play->transform())->AddComponent<ui::Text>();
    caption->text = "PLAY";
    GameObject* icon = h.engine.CreateObject("Icon", &play->transform());
    // Centred on Play, the icon covers x 180 to 220 and y 130 to 170. A press there hits the icon
    // but must press the button that holds it.
    icon->AddComponent<ui::UiRect>()->Pin({0.5f, 0.5f}, {0, 0}, {40, 40});
    icon->AddComponent<ui::Image>();

    MakeButton("Locked", main, {400, 100})->interactable = false;
    MakeButton("Off", main, {700, 100})->SetEnabled(false);
    MakeButton("Hidden", main, {1000, 100})->gameObject().SetActive(false);
    MakeButton("Shop", main, {100, 400});
    GameObject* panel = Widget("Panel", main, {50, 350}, {600, 300});
    // This position is measured from the panel's corner at (50, 350), so on the screen Close
    // starts at (500, 550).
    MakeButton("Close", panel, {450, 200});
    MakeButton("Quit", main, {700, 400});
    Widget("Ghost", main, {650, 350}, {300, 200})->GetComponent<ui::Image>()->raycastTarget = false;
    MakeButton("Settings", main, {1000, 400});
    // The slider lies over the panel's upper part, being made after it, and spans x 100 to 500.
    Widget("Volume", main, {100, 600}, {400, 50})->AddComponent<ui::Slider>();
  }

  // These two overloads turn a null result into "nothing", so objects, components and misses can
  // all be compared with the names in the table.
  static std::string NameOf(const engine::Component* c) {
    return c ? c->gameObject().name : "nothing";
  }
  static std::string NameOf(const GameObject* g) { return g ? g->name : "nothing"; }
};

struct PressCase {
  const char* what;
  Vec2 point;
  const char* hit;      // the object hit
  const char* pressed;  // the button pressed
};

// The points are screen pixels, which equal canvas units at 1280 x 720. In the last two rows Play
// spans 100 to 300 across: x = 100 is inside and x = 300 is already outside.
const PressCase kPresses[] = {
    {"a button through its caption", {150, 150}, "Play", "Play"},
    {"the icon on a button", {200, 150}, "Icon", "Play"},
    {"a button that is not interactable", {500, 150}, "Locked", "nothing"},
    {"a disabled button", {800, 150}, "Off", "nothing"},
    {"an inactive button", {1100, 150}, "nothing", "nothing"},
    {"a button behind a shown panel", {200, 450}, "Panel", "nothing"},
    {"a button on the panel", {550, 575}, "Close", "Close"},
    {"a button under an image that lets presses through", {800, 450}, "Quit", "Quit"},
    {"a higher canvas over a lower one", {1100, 450}, "Ad", "Ad"},
    {"empty screen", {640, 10}, "nothing", "nothing"},
    {"the left and bottom edges are inside", {100, 100}, "Play", "Play"},
    {"the right edge is outside", {300, 150}, "nothing", "nothing"},
};

TEST_F(HitTests, APressLandsOnTheTopMostTargetAndPressesOnlyLiveButtons) {
  for (const PressCase& c : kPresses) {
    SCOPED_TRACE(c.what);
    // The record is shared by all rows, so it is emptied before each.
    presses->by.clear();
    EXPECT_EQ(NameOf(ui::HitTest(h.engine, c.point, 1280, 720)), c.hit);
    EXPECT_EQ(NameOf(ui::ClickAt(h.engine, c.point, 1280, 720)), c.pressed);
    const std::vector<std::string> ran = std::string(c.pressed) == "nothing"
                                             ? std::vector<std::string>{}
                                             : std::vector<std::string>{c.pressed};
    // One entry after both calls shows that HitTest only looks, and that ClickAt ran the listener
    // once.
    EXPECT_EQ(presses->by, ran);
  }
}

TEST_F(HitTests, HidingThePanelUncoversTheButtonBehindIt) {
  engine::GameObject::Find("Panel")->SetActive(false);
  EXPECT_EQ(NameOf(ui::ClickAt(h.engine, {200, 450}, 1280, 720)), "Shop");
  // Close is a child of Panel, so it is hidden along with it, and no other button lies at this
  // point.
  EXPECT_EQ(NameOf(ui::ClickAt(h.engine, {550, 575}, 1280, 720)), "nothing")
      << "the panel's own button went with it";
}

TEST_F(HitTests, DisablingTheUpperCanvasUncoversTheLowerOne) {
  // Ad and Settings have the same rectangle on their two canvases, so the same point now reaches
  // the lower one.
  overlay->GetComponent<ui::Canvas>()->SetEnabled(false);
  EXPECT_EQ(NameOf(ui::ClickAt(h.engine, {1100, 450}, 1280, 720)), "Settings");
}

TEST_F(HitTests, ADisabledPanelImageNoLongerShieldsTheButton) {
  // Only the image is switched off. The Panel object stays active, so this differs from hiding it.
  engine::GameObject::Find("Panel")->GetComponent<ui::Image>()->SetEnabled(false);
  EXPECT_EQ(NameOf(ui::ClickAt(h.engine, {200, 450}, 1280, 720)), "Shop");
}

TEST_F(HitTests, PressesFollowTheLayoutOnAWidePhone) {
  // The width ratio is 2400 / 1280 = 1.875 and the height ratio 1080 / 720 = 1.5, so k is about
  // 1.677. The point (150, 150) becomes roughly (252, 252), inside the enlarged Play.
  const float k = std::sqrt(1.875f * 1.5f);
  EXPECT_EQ(NameOf(ui::ClickAt(h.engine, Vec2(150, 150) * k, 2400, 1080)), "Play");
  // Settings is pinned to the left, so the overlay's Ad still covers it.
  EXPECT_EQ(NameOf(ui::ClickAt(h.engine, Vec2(1100, 450) * k, 2400, 1080)), "Ad");
}

TEST_F(HitTests, TwoTouchesAreEachOverAControlOrNot) {
  engine::InputState& in = h.engine.input();
  // The second finger has id 3 but sits at index 1, so the lookup has to go by id.
  in.touches = {{0, engine::TouchPhase::Moved, {640, 10}, {5, 0}},
                {3, engine::TouchPhase::Stationary, {150, 150}, {0, 0}}};
  EXPECT_FALSE(ui::IsPointerOverControl(0));
  EXPECT_TRUE(ui::IsPointerOverControl(3));
  EXPECT_FALSE(ui::IsPointerOverControl(7)) << "a finger that is not down";

  in.touches[0].position = {200, 450};  // onto the panel: a control too
  EXPECT_TRUE(ui::IsPointerOverControl(0));

  in.mousePosition = {1100, 150};  // over the inactive button only
  // The id -1 stands for the mouse.
  EXPECT_FALSE(ui::IsPointerOverControl(-1));
  // This is over Off. Its Button is disabled but its image is still shown, so it counts as a
  // control although it cannot be pressed.
  in.mousePosition = {800, 150};
  EXPECT_TRUE(ui::IsPointerOverControl(-1));
}

TEST_F(HitTests, TouchesAreReadAgainstTheInputsScreenSize) {
  engine::InputState& in = h.engine.input();
  in.screenWidth = 2560;
  in.screenHeight = 1440;
  in.touches = {{0, engine::TouchPhase::Began, {300, 300}, {0, 0}}};
  // At scale 2 Play covers x 200 to 600 and y 200 to 400. That takes in (300, 300) but not (150,
  // 150), which would be on Play at the reference size.
  EXPECT_TRUE(ui::IsPointerOverControl(0)) << "Play, at twice the reference size";
  in.touches[0].position = {150, 150};
  EXPECT_FALSE(ui::IsPointerOverControl(0));
}

TEST_F(HitTests, APressOnASliderSetsItsValueFromThePoint) {
  auto* volume = engine::GameObject::Find("Volume")->GetComponent<ui::Slider>();
  EXPECT_EQ(ui::SlideAt(h.engine, {200, 620}, 1280, 720), volume);
  // The slider starts at x = 100 and is 400 wide, so a press at 200 gives (200 - 100) / 400 =
  // 0.25.
  EXPECT_FLOAT_EQ(volume->value, 0.25f);
  EXPECT_EQ(ui::SlideAt(h.engine, {200, 450}, 1280, 720), nullptr) << "the panel is no slider";

  volume->interactable = false;
  // A press at x = 400 would give 0.75, so the unchanged 0.25 below proves it was ignored.
  EXPECT_EQ(ui::SlideAt(h.engine, {400, 620}, 1280, 720), nullptr);
  EXPECT_FLOAT_EQ(volume->value, 0.25f);
}

TEST(Slider, KeepsItsValueWithinItsRange) {
  testing_support::EngineHarness h;
  auto* s = h.engine.CreateObject("Slider")->AddComponent<ui::Slider>();
  s->minValue = 2;
  s->maxValue = 6;
  struct Case {
    float set;
    bool whole;
    float value;
  };
  // With a range of 2 to 6, 9 is held to 6 and -1 to 2, while 3.6 becomes 4 by rounding to a whole
  // number.
  const Case cases[] = {{3.3f, false, 3.3f}, {9, false, 6}, {-1, false, 2}, {3.6f, true, 4}};
  for (const Case& c : cases) {
    s->wholeNumbers = c.whole;
    s->SetValue(c.set);
    EXPECT_FLOAT_EQ(s->value, c.value) << c.set;
  }
  // Halfway from 2 to 6 is 2 + 0.5 * 4 = 4. The last row left wholeNumbers on, which makes no
  // difference to a whole result.
  s->SetNormalizedValue(0.5f);
  EXPECT_FLOAT_EQ(s->value, 4);
  EXPECT_FLOAT_EQ(s->normalizedValue(), 0.5f);
}

}  // namespace

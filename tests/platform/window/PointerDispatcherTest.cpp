// Touches press buttons as a touch screen does: on release over the button they
// went down on, one finger at a time or several at once.
#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiRect.h"
#include "platform/window/PointerDispatcher.h"
#include "support/Recorder.h"

using engine::GameObject;
using engine::TouchPhase;
using engine::Vec2;

namespace {

// Keeps the number passed with each click in order of arrival, so a test sees which button fired,
// how often and in what sequence.
class Clicks : public engine::Component {
  ENGINE_COMPONENT(Clicks)
 public:
  std::vector<int> got;
  void Clicked(int which) { got.push_back(which); }
  ENGINE_HANDLERS(Clicked)
};

// On a 1280 x 720 screen: Left (button 1) at x 100..300, Right (button 2) at
// x 900..1100, both y 100..200; a Panel over Right when shown; a slider at the top.
class PointerDispatcherTest : public testing::Test {
 public:
  // Members are initialised in the order they are declared, and the later ones use the earlier:
  // the widgets need the canvas as parent, and the buttons need clicks as listener. Moving canvas
  // or clicks below them would hand over pointers not yet set.
  testing_support::EngineHarness h;
  Clicks* clicks = h.engine.CreateObject("Game")->AddComponent<Clicks>();
  GameObject* canvas = MakeCanvas();
  ui::Button* left = MakeButton("Left", {100, 100}, 1);
  ui::Button* right = MakeButton("Right", {900, 100}, 2);
  // Covers x 850..1250 and y 50..350, so all of Right lies within it and Left is well clear.
  GameObject* panel = Widget("Panel", {850, 50}, {400, 300});
  ui::Slider* slider = Widget("Volume", {100, 600}, {1000, 50})->AddComponent<ui::Slider>();
  window::PointerDispatcher pointers;

  // Hidden by default, since it would otherwise cover Right in every test.
  void SetUp() override { panel->SetActive(false); }
  GameObject* MakeCanvas() {
    GameObject* g = h.engine.CreateObject("Canvas");
    g->AddComponent<ui::Canvas>();
    return g;
  }
  GameObject* Widget(const char* name, Vec2 at, Vec2 size) {
    GameObject* g = h.engine.CreateObject(name, &canvas->transform());
    g->AddComponent<ui::UiRect>()->Pin({0, 0}, at, size);
    g->AddComponent<ui::Image>();
    return g;
  }
  // The id is bound to the listener, so both buttons share one handler and the recorded number
  // tells them apart.
  ui::Button* MakeButton(const char* name, Vec2 at, int id) {
    auto* b = Widget(name, at, {200, 100})->AddComponent<ui::Button>();
    b->AddListener(*clicks, "Clicked", id);
    return b;
  }
  // One frame with these touches, then the engine's end of frame.
  void Frame(std::vector<engine::Touch> touches) {
    auto& in = h.engine.input();
    for (const engine::Touch& t : touches) {
      // A finger already in the list has its entry replaced, and a new finger is appended. A
      // finger left out of the call keeps whatever entry the last frame left it, which is how a
      // test holds one finger down while another lifts.
      auto it = std::find_if(in.touches.begin(), in.touches.end(),
                             [&](const engine::Touch& x) { return x.fingerId == t.fingerId; });
      if (it == in.touches.end()) {
        in.touches.push_back(t);
      } else {
        *it = t;
      }
    }
    // Dispatch runs before the engine steps, so it sees the touches with the phases given here.
    pointers.Dispatch(h.engine);
    h.Frames(1);
  }
  // The last pair stays zero even for Moved touches, so these tests rest on positions alone.
  static engine::Touch T(int finger, TouchPhase phase, Vec2 at) {
    return {finger, phase, at, {0, 0}};
  }
  // Down on one point, then up on another.
  void Tap(Vec2 down, Vec2 up, int finger = 0) {
    // Press and release go in separate frames. In one call they would be two entries for the same
    // finger, and the second would overwrite the first before Dispatch saw it.
    Frame({T(finger, TouchPhase::Began, down)});
    Frame({T(finger, TouchPhase::Ended, up)});
  }
};

// The first two are the centres of the buttons. The third lies between them in x and between the
// buttons and the slider in y, outside the panel too.
constexpr Vec2 kOnLeft{200, 150}, kOnRight{1000, 150}, kNowhere{640, 400};

TEST_F(PointerDispatcherTest, ATapOnAButtonClicksItOnceWhenTheFingerLifts) {
  Frame({T(0, TouchPhase::Began, kOnLeft)});
  EXPECT_TRUE(clicks->got.empty()) << "nothing happens while the finger is down";
  // IsPressed is read between the two frames, because the release clears it again.
  EXPECT_TRUE(pointers.IsPressed(*left));
  Frame({T(0, TouchPhase::Ended, kOnLeft)});
  EXPECT_EQ(clicks->got, std::vector<int>{1});
  EXPECT_FALSE(pointers.IsPressed(*left));
}

// The arrange step is a plain function pointer, so its lambdas cannot capture and get the fixture
// as an argument. The clicked list is the complete expected record, and an empty one means no
// click at all.
struct Case {
  const char* name;
  void (*arrange)(PointerDispatcherTest& t);
  Vec2 down, up;
  std::vector<int> clicked;
};
// The blocked cases repeat the tap of the plain one, so the arrangement alone accounts for the
// missing click.
const Case kCases[] = {
    {"plain tap", [](PointerDispatcherTest&) {}, kOnRight, kOnRight, {2}},
    {"not interactable",
     [](PointerDispatcherTest& t) { t.right->interactable = false; },
     kOnRight,
     kOnRight,
     {}},
    {"button disabled",
     [](PointerDispatcherTest& t) { t.right->SetEnabled(false); },
     kOnRight,
     kOnRight,
     {}},
    {"behind a shown panel",
     [](PointerDispatcherTest& t) { t.panel->SetActive(true); },
     kOnRight,
     kOnRight,
     {}},
    {"dragged off before lifting", [](PointerDispatcherTest&) {}, kOnRight, kNowhere, {}},
    {"dragged onto another button", [](PointerDispatcherTest&) {}, kOnLeft, kOnRight, {}},
    {"down on empty space, up on a button", [](PointerDispatcherTest&) {}, kNowhere, kOnRight, {}},
};

// GoogleTest finds this by argument type and prints the name in failures instead of the raw bytes
// of the struct.
void PrintTo(const Case& c, std::ostream* os) {
  *os << c.name;
}

class Taps : public PointerDispatcherTest, public testing::WithParamInterface<Case> {};

TEST_P(Taps, ClickOnlyWhatTheFingerWentDownAndCameUpOn) {
  // The arrangement has to be in place before the finger goes down, as the press already picks the
  // target.
  GetParam().arrange(*this);
  Tap(GetParam().down, GetParam().up);
  EXPECT_EQ(clicks->got, GetParam().clicked);
}

// GoogleTest accepts only letters, digits and underscores in these names, so the comma and the
// spaces are replaced. The cast matters because isalnum is undefined for negative char values.
INSTANTIATE_TEST_SUITE_P(Each, Taps, testing::ValuesIn(kCases), [](const auto& info) {
  std::string n = info.param.name;
  for (char& c : n)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return n;
});

TEST_F(PointerDispatcherTest, TwoFingersHoldAndClickTwoButtonsAtOnce) {
  // Finger ids 0 and 3 sit at list positions 0 and 1, so mixing up id and position would show
  // here.
  Frame({T(0, TouchPhase::Began, kOnLeft), T(3, TouchPhase::Began, kOnRight)});
  EXPECT_TRUE(pointers.IsPressed(*left));
  EXPECT_TRUE(pointers.IsPressed(*right));
  Frame({T(3, TouchPhase::Ended, kOnRight)});
  EXPECT_EQ(clicks->got, std::vector<int>{2});
  EXPECT_TRUE(pointers.IsPressed(*left)) << "the other finger still holds its button";
  Frame({T(0, TouchPhase::Ended, kOnLeft)});
  EXPECT_EQ(clicks->got, (std::vector<int>{2, 1}));
}

TEST_F(PointerDispatcherTest, ACanceledTouchClicksNothing) {
  Frame({T(0, TouchPhase::Began, kOnLeft)});
  // The position is still over the button, where an Ended touch would have clicked.
  Frame({T(0, TouchPhase::Canceled, kOnLeft)});
  EXPECT_TRUE(clicks->got.empty());
}

TEST_F(PointerDispatcherTest, ASliderFollowsTheFingerThatGrabbedItEvenPastItsEnds) {
  // The slider spans x 100..1100, so x 600 gives (600 - 100) / 1000 = 0.5. Below, 350 gives 0.25,
  // and 2000 would give 1.9 but is held at 1.
  Frame({T(0, TouchPhase::Began, {600, 625})});
  EXPECT_NEAR(slider->value, 0.5f, 1e-3);
  Frame({T(0, TouchPhase::Moved, {350, 300})});
  EXPECT_NEAR(slider->value, 0.25f, 1e-3) << "off the slider, it still follows the finger";
  Frame({T(0, TouchPhase::Moved, {2000, 300})});
  EXPECT_FLOAT_EQ(slider->value, 1.0f);
  Frame({T(0, TouchPhase::Ended, {2000, 300})});
  // A new finger goes down after the first has lifted. Were the slider still grabbed, x 640 would
  // pull it to 0.54.
  Frame({T(1, TouchPhase::Began, kNowhere)});
  EXPECT_FLOAT_EQ(slider->value, 1.0f) << "a touch elsewhere leaves it alone";
}

TEST_F(PointerDispatcherTest, TheMousePointerHoversOnlyInteractableButtons) {
  h.engine.input().mousePosition = kOnLeft;
  pointers.Dispatch(h.engine);
  EXPECT_EQ(pointers.hovered(), left);
  left->interactable = false;
  // The mouse has not moved: a second Dispatch is enough to drop a button that stopped being
  // interactable.
  pointers.Dispatch(h.engine);
  EXPECT_EQ(pointers.hovered(), nullptr);
}

}  // namespace

// SDL's events become the engine's touches, keys, mouse and tilt.
#include <gtest/gtest.h>

#include "platform/ui/Canvas.h"
#include "platform/ui/HitTest.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRect.h"
#include "platform/window/InputTranslator.h"
#include "platform/window/VirtualPad.h"
#include "support/Recorder.h"

using engine::Key;
using engine::TouchPhase;

namespace {

// A 1280 x 720 drawable in a window of 640 x 360 units (a HiDPI screen).
class InputTranslatorTest : public testing::Test {
 protected:
  engine::InputState in;
  window::InputTranslator t;

  // The last argument is the number of drawable pixels per window unit; mouse positions are scaled
  // by it.
  void SetUp() override { t.SetScreen(1280, 720, 2.0f); }
  void Send(SDL_Event ev) { t.Handle(ev, in); }
  // Positions are in window units from the top left. SDL_Event is a union whose motion and button
  // members are laid out differently, so the type decides which one is filled in.
  static SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event ev{};
    ev.type = type;
    if (type == SDL_MOUSEMOTION) {
      ev.motion.x = x;
      ev.motion.y = y;
    } else {
      ev.button.x = x;
      ev.button.y = y;
      ev.button.button = button;
    }
    return ev;
  }
  // SDL gives finger positions as fractions of the window, 0 to 1 from the top left, so the 2.0
  // scale plays no part in them.
  static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event ev{};
    ev.type = type;
    ev.tfinger.fingerId = id;
    ev.tfinger.x = x;
    ev.tfinger.y = y;
    return ev;
  }
  // Only the scancode is filled in, so these tests depend on the key's place on the keyboard and
  // not on the character it types.
  static SDL_Event KeyEvent(Uint32 type, SDL_Scancode code, bool repeat = false) {
    SDL_Event ev{};
    ev.type = type;
    ev.key.keysym.scancode = code;
    ev.key.repeat = repeat;
    return ev;
  }
  // The frame's boundary: the game reads the state, then it moves on.
  void NextFrame() {
    // When this returns the next frame has already begun, so a release held back from the last one
    // can be read at once, before any new event is sent.
    t.EndEvents(in, 1.0 / 60);
    in.EndFrame();
    t.BeginEvents(in);
  }
};

TEST_F(InputTranslatorTest, TheMouseIsTouchZeroInDrawablePixelsFromTheBottomLeft) {
  t.BeginEvents(in);
  Send(Mouse(SDL_MOUSEBUTTONDOWN, 100, 60));
  ASSERT_EQ(in.touches.size(), 1u);
  EXPECT_EQ(in.touches[0].fingerId, window::InputTranslator::kMouseFinger);
  EXPECT_EQ(in.touches[0].phase, TouchPhase::Began);
  // 100 units are 200 pixels across; 60 units down are 120 pixels, turned over to 600 from the
  // bottom.
  EXPECT_EQ(in.touches[0].position, engine::Vec2(200, 720 - 120));
  EXPECT_TRUE(in.mouseDown);
  NextFrame();
  Send(Mouse(SDL_MOUSEMOTION, 110, 50));
  EXPECT_EQ(in.touches[0].phase, TouchPhase::Moved);
  // Ten units right and ten up. The window's y fell from 60 to 50, which is +20 pixels once y
  // points upwards.
  EXPECT_EQ(in.touches[0].deltaPosition, engine::Vec2(20, 20));
  NextFrame();
  Send(Mouse(SDL_MOUSEBUTTONUP, 110, 50));
  EXPECT_EQ(in.touches[0].phase, TouchPhase::Ended);
  EXPECT_FALSE(in.mouseDown);
  // An ended touch stays readable for the frame it ended in and is dropped at the boundary.
  NextFrame();
  EXPECT_TRUE(in.touches.empty());
}

// A touch has one phase per frame. If the release were applied at once it would overwrite Began
// and the game would never see the press, so it waits for the next frame.
TEST_F(InputTranslatorTest, AClickWithinOneFrameBeginsInThatFrameAndEndsInTheNext) {
  t.BeginEvents(in);
  Send(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10));
  Send(Mouse(SDL_MOUSEBUTTONUP, 12, 10));
  ASSERT_EQ(in.touches.size(), 1u);
  EXPECT_EQ(in.touches[0].phase, TouchPhase::Began);
  NextFrame();
  ASSERT_EQ(in.touches.size(), 1u);
  EXPECT_EQ(in.touches[0].phase, TouchPhase::Ended);
  // The end carries the release point, not the press point: 12 * 2 = 24 across and 720 - 10 * 2 =
  // 700 up.
  EXPECT_EQ(in.touches[0].position, engine::Vec2(24, 700));
}

// Let go of one control and pressed on another between two frames, as a mouse does going from
// the wheel to a pedal: the new press is not lost behind the old one's end.
TEST_F(InputTranslatorTest, AMouseLetGoAndPressedAgainInOneFrameKeepsTheNewPress) {
  struct Case {
    const char* name;
    bool pressedInTheSameFrame;  // the first press began in this very frame
    bool letGoAgain;             // and the second is let go before the next frame too
  };
  const Case cases[] = {{"HeldThenPressedAgain", false, false},
                        {"ClickedThenPressedAgain", true, false},
                        {"HeldThenClickedAgain", false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    in = engine::InputState{};
    // The translator carries held-back mouse events from frame to frame, so each case starts with
    // a new one and sets its screen again.
    t = window::InputTranslator{};
    t.SetScreen(1280, 720, 2.0f);
    t.BeginEvents(in);
    Send(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10));
    // With this frame in between, the first press has already been seen and its end can show at
    // once. Without it that end has to wait as well, and the second press comes a frame later.
    if (!c.pressedInTheSameFrame) NextFrame();
    Send(Mouse(SDL_MOUSEBUTTONUP, 10, 10));
    Send(Mouse(SDL_MOUSEBUTTONDOWN, 300, 200));
    if (c.letGoAgain) Send(Mouse(SDL_MOUSEBUTTONUP, 300, 200));
    // Frames go by until the second press shows; the first one ends on the way.
    bool began = false;
    // Three frames are enough for the longest case: the first press ends in one and the second
    // begins in the next. The limit makes a lost press fail instead of looping for ever. The
    // position, 300 * 2 and 720 - 200 * 2, tells the second press from the first.
    for (int frame = 0; frame < 3 && !began; ++frame) {
      NextFrame();
      for (const engine::Touch& touch : in.touches)
        began = began || (touch.phase == TouchPhase::Began && touch.position == engine::Vec2(600, 320));
    }
    ASSERT_TRUE(began) << "the second press never began";
    NextFrame();
    ASSERT_EQ(in.touches.size(), 1u);
    // One frame after it began, a button still held gives a resting touch, while a release that
    // was held back shows now.
    EXPECT_EQ(in.touches[0].phase, c.letGoAgain ? TouchPhase::Ended : TouchPhase::Stationary);
    EXPECT_EQ(in.mouseDown, !c.letGoAgain);
  }
}

// SDL's finger ids can be any number, so they are mapped to small ones that stay with a finger
// until it lifts.
TEST_F(InputTranslatorTest, FingersTakeTheSmallestFreeIdsFromOneAndMoveOnTheirOwn) {
  t.BeginEvents(in);
  Send(Finger(SDL_FINGERDOWN, 501, 0.25f, 0.5f));
  Send(Finger(SDL_FINGERDOWN, 502, 0.75f, 0.25f));
  ASSERT_EQ(in.touches.size(), 2u);
  EXPECT_EQ(in.touches[0].fingerId, 1);
  EXPECT_EQ(in.touches[1].fingerId, 2);
  // 0.75 * 1280 = 960 across, and a quarter of the way down is (1 - 0.25) * 720 = 540 up.
  EXPECT_EQ(in.touches[1].position, engine::Vec2(960, 540));
  NextFrame();
  Send(Finger(SDL_FINGERUP, 501, 0.25f, 0.5f));
  Send(Finger(SDL_FINGERMOTION, 502, 0.5f, 0.25f));
  EXPECT_EQ(in.touches[0].phase, TouchPhase::Ended);
  EXPECT_EQ(in.touches[1].phase, TouchPhase::Moved);
  NextFrame();
  Send(Finger(SDL_FINGERDOWN, 503, 0.1f, 0.1f));
  ASSERT_EQ(in.touches.size(), 2u);
  // The new touch goes behind the finger still down, which has id 2, so the list is not in id
  // order and a touch must be found by its fingerId.
  EXPECT_EQ(in.touches[1].fingerId, 1) << "the lifted finger's id is free again";
}

TEST_F(InputTranslatorTest, KeysAreHeldUntilReleasedAndDownOnlyInTheFrameTheyWentDown) {
  t.BeginEvents(in);
  Send(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_SPACE));
  EXPECT_TRUE(in.keys[static_cast<int>(Key::Space)]);
  EXPECT_TRUE(in.keysDown[static_cast<int>(Key::Space)]);
  NextFrame();
  // SDL repeats the key-down event while a key is held and marks it with the repeat flag.
  Send(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_SPACE, true));
  EXPECT_FALSE(in.keysDown[static_cast<int>(Key::Space)]) << "auto-repeat is not a new press";
  EXPECT_TRUE(in.keys[static_cast<int>(Key::Space)]);
  Send(KeyEvent(SDL_KEYUP, SDL_SCANCODE_SPACE));
  EXPECT_FALSE(in.keys[static_cast<int>(Key::Space)]);
}

// MapKey goes only from scancode to key, so every scancode is tried and the keys reached are
// ticked off. k has no value until MapKey returns true and is not read before that.
TEST_F(InputTranslatorTest, EveryGameKeyHasAKeyOnTheKeyboard) {
  std::array<bool, static_cast<int>(Key::Count)> mapped{};
  for (int code = 0; code < SDL_NUM_SCANCODES; ++code) {
    Key k;
    if (window::InputTranslator::MapKey(static_cast<SDL_Scancode>(code), k))
      mapped[static_cast<int>(k)] = true;
  }
  for (int k = 0; k < static_cast<int>(Key::Count); ++k) EXPECT_TRUE(mapped[k]) << "key " << k;
}

TEST_F(InputTranslatorTest, SteeringKeysTiltTheDeviceGraduallyAndTheStickAtOnce) {
  in.keys[static_cast<int>(Key::Right)] = true;
  t.EndEvents(in, 0.1);
  const float first = in.tilt.x;
  EXPECT_GT(first, 0.0f);
  EXPECT_LT(first, window::InputTranslator::kMaxTilt);
  // Another full second with the key held: the tilt has to reach its limit and stay there, not go
  // on growing.
  for (int i = 0; i < 10; ++i) t.EndEvents(in, 0.1);
  EXPECT_FLOAT_EQ(in.tilt.x, window::InputTranslator::kMaxTilt);
  EXPECT_NEAR(glm::length(in.tilt), 1.0f, 1e-5) << "the tilt is gravity: one g";
  in.axes[static_cast<int>(engine::GamepadAxis::LeftX)] = -1.0f;
  // No time passes in this call, so a gradual change could not have moved the tilt at all. The
  // Right key is still held too, so the stick also has to win over it.
  t.EndEvents(in, 0.0);
  EXPECT_FLOAT_EQ(in.tilt.x, -window::InputTranslator::kMaxTilt);
  // The size given to SetScreen reaches the game's state through EndEvents, the only call this
  // test has made on it.
  EXPECT_EQ(in.screenWidth, 1280);
  EXPECT_EQ(in.screenHeight, 720);
}

TEST_F(InputTranslatorTest, AMouseTouchOverAWidgetIsOverAControl) {
  testing_support::EngineHarness h;
  engine::GameObject* canvas = h.engine.CreateObject("Canvas");
  canvas->AddComponent<ui::Canvas>();
  engine::GameObject* pad = h.engine.CreateObject("Pad", &canvas->transform());
  pad->AddComponent<ui::UiRect>()->Pin({0, 0}, {0, 0}, {200, 200});  // the bottom left corner
  pad->AddComponent<ui::Image>();
  engine::InputState& input = h.engine.input();
  t.EndEvents(input, 0.0);
  t.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 50, 330), input);  // 100 pixels up from the bottom
  EXPECT_TRUE(ui::IsPointerOverControl(h.engine, window::InputTranslator::kMouseFinger));
  // The same touch slides to pixel (600, 520), outside the 200-pixel pad. The answer follows where
  // the touch is now, not where it was pressed.
  t.Handle(Mouse(SDL_MOUSEMOTION, 300, 100), input);
  EXPECT_FALSE(ui::IsPointerOverControl(h.engine, window::InputTranslator::kMouseFinger));
}

}  // namespace

namespace {

// Goes the whole way round, from key to name to scancode and back, so a key bound to the wrong
// scancode fails here even if every key is bound to something.
TEST(InputTranslatorKeys, EveryKeyTheGameReadsIsReachedBySdlsNameForIt) {
  for (int i = 0; i < static_cast<int>(Key::Count); ++i) {
    const auto k = static_cast<Key>(i);
    SCOPED_TRACE(engine::KeyName(k));
    const SDL_Scancode code = SDL_GetScancodeFromName(engine::KeyName(k));
    ASSERT_NE(code, SDL_SCANCODE_UNKNOWN);
    // Count is no real key, so a result left unwritten cannot equal k.
    Key mapped = Key::Count;
    ASSERT_TRUE(window::InputTranslator::MapKey(code, mapped));
    EXPECT_EQ(mapped, k);
  }
}

// Two virtual pads made through SDL's own game controller API.
class InputTranslatorPads : public testing::Test {
 protected:
  engine::InputState in;
  window::InputTranslator t;
  window::VirtualPad first, second;
  // Each pad's events are taken separately, so the test decides which pad is heard first.
  void Feed(window::VirtualPad& pad) {
    for (const SDL_Event& e : pad.TakeEvents()) t.Handle(e, in);
  }
};

TEST_F(InputTranslatorPads, TheFirstPadPluggedInDrivesAndTheNextTakesOverWhenItGoes) {
  first.Plug();
  Feed(first);
  EXPECT_TRUE(in.gamepadConnected);
  EXPECT_TRUE(in.gamepadPlugged);
  EXPECT_TRUE(in.gamepadCanRumble);
  second.Plug();
  Feed(second);
  second.SetButton("a", true);
  Feed(second);
  EXPECT_FALSE(in.buttons[static_cast<int>(engine::GamepadButton::A)]) << "the second pad drove";
  first.SetButton("a", true);
  first.SetButton("a", false);
  // Press and release arrive in one batch. The held state is already false again, so only
  // buttonsDown can tell the game about the tap.
  Feed(first);
  EXPECT_TRUE(in.buttonsDown[static_cast<int>(engine::GamepadButton::A)]) << "a tap is a press";
  EXPECT_FALSE(in.buttons[static_cast<int>(engine::GamepadButton::A)]);
  EXPECT_EQ(in.lastDevice, engine::Device::Gamepad);
  in.EndFrame();
  first.Unplug();
  Feed(first);
  EXPECT_TRUE(in.gamepadUnplugged);
  EXPECT_TRUE(in.gamepadConnected) << "the second pad is still there";
  // The second pad was ignored while the first was there; its trigger getting through shows that
  // it has taken over.
  second.SetAxis("righttrigger", 1.0f);
  Feed(second);
  EXPECT_FLOAT_EQ(in.axes[static_cast<int>(engine::GamepadAxis::TriggerRight)], 1.0f);
  in.rumbleStrength = 0.5f;
  in.rumbleSeconds = 0.2f;
  // The game asks for rumble through fields of the input state, and PlayRumble passes the request
  // to the pad now driving.
  t.PlayRumble(in);
  EXPECT_EQ(second.rumbles(), 1);
  // SDL takes rumble strength as a 16-bit integer, so 0.5 does not come back exactly.
  EXPECT_NEAR(second.lastRumble(), 0.5f, 0.01f);
}

}  // namespace

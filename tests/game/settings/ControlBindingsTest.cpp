// The player's controls: saved by name under their own keys, read back checked,
// swapped when a control bound elsewhere is taken, and reset.
#include <gtest/gtest.h>

#include <string>

#include "game/settings/ControlBindings.h"
#include "platform/engine/Engine.h"

namespace game::settings {
namespace {

using engine::Action;
using engine::Bindings;
using engine::GamepadButton;
using engine::Key;
using engine::PadButton;
using engine::PadControl;

// The bindings in use are shared by the whole process and outlive the engine, so they are set to
// the defaults on the way in and again on the way out; without that, one test's keys would leak
// into the next. The engine is a member, so it already exists when the constructor's ResetBindings
// writes to its prefs.
struct ControlsRun {
  engine::Engine e;
  ControlsRun() { ResetBindings(); }
  ~ControlsRun() { Bindings::Current() = Bindings(); }
  // Matches a complete log line, not a part of one.
  bool Logged(const std::string& line) {
    for (const std::string& l : e.log().lines())
      if (l == line) return true;
    return false;
  }
};

TEST(ControlBindings, ABindingIsSavedByNameAndReadBackOnTheNextStart) {
  ControlsRun r;
  Bind({Action::Accelerate, Slot::Key}, Key::I);
  Bind({Action::Reverse, Slot::Pad}, PadButton(GamepadButton::LeftShoulder));
  EXPECT_EQ(r.e.prefs().GetString("Settings.Key.Accelerate", ""), "I");
  // Stands for a restart: the bindings in memory go back to the defaults while the prefs keep the
  // saved names, so the checks below pass only if LoadBindings reads them.
  Bindings::Current() = Bindings();
  LoadBindings();
  EXPECT_EQ(Bindings::Current()[Action::Accelerate].key, Key::I);
  EXPECT_EQ(Bindings::Current()[Action::Reverse].pad, PadButton(GamepadButton::LeftShoulder));
  EXPECT_EQ(Shown(Action::Accelerate, Slot::Key), "I");
  EXPECT_EQ(Shown(Action::Reverse, Slot::Pad), "LB");
  // A pressed action takes a pad button only: a trigger saved for it reads as the default.
  r.e.prefs().SetString("Settings.Pad.Reverse", "lefttrigger");
  LoadBindings();
  EXPECT_EQ(Bindings::Current()[Action::Reverse].pad, PadButton(GamepadButton::X));
}

TEST(ControlBindings, AControlBoundElsewhereIsSwappedWithTheOneItReplaces) {
  ControlsRun r;
  // Up accelerates; Down goes to accelerate, so the brake takes Up.
  const Place place{Action::Accelerate, Slot::Key};
  // HolderOf has to be asked before Bind, because the swap moves Down away from the brake. It is
  // given the place about to be bound and names the other place that has the key.
  const std::optional<Place> holder = HolderOf(Key::Down, place);
  ASSERT_TRUE(holder);
  EXPECT_EQ(holder->action, Action::Brake);
  Bind(place, Key::Down);
  EXPECT_EQ(Bindings::Current()[Action::Accelerate].key, Key::Down);
  EXPECT_EQ(Bindings::Current()[Action::Brake].key, Key::Up);
  // The swap saves the displaced action too, not just the one that was bound.
  EXPECT_EQ(r.e.prefs().GetString("Settings.Key.Brake", ""), "Up");
  // A key taken from a second-key place swaps there.
  Bind({Action::HandBrake, Slot::Key}, Key::W);
  // W was Accelerate's second key, so the hand brake's old key, Space, lands in altKey and the
  // main key is not touched.
  EXPECT_EQ(Bindings::Current()[Action::Accelerate].altKey, Key::Space);
  ResetBindings();
  EXPECT_EQ(Bindings::Current()[Action::Accelerate].key, Key::Up);
  // A reset also writes the defaults to the prefs; otherwise the swapped "Up" would come back on
  // the next load.
  EXPECT_EQ(r.e.prefs().GetString("Settings.Key.Brake", ""), "Down");
}

TEST(ControlBindings, ASavedNameThatMeansNothingFallsBackToTheDefaultAndIsLogged) {
  struct Case {
    const char* key;
    const char* saved;
    const char* log;
  };
  // Each log text spells out the default that is used instead, so changing a default binding means
  // changing its row here.
  const Case cases[] = {
      {"Settings.Key.Brake", "Hyper", "Settings.Key.Brake = \"Hyper\" names no key; the default Down is used"},
      {"Settings.AltKey.Pause", "", "Settings.AltKey.Pause = \"\" names no key; the default P is used"},
      {"Settings.Pad.Camera", "paddle9", "Settings.Pad.Camera = \"paddle9\" names no pad control; the default rightshoulder is used"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    ControlsRun r;
    r.e.prefs().SetString(c.key, c.saved);
    LoadBindings();
    EXPECT_TRUE(r.Logged(c.log));
  }
  ControlsRun r;
  // Unlike an unknown name, "none" is a valid saved value: it leaves the place without a key, held
  // as Key::Count and shown as "-", and the default is not brought back.
  r.e.prefs().SetString("Settings.AltKey.Accelerate", "none");
  LoadBindings();
  EXPECT_EQ(Bindings::Current()[Action::Accelerate].altKey, Key::Count);
  EXPECT_EQ(Shown(Action::Accelerate, Slot::AltKey), "-");
}

TEST(Bindings, ActionsReadTheirKeysAndPadControlsWithTheirPresses) {
  engine::InputState in;
  const Bindings b;
  in.keys[static_cast<int>(Key::W)] = true;
  EXPECT_TRUE(b.KeyHeld(in, Action::Accelerate));
  // Only the held state was set, and holding a key does not count as pressing it in this frame.
  EXPECT_FALSE(b.KeyPressed(in, Action::Accelerate));
  EXPECT_EQ(b.PadAmount(in, Action::Accelerate), 0.0f) << "no pad";
  in.gamepadConnected = true;
  in.axes[static_cast<int>(engine::GamepadAxis::TriggerRight)] = 0.7f;
  in.axes[static_cast<int>(engine::GamepadAxis::LeftX)] = -0.8f;
  EXPECT_FLOAT_EQ(b.PadAmount(in, Action::Accelerate), 0.7f);
  // One stick axis serves both steering actions, each reading its own half: at -0.8 SteerLeft gets
  // 0.8, and SteerRight gets 0 instead of a negative amount.
  EXPECT_FLOAT_EQ(b.PadAmount(in, Action::SteerLeft), 0.8f);
  EXPECT_FLOAT_EQ(b.PadAmount(in, Action::SteerRight), 0.0f);
  std::array<float, Bindings::kAxes> before{};
  // The trigger went from 0 to 0.7 and the stick from 0 to -0.8, so both are past half way; the
  // trigger is the one reported.
  EXPECT_EQ(Bindings::PadPushed(in, before), PadControl::RightTrigger) << "past half way";
  // With the previous axes equal to the current ones nothing crosses half way, so a caller must
  // keep each frame's axes or a held control would count as pushed again.
  before = in.axes;
  EXPECT_EQ(Bindings::PadPushed(in, before), std::nullopt) << "still held";
  EXPECT_FALSE(Bindings::IsAnalog(Action::Pause));
  in.buttonsDown[static_cast<int>(GamepadButton::Start)] = true;
  EXPECT_TRUE(b.Pressed(in, Action::Pause));
  in.lastDevice = engine::Device::Gamepad;
  // Prompt names the pad button or the key for the same action, depending on the device used last.
  EXPECT_EQ(b.Prompt(in, Action::Recover), "BACK");
  in.lastDevice = engine::Device::Keyboard;
  EXPECT_EQ(b.Prompt(in, Action::Recover), "Backspace");
}

}  // namespace
}  // namespace game::settings

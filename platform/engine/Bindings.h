#pragma once
// The player's controls: the two keys and the pad control that ask for each
// action. The game's settings fill them in; everything that reads the player's
// input for an action asks them, so a remap holds everywhere at once.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Input.h"

namespace engine {

enum class Action {
  Accelerate,
  Brake,
  SteerLeft,
  SteerRight,
  HandBrake,
  Reverse,
  Headlights,
  Camera,
  Pause,
  Recover,
  Count
};
// "Accelerate", "SteerLeft": the name in saved keys.
const char* ActionName(Action a);
// "ACCELERATE", "STEER LEFT": the name on the screen.
const char* ActionLabel(Action a);

// One of the pad's controls: a button (in GamepadButton order), or one way of
// a trigger or of the left stick.
enum class PadControl {
  LeftTrigger = static_cast<int>(GamepadButton::Count),
  RightTrigger,
  StickLeft,
  StickRight,
  StickUp,
  StickDown,
  None,
  Count
};
constexpr PadControl PadButton(GamepadButton b) { return static_cast<PadControl>(b); }
// "a", "righttrigger", "leftx-": SDL's game-controller names, a stick's way signed.
const char* PadControlName(PadControl p);
// "A", "RT", "STICK LEFT": as a prompt shows it.
const char* PadControlLabel(PadControl p);
std::optional<PadControl> PadControlNamed(std::string_view name);
// A key by its display name (KeyName), any case.
std::optional<Key> KeyNamed(std::string_view name);

struct Binding {
  Key key = Key::Count;  // Key::Count: no key
  Key altKey = Key::Count;
  PadControl pad = PadControl::None;
};

class Bindings {
 public:
  static constexpr int kActions = static_cast<int>(Action::Count);
  static constexpr float kPushed = 0.5f;  // a trigger or the stick past this presses
  static constexpr int kAxes = static_cast<int>(GamepadAxis::Count);
  static constexpr int kButtons = static_cast<int>(GamepadButton::Count);

  Bindings();  // the defaults
  static Bindings& Current();

  Binding& operator[](Action a) { return of_[static_cast<int>(a)]; }
  const Binding& operator[](Action a) const { return of_[static_cast<int>(a)]; }

  bool KeyHeld(const InputState& in, Action a) const;
  bool KeyPressed(const InputState& in, Action a) const;  // this frame
  // How far the action's pad control is pushed, 0..1 (a button 0 or 1); 0 with no pad.
  float PadAmount(const InputState& in, Action a) const;
  // Pressed this frame. The actions that are pressed rather than held take
  // a button only (IsAnalog).
  bool PadPressed(const InputState& in, Action a) const;
  bool Pressed(const InputState& in, Action a) const {
    return KeyPressed(in, a) || PadPressed(in, a);
  }
  // The pad control pushed this frame, if any (the first, in PadControl order):
  // a button pressed, or a trigger or a stick way that was short of kPushed in
  // axesBefore and is past it now.
  static std::optional<PadControl> PadPushed(const InputState& in,
                                             const std::array<float, kAxes>& axesBefore);
  // Whether the action is read by how far it is pushed (the pedals, the
  // steering), so that a trigger or a stick way can drive it.
  static bool IsAnalog(Action a);
  static bool IsButton(PadControl p) { return static_cast<int>(p) < kButtons; }
  // What a prompt names for the action: the pad control while the pad was the
  // last device used, else the first key.
  std::string Prompt(const InputState& in, Action a) const;

 private:
  std::array<Binding, kActions> of_;
};

}  // namespace engine

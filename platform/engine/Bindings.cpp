/*
 * Maps the game's actions to keys and gamepad controls and answers queries about them from an
 * InputState. Constant tables give the names, labels and defaults by enum value, and a PadControl
 * number stands for a button below kButtons and for a direction of an axis from there on. WayOf
 * and Amount turn such a direction into a value of 0 or more, which PadAmount and PadPushed share.
 * The remaining code turns names into controls and picks the label to show for an action.
 */
#include "platform/engine/Bindings.h"

#include <algorithm>
#include <cctype>
#include <iterator>

namespace engine {
namespace {

constexpr int kButtons = Bindings::kButtons;

struct ActionNames {
  const char* saved;
  const char* shown;
};
constexpr ActionNames kActionNames[] = {
    {"Accelerate", "ACCELERATE"}, {"Brake", "BRAKE"},         {"SteerLeft", "STEER LEFT"},
    {"SteerRight", "STEER RIGHT"}, {"HandBrake", "HAND BRAKE"}, {"Reverse", "REVERSE"},
    {"Headlights", "HEADLIGHTS"},  {"Camera", "CAMERA"},        {"Pause", "PAUSE"},
    {"Recover", "RECOVER"},
};
// Checks the count only. Rows are looked up by an action's number, so their order has to follow
// Action; two swapped rows would still compile.
static_assert(std::size(kActionNames) == static_cast<std::size_t>(Action::Count));

// The triggers' and the stick's ways after the buttons, in PadControl order:
// the axis, and the sign of the way.
struct AxisWay {
  const char* name;
  const char* label;
  GamepadAxis axis;
  // Amount multiplies the axis by this, so the pushed direction comes out positive.
  float sign;
};
constexpr AxisWay kAxisWays[] = {
    {"lefttrigger", "LT", GamepadAxis::TriggerLeft, 1},
    {"righttrigger", "RT", GamepadAxis::TriggerRight, 1},
    {"leftx-", "STICK LEFT", GamepadAxis::LeftX, -1},
    {"leftx+", "STICK RIGHT", GamepadAxis::LeftX, 1},
    {"lefty-", "STICK UP", GamepadAxis::LeftY, 1},  // the game's y is up
    {"lefty+", "STICK DOWN", GamepadAxis::LeftY, -1},
};
// Ties the table to the enum: the directions must fill exactly the numbers from kButtons up to
// None, or WayOf would pair a control with the wrong row.
static_assert(std::size(kAxisWays) ==
              static_cast<std::size_t>(PadControl::None) - static_cast<std::size_t>(kButtons));
constexpr const char* kButtonLabels[] = {"A",        "B",         "X",         "Y",   "LB",
                                         "RB",       "START",     "BACK",      "D-PAD UP",
                                         "D-PAD DOWN", "D-PAD LEFT", "D-PAD RIGHT", "L3",
                                         "R3",       "GUIDE"};
static_assert(std::size(kButtonLabels) == static_cast<std::size_t>(kButtons));

// The controls a new player finds, in Action order.
constexpr Binding kDefaults[] = {
    {Key::Up, Key::W, PadControl::RightTrigger},
    {Key::Down, Key::S, PadControl::LeftTrigger},
    {Key::Left, Key::A, PadControl::StickLeft},
    {Key::Right, Key::D, PadControl::StickRight},
    {Key::Space, Key::Count, PadButton(GamepadButton::A)},
    {Key::R, Key::Count, PadButton(GamepadButton::X)},
    {Key::L, Key::Count, PadButton(GamepadButton::Y)},
    {Key::C, Key::Count, PadButton(GamepadButton::RightShoulder)},
    {Key::Escape, Key::P, PadButton(GamepadButton::Start)},
    {Key::Backspace, Key::Count, PadButton(GamepadButton::Back)},
};
// The constructor copies these by position, so a new Action needs its row at the same place here
// as in the enum.
static_assert(std::size(kDefaults) == static_cast<std::size_t>(Action::Count));

// Gives nullptr for a button, whose index comes out negative, and for None, which lies just past
// the table.
const AxisWay* WayOf(PadControl p) {
  const int i = static_cast<int>(p) - kButtons;
  return i >= 0 && i < static_cast<int>(std::size(kAxisWays)) ? &kAxisWays[i] : nullptr;
}

float Amount(const std::array<float, static_cast<int>(GamepadAxis::Count)>& axes,
             const AxisWay& w) {
  // With the stick at x = -0.6, STICK LEFT gives 0.6 and STICK RIGHT gives 0, because the opposite
  // direction is cut off rather than negative.
  return std::max(0.0f, axes[static_cast<int>(w.axis)] * w.sign);
}

// Key::Count marks an empty key slot in a Binding.
bool IsKey(Key k) {
  return k != Key::Count;
}

bool SameText(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // std::tolower is undefined for a negative value, which a plain char can hold, hence
           // the casts.
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

const char* ActionName(Action a) {
  const auto i = static_cast<std::size_t>(a);
  // The bound also covers Action::Count, which gets "?" instead of a read past the table.
  return i < std::size(kActionNames) ? kActionNames[i].saved : "?";
}

const char* ActionLabel(Action a) {
  const auto i = static_cast<std::size_t>(a);
  return i < std::size(kActionNames) ? kActionNames[i].shown : "?";
}

const char* PadControlName(PadControl p) {
  if (static_cast<int>(p) < kButtons) return GamepadButtonName(static_cast<GamepadButton>(p));
  const AxisWay* w = WayOf(p);
  return w ? w->name : "none";
}

const char* PadControlLabel(PadControl p) {
  const int i = static_cast<int>(p);
  // The label table covers buttons only; higher numbers go on to WayOf.
  if (i >= 0 && i < kButtons) return kButtonLabels[i];
  const AxisWay* w = WayOf(p);
  return w ? w->label : "NONE";
}

std::optional<PadControl> PadControlNamed(std::string_view name) {
  for (int i = 0; i < static_cast<int>(PadControl::Count); ++i) {
    const auto p = static_cast<PadControl>(i);
    // Compares with what PadControlName gives, so a name from there finds its control again, in
    // upper or lower case. The lowest number wins if two names match.
    if (SameText(name, PadControlName(p))) return p;
  }
  return std::nullopt;
}

std::optional<Key> KeyNamed(std::string_view name) {
  for (int i = 0; i < static_cast<int>(Key::Count); ++i) {
    if (SameText(name, KeyName(static_cast<Key>(i)))) return static_cast<Key>(i);
  }
  return std::nullopt;
}

Bindings::Bindings() {
  std::copy(std::begin(kDefaults), std::end(kDefaults), of_.begin());
}

// One object for the whole program, made on the first call. The reference is mutable, so a change
// made through it reaches all later readers.
Bindings& Bindings::Current() {
  static Bindings bindings;
  return bindings;
}

bool Bindings::KeyHeld(const InputState& in, Action a) const {
  const Binding& b = (*this)[a];
  // IsKey comes first so that Key::Count is not used as an index.
  return (IsKey(b.key) && in.keys[static_cast<int>(b.key)]) ||
         (IsKey(b.altKey) && in.keys[static_cast<int>(b.altKey)]);
}

bool Bindings::KeyPressed(const InputState& in, Action a) const {
  const Binding& b = (*this)[a];
  // Either key counts by itself: pressing the second while the first is held is a new press.
  return (IsKey(b.key) && in.keysDown[static_cast<int>(b.key)]) ||
         (IsKey(b.altKey) && in.keysDown[static_cast<int>(b.altKey)]);
}

float Bindings::PadAmount(const InputState& in, Action a) const {
  if (!in.gamepadConnected) return 0.0f;
  const PadControl p = (*this)[a].pad;
  // A button is all or nothing, while a trigger or stick gives its amount; an unbound pad slot
  // ends in the 0 below.
  if (static_cast<int>(p) < kButtons) return in.buttons[static_cast<int>(p)] ? 1.0f : 0.0f;
  const AxisWay* w = WayOf(p);
  return w ? Amount(in.axes, *w) : 0.0f;
}

bool Bindings::PadPressed(const InputState& in, Action a) const {
  if (!in.gamepadConnected) return false;
  const PadControl p = (*this)[a].pad;
  // Only buttons have a pressed event here, so an action bound to a trigger or a stick direction
  // gives false however far it is pushed. PadAmount is the query that reads those.
  return IsButton(p) && in.buttonsDown[static_cast<int>(p)];
}

bool Bindings::IsAnalog(Action a) {
  return a == Action::Accelerate || a == Action::Brake || a == Action::SteerLeft ||
         a == Action::SteerRight;
}

// Finds the control the player has just pushed. Buttons go before axes and lower numbers before
// higher, so two pushed at once give one answer.
std::optional<PadControl> Bindings::PadPushed(const InputState& in,
                                              const std::array<float, kAxes>& axesBefore) {
  if (!in.gamepadConnected) return std::nullopt;
  for (int i = 0; i < kButtons; ++i)
    if (in.buttonsDown[i]) return static_cast<PadControl>(i);
  for (std::size_t i = 0; i < std::size(kAxisWays); ++i) {
    const AxisWay& w = kAxisWays[i];
    // Needs a crossing of kPushed since axesBefore, so a trigger already held down is not reported
    // again. The result reverses WayOf: with 15 buttons, row 2 becomes control 17, STICK LEFT.
    if (Amount(in.axes, w) >= kPushed && Amount(axesBefore, w) < kPushed)
      return static_cast<PadControl>(kButtons + static_cast<int>(i));
  }
  return std::nullopt;
}

std::string Bindings::Prompt(const InputState& in, Action a) const {
  const Binding& b = (*this)[a];
  // A connected pad is not enough: the keyboard's name is shown until the pad is the device last
  // used.
  if (in.gamepadConnected && in.lastDevice == Device::Gamepad && b.pad != PadControl::None)
    return PadControlLabel(b.pad);
  if (b.key != Key::Count) return KeyName(b.key);
  if (b.altKey != Key::Count) return KeyName(b.altKey);
  // Reached when both key slots are empty, so the pad's label is shown even with no pad connected,
  // and "NONE" when nothing is bound.
  return PadControlLabel(b.pad);
}

}  // namespace engine

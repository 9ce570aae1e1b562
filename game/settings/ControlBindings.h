#pragma once
// The player's controls as saved: for each action its key, its second key and
// its pad control, under "Settings.Key.ACTION", "Settings.AltKey.ACTION" and
// "Settings.Pad.ACTION", by name ("Up", "righttrigger", "none"). A saved name
// that means nothing falls back to the default, and the log says so.
#include <optional>
#include <string>
#include <variant>

#include "platform/engine/Bindings.h"

namespace game::settings {

// The three places an action can be bound.
enum class Slot { Key, AltKey, Pad, Count };
inline constexpr int kSlots = static_cast<int>(Slot::Count);

std::string SavedKeyOf(engine::Action a, Slot s);

// A key or a pad control, whichever the slot holds.
using Control = std::variant<engine::Key, engine::PadControl>;

// Reads the saved controls into engine::Bindings::Current().
void LoadBindings();
// The binding in that place now, and what the screen shows for it ("UP", "RT", "-").
Control BoundIn(engine::Action a, Slot s);
std::string Shown(engine::Action a, Slot s);

struct Place {
  engine::Action action;
  Slot slot;
};
// Another place that holds the control (the swap question), if any.
std::optional<Place> HolderOf(const Control& c, Place except);
// Binds the control in the place, saved at once; whatever held it before gets
// the place's old control (a swap).
void Bind(Place p, const Control& c);
// Every control back to its default, saved.
void ResetBindings();

}  // namespace game::settings

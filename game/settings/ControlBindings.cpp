/*
 * Keeps two copies of the controls in step: the live table in Bindings::Current(), and Prefs,
 * where each place is stored by name under its own key. LoadBindings fills the table from Prefs at
 * once; after that, Bind and ResetBindings change the table first and then save from it. An
 * unbound place is Key::Count in a key slot and PadControl::None in the pad slot, and both are
 * saved as "none".
 */
#include "game/settings/ControlBindings.h"

#include <cctype>

#include "game/settings/Settings.h"
#include "platform/engine/Log.h"
#include "platform/engine/Prefs.h"

namespace game::settings {
namespace {

using engine::Action;
using engine::Bindings;
using engine::Key;
using engine::PadControl;

// Indexed by Slot, so the order must follow that enum.
constexpr const char* kSlotPrefixes[] = {"Settings.Key.", "Settings.AltKey.", "Settings.Pad."};
constexpr const char* kNone = "none";

std::string SavedName(const Control& c) {
  if (const Key* k = std::get_if<Key>(&c)) return *k == Key::Count ? kNone : engine::KeyName(*k);
  const PadControl p = std::get<PadControl>(c);
  return p == PadControl::None ? kNone : engine::PadControlName(p);
}

Control Read(const engine::Binding& b, Slot s) {
  switch (s) {
    case Slot::Key:
      return b.key;
    case Slot::AltKey:
      return b.altKey;
    default:
      return b.pad;
  }
}

// The control must be of the slot's kind: std::get throws std::bad_variant_access for a key
// written to the pad slot, or a pad control to a key slot.
void Write(engine::Binding& b, Slot s, const Control& c) {
  if (s == Slot::Pad) {
    b.pad = std::get<PadControl>(c);
  } else {
    (s == Slot::Key ? b.key : b.altKey) = std::get<Key>(c);
  }
}

// The saved control of the place, or its default (logged) when the name means nothing.
Control Loaded(Action a, Slot s, const Control& fallback) {
  const std::string key = SavedKeyOf(a, s);
  if (!engine::Prefs::HasKey(key)) return fallback;
  const std::string name = engine::Prefs::GetString(key);
  // A saved "none" is a choice of its own and keeps the place unbound, whereas a missing key gives
  // the default.
  if (name == kNone) return s == Slot::Pad ? Control(PadControl::None) : Control(Key::Count);
  if (s == Slot::Pad) {
    // An action pressed rather than held takes a button only.
    auto p = engine::PadControlNamed(name);
    if (p && (Bindings::IsAnalog(a) || Bindings::IsButton(*p))) return *p;
  } else if (auto k = engine::KeyNamed(name)) {
    return *k;
  }
  engine::Log::Warning(key + " = \"" + name + "\" names no " +
                       (s == Slot::Pad ? "pad control" : "key") + "; the default " +
                       SavedName(fallback) + " is used");
  return fallback;
}

// Saves what the live table holds, so the Write must come before it.
void Save(Place p) {
  engine::Prefs::SetString(SavedKeyOf(p.action, p.slot),
                           SavedName(Read(Bindings::Current()[p.action], p.slot)));
}

std::string Upper(std::string s) {
  // toupper is undefined for negative values other than EOF, hence the cast to unsigned char
  // first.
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

std::string SavedKeyOf(Action a, Slot s) {
  return std::string(kSlotPrefixes[static_cast<int>(s)]) + engine::ActionName(a);
}

// Sets every place, whatever the table held before. Prefs is only read here, so a name that means
// nothing stays saved and is logged again on the next load.
void LoadBindings() {
  const Bindings defaults;
  Bindings& now = Bindings::Current();
  for (int i = 0; i < Bindings::kActions; ++i) {
    const auto a = static_cast<Action>(i);
    for (int s = 0; s < kSlots; ++s) {
      const auto slot = static_cast<Slot>(s);
      Write(now[a], slot, Loaded(a, slot, Read(defaults[a], slot)));
    }
  }
}

Control BoundIn(Action a, Slot s) {
  return Read(Bindings::Current()[a], s);
}

std::string Shown(Action a, Slot s) {
  const Control c = BoundIn(a, s);
  if (const Key* k = std::get_if<Key>(&c)) return *k == Key::Count ? "-" : Upper(engine::KeyName(*k));
  const PadControl p = std::get<PadControl>(c);
  return p == PadControl::None ? "-" : engine::PadControlLabel(p);
}

std::optional<Place> HolderOf(const Control& c, Place except) {
  // Several places may be unbound at once, so "unbound" has no holder and clearing a place never
  // starts a swap.
  if (c == Control(Key::Count) || c == Control(PadControl::None)) return std::nullopt;
  for (int i = 0; i < Bindings::kActions; ++i) {
    for (int s = 0; s < kSlots; ++s) {
      const Place p{static_cast<Action>(i), static_cast<Slot>(s)};
      if (p.action == except.action && p.slot == except.slot) continue;
      // Variants compare equal only when they hold the same alternative, so a key never matches a
      // pad control.
      if (BoundIn(p.action, p.slot) == c) return p;
    }
  }
  return std::nullopt;
}

void Bind(Place p, const Control& c) {
  Bindings& now = Bindings::Current();
  // Copied before anything is written, as the holder receives it. With A in this place and B in
  // another, binding B here leaves A in the other.
  const Control old = BoundIn(p.action, p.slot);
  if (std::optional<Place> holder = HolderOf(c, p)) {
    // Only a control of the same kind can go over: a key to a key's place.
    const bool fits = (holder->slot == Slot::Pad) == (p.slot == Slot::Pad);
    Write(now[holder->action], holder->slot, fits ? old : c);
    Save(*holder);
  }
  Write(now[p.action], p.slot, c);
  Save(p);
}

// The defaults are saved by name and the keys are not removed, so later loads read them like any
// saved control.
void ResetBindings() {
  const Bindings defaults;
  Bindings::Current() = defaults;
  for (int i = 0; i < Bindings::kActions; ++i)
    for (int s = 0; s < kSlots; ++s) Save({static_cast<Action>(i), static_cast<Slot>(s)});
}

}  // namespace game::settings

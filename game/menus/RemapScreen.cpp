/*
 * Rebinds controls through a small state held in two optionals. Listen sets the awaited place,
 * Update watches the input for a fitting press and passes it to Offer, which either binds it at
 * once or stores it until ConfirmSwap or CancelSwap. Every way out goes through StopListening,
 * which clears both optionals and releases the navigator.
 */
#include "game/menus/RemapScreen.h"

#include <cctype>
#include <stdexcept>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/ui/Navigator.h"

namespace game {
namespace {

using engine::Key;
using settings::Place;
using settings::Slot;

// Splits a cell number into action and slot: with three slots, place 7 gives action 2, slot 1.
// Numbers outside the table throw.
Place PlaceOf(int place) {
  const int actions = engine::Bindings::kActions;
  if (place < 0 || place >= actions * settings::kSlots)
    throw std::out_of_range("RemapScreen: no control place has the number " +
                            std::to_string(place));
  return {static_cast<engine::Action>(place / settings::kSlots),
          static_cast<Slot>(place % settings::kSlots)};
}

std::string Named(const settings::Control& c) {
  if (const Key* k = std::get_if<Key>(&c)) {
    std::string name = engine::KeyName(*k);
    // toupper is undefined for negative char values, hence the cast to unsigned char first.
    for (char& ch : name) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return name;
  }
  return engine::PadControlLabel(std::get<engine::PadControl>(c));
}

}  // namespace

void RemapScreen::Open() {
  panel->SetActive(true);
  StopListening();
  Refresh();
}

void RemapScreen::Close() {
  // Without this, Update would go on swallowing keys behind the hidden table.
  StopListening();
  panel->SetActive(false);
}

void RemapScreen::Listen(int place) {
  const Place p = PlaceOf(place);
  listening_ = p;
  offered_.reset();
  if (waitText) {
    waitText->text = std::string("PRESS THE NEW ") + (p.slot == Slot::Pad ? "PAD BUTTON" : "KEY") +
                     " FOR " + engine::ActionLabel(p.action) + "\n(Escape cancels)";
  }
  if (waitPanel) waitPanel->SetActive(true);
}

void RemapScreen::StopListening() {
  // The menus' keys come back at once, whether the table stays open or not.
  if (ui::Navigator* nav = gameObject().engine().FindObjectOfType<ui::Navigator>())
    nav->held = false;
  listening_.reset();
  offered_.reset();
  if (waitPanel) waitPanel->SetActive(false);
  if (swapPanel) swapPanel->SetActive(false);
}

void RemapScreen::Offer(const settings::Control& c) {
  // A copy, because StopListening empties listening_. Callers must make sure a place is awaited.
  const Place p = *listening_;
  const std::optional<Place> holder = settings::HolderOf(c, p);
  if (!holder) {
    settings::Bind(p, c);
    StopListening();
    Refresh();
    return;
  }
  // Bound elsewhere: asked first.
  offered_ = c;
  if (waitPanel) waitPanel->SetActive(false);
  if (swapText) {
    swapText->text = Named(c) + " IS BOUND TO " + engine::ActionLabel(holder->action) +
                     ".\nSWAP IT WITH " + engine::ActionLabel(p.action) + "?";
  }
  if (swapPanel) swapPanel->SetActive(true);
}

void RemapScreen::ConfirmSwap() {
  if (listening_ && offered_) settings::Bind(*listening_, *offered_);
  StopListening();
  Refresh();
}

void RemapScreen::CancelSwap() {
  StopListening();
}

void RemapScreen::ResetDefaults() {
  settings::ResetBindings();
  StopListening();
  Refresh();
}

void RemapScreen::Consume() {
  engine::InputState& in = gameObject().engine().input();
  in.keysDown.fill(false);
  in.buttonsDown.fill(false);
}

void RemapScreen::Refresh() {
  for (std::size_t i = 0; i < cells.size(); ++i) {
    // Unset cells are skipped, but a list longer than the table throws in PlaceOf.
    if (!cells[i]) continue;
    const Place p = PlaceOf(static_cast<int>(i));
    cells[i]->text = settings::Shown(p.action, p.slot);
  }
}

void RemapScreen::Update() {
  const engine::InputState& in = gameObject().engine().input();
  const std::array<float, engine::Bindings::kAxes> before = axesBefore_;
  // Stored even when nothing is awaited, so the first waiting frame compares with the frame just
  // before it.
  axesBefore_ = in.axes;
  // The menus' keys wait while a control is awaited, and for the frame it comes in.
  ui::Navigator* nav = gameObject().engine().FindObjectOfType<ui::Navigator>();
  if (nav) nav->held = listening_ && !offered_;
  if (!listening_ || offered_) return;
  // Tested before the slot, so Escape also cancels a wait for a pad control.
  if (in.keysDown[static_cast<int>(Key::Escape)]) {
    StopListening();
    Consume();
    return;
  }
  if (listening_->slot == Slot::Pad) {
    std::optional<engine::PadControl> p = engine::Bindings::PadPushed(in, before);
    if (p && !engine::Bindings::IsAnalog(listening_->action) && !engine::Bindings::IsButton(*p))
      p.reset();
    // Must follow PadPushed, since it clears the button presses in the same input state. A refused
    // control leaves the wait running.
    Consume();
    if (p) Offer(*p);
    return;
  }
  // If several keys go down in one frame, the lowest key number wins.
  for (int k = 0; k < static_cast<int>(Key::Count); ++k) {
    if (!in.keysDown[k]) continue;
    Consume();
    Offer(static_cast<Key>(k));
    return;
  }
  Consume();
}

}  // namespace game

#pragma once
#include <array>
#include <optional>
#include <vector>

#include "game/settings/ControlBindings.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Text.h"

namespace game {

// The controls' remap table: a row per action with its key, its second key and
// its pad control. A press on one of them waits for the new key (or pad
// control); Escape cancels. A control bound elsewhere asks before it swaps the
// two. RESET puts back the defaults. While it waits it takes every key and pad
// press of the frame, before the menus' keys read them, and holds the menus'
// navigator. The actions that are pressed rather than held take a pad button
// only; the pedals and the steering take a trigger or a stick way too.
class RemapScreen : public engine::Component {
  ENGINE_COMPONENT(RemapScreen)
  ENGINE_ORDER(-50)
 public:
  engine::Ref<engine::GameObject> panel;      // the table
  engine::Ref<engine::GameObject> waitPanel;  // "Press the new key for ..."
  engine::Ref<ui::Text> waitText;
  engine::Ref<engine::GameObject> swapPanel;  // "... is bound to ...: swap them?"
  engine::Ref<ui::Text> swapText;
  std::vector<engine::Ref<ui::Text>> cells;  // action by action, slot by slot
  ENGINE_FIELDS(panel, waitPanel, waitText, swapPanel, swapText, cells)

  void Open();
  void Close();
  // Waits for the control of place action * 3 + slot.
  void Listen(int place);
  void ConfirmSwap();
  void CancelSwap();
  void ResetDefaults();
  ENGINE_HANDLERS(Open, Close, Listen, ConfirmSwap, CancelSwap, ResetDefaults)

  bool listening() const { return listening_.has_value(); }
  void Update() override;

 private:
  void Refresh();
  void Offer(const settings::Control& c);
  void Consume();
  void StopListening();

  std::optional<settings::Place> listening_;
  std::optional<settings::Control> offered_;  // waiting on the swap question
  std::array<float, engine::Bindings::kAxes> axesBefore_{};  // the pad's axes a frame ago
};

}  // namespace game

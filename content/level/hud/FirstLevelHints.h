#pragma once
// Short hints for a new player, each at the moment it matters: how to drive and steer once the
// drive starts, to follow the arrow, to keep the cargo on board at speed, to drive into the fuel
// bay when one is near, and the recover button when it appears. One shows at a time, in a card
// the player can dismiss; a hint is done once dismissed or once the player has done what it
// says, and a done hint is saved under a key of its own and never shown again. The scripted
// driver can switch them all off, so that a script runs as it would without them.
#include <string>

#include "content/level/hud/RouteGuide.h"
#include "platform/ui/Text.h"

namespace content::level::hud {

class FirstLevelHints : public engine::Component {
  ENGINE_COMPONENT(FirstLevelHints)
 public:
  using ObjectRef = engine::Ref<engine::GameObject>;
  enum Hint { kDrive, kArrow, kCargo, kFuelBay, kRecover, kHints };
  // The saved key of each hint, 1 once done; no rule of the game reads or writes them.
  static constexpr const char* kKeys[kHints] = {"HintDrive", "HintArrow", "HintCargo",
                                                "HintFuelBay", "HintRecover"};

  engine::Ref<RouteGuide> guide;
  ObjectRef controls;    // the driving controls: the drive has started while they show
  ObjectRef refuelled;   // the refuelled panel: the fuel bay has been used
  ObjectRef recoverButton;  // the HUD's recover button, when the HUD has one
  ObjectRef card;
  engine::Ref<ui::Text> words;
  int showing = -1;  // the hint on show, or -1
  ENGINE_FIELDS(guide, controls, refuelled, recoverButton, card, words, showing)

  void Dismiss();
  ENGINE_HANDLERS(Dismiss)

  void Update() override;

  // Whether hints show at all; on unless the scripted driver says otherwise. It holds for the
  // whole process, across runs.
  static void SetEnabled(bool on);
  static bool Enabled();

 private:
  // Whether the hint's moment has come, and whether, once on show, it still applies.
  bool Moment(int hint) const;
  bool Holds(int hint) const;
  bool Driving() const;
  bool Done(int hint) const;
  void Finish(int hint);
  void Release();
  float Speed() const;
  double shownFor_ = 0;
  bool recoverSeen_ = false;
  int OpenStations() const;
  int stationsAtHint_ = 0;
};

}  // namespace content::level::hud

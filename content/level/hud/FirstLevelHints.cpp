#include "content/level/hud/FirstLevelHints.h"

#include <cmath>

#include "game/settings/Settings.h"
#include "platform/engine/Prefs.h"
#include "platform/vehicle/VehicleController.h"

namespace content::level::hud {
namespace {

bool gEnabled = true;

struct Row {
  const char* words;
  double showFor;  // seconds on screen after which it counts as read; 0: until done
};
constexpr Row kRows[FirstLevelHints::kHints] = {
    {"Hold GAS (or Up) to drive; steer with the controls on the left (or Left and Right)", 0},
    {"Follow the green arrow: it points the way to the next goal", 8},
    {"Take bends gently: cargo that falls off fails the delivery", 7},
    {"Drive into the red FUEL box on the road to fill the tank", 0},
    {"Stuck? Tap RECOVER (or press Backspace) to get back on the road", 0},
};
constexpr float kDriving = 12.0f;  // km/h: the player has found the pedal
constexpr float kBrisk = 25.0f;    // km/h: fast enough for the cargo to matter

}  // namespace

void FirstLevelHints::SetEnabled(bool on) {
  gEnabled = on;
}

bool FirstLevelHints::Enabled() {
  return gEnabled;
}

float FirstLevelHints::Speed() const {
  engine::GameObject* truck = guide ? guide->ActiveTruck() : nullptr;
  auto* c = truck ? truck->GetComponent<vehicle::VehicleController>() : nullptr;
  return c ? std::abs(c->speed) : 0.0f;
}

bool FirstLevelHints::Moment(int hint) const {
  switch (hint) {
    case kDrive:
      return Driving();
    case kArrow:
      return Driving() && guide && guide->panel && guide->panel->activeInHierarchy() &&
             engine::Prefs::GetInt(kKeys[kDrive]) == 1;
    case kCargo:
      return Driving() && Speed() >= kBrisk && engine::Prefs::GetInt(kKeys[kArrow]) == 1;
    default:
      return Holds(hint);
  }
}

bool FirstLevelHints::Holds(int hint) const {
  switch (hint) {
    case kFuelBay:
      return guide && guide->bayNotice && guide->bayNotice->activeInHierarchy();
    case kRecover:
      return recoverButton && recoverButton->activeInHierarchy();
    default:
      return Driving();
  }
}

bool FirstLevelHints::Driving() const {
  return controls && controls->activeInHierarchy();
}

bool FirstLevelHints::Done(int hint) const {
  if (kRows[hint].showFor > 0 && shownFor_ >= kRows[hint].showFor) return true;
  switch (hint) {
    case kDrive:
      return Speed() >= kDriving;
    case kFuelBay:
      // The refuelled panel shows, or a station has been used since the hint came (a quick
      // tap may have closed the panel already).
      return (refuelled && refuelled->activeInHierarchy()) || OpenStations() < stationsAtHint_;
    case kRecover:
      return recoverSeen_ && !(recoverButton && recoverButton->activeInHierarchy());
    default:
      return false;
  }
}

int FirstLevelHints::OpenStations() const {
  if (!guide) return 0;
  int open = 0;
  for (const RouteGuide::Goal& g : guide->goals())
    if (g.kind == RouteGuide::Kind::Station && RouteGuide::Open(g)) ++open;
  return open;
}

void FirstLevelHints::Finish(int hint) {
  engine::Prefs::SetInt(kKeys[hint], 1);
  showing = -1;
  if (card && card->activeSelf()) card->SetActive(false);
}

void FirstLevelHints::Release() {
  showing = -1;
  if (card && card->activeSelf()) card->SetActive(false);
}

void FirstLevelHints::Dismiss() {
  if (showing >= 0) Finish(showing);
}

void FirstLevelHints::Update() {
  if (!gEnabled || !game::settings::On(game::settings::Id::Hints)) {
    if (card && card->activeSelf()) card->SetActive(false);
    showing = -1;
    return;
  }
  const engine::Engine& e = gameObject().engine();
  if (showing >= 0) {
    if (e.timeScale() > 0 && card && card->activeSelf()) shownFor_ += e.unscaledDeltaTime();
    if (showing == kRecover && recoverButton && recoverButton->activeInHierarchy()) recoverSeen_ = true;
    if (Done(showing)) Finish(showing);
    // A bay driven past without a stop: the hint waits, unsaved, for the next one.
    if (showing == kFuelBay && !Holds(showing)) Release();
    // A paused game or a dialog over the drive hides the card until the drive goes on; a hint
    // whose cause has gone (the bay driven past, the recover button gone) waits for it again.
    const bool clear = e.timeScale() > 0 && Holds(showing);
    if (showing >= 0 && card && card->activeSelf() != clear) card->SetActive(clear);
    return;
  }
  if (e.timeScale() == 0) return;
  for (int h = 0; h < kHints; ++h) {
    if (engine::Prefs::GetInt(kKeys[h]) == 1 || !Moment(h)) continue;
    showing = h;
    shownFor_ = 0;
    recoverSeen_ = h == kRecover;
    stationsAtHint_ = OpenStations();
    if (words) words->text = kRows[h].words;
    if (card) card->SetActive(true);
    return;
  }
}

}  // namespace content::level::hud

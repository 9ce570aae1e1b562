/*
 * Lets the buttons change the saved settings by number and rewrites the rows' texts whenever the
 * settings revision differs from the one last shown, so a change made elsewhere also reaches an
 * open screen on its next Update. The screen keeps no setting values of its own, just that
 * revision and the running frame count.
 */
#include "game/menus/SettingsScreen.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "game/settings/Settings.h"
#include "platform/engine/Engine.h"
#include "platform/vehicle/DriveInput.h"

namespace game {
namespace {

constexpr render::Color kTabShown{1.00f, 0.62f, 0.11f};  // the section on show
constexpr render::Color kTabOther{0.17f, 0.52f, 0.88f};
constexpr double kFpsWindow = 0.5;  // seconds the frame rate is averaged over

settings::Id IdOf(int id) {
  if (id < 0 || id >= static_cast<int>(settings::Id::Count))
    throw std::out_of_range("SettingsScreen: no setting has the number " + std::to_string(id));
  return static_cast<settings::Id>(id);
}

}  // namespace

void SettingsScreen::Open() {
  panel->SetActive(true);
  // The revision counts up from 0, so -1 matches none and the next Update rewrites the rows.
  shownRevision_ = -1;
}

void SettingsScreen::Close() {
  panel->SetActive(false);
}

void SettingsScreen::ShowSection(int section) {
  for (std::size_t i = 0; i < sections.size(); ++i)
    if (sections[i]) sections[i]->SetActive(static_cast<int>(i) == section);
  for (std::size_t i = 0; i < tabs.size(); ++i)
    if (tabs[i]) tabs[i]->color = static_cast<int>(i) == section ? kTabShown : kTabOther;
}

void SettingsScreen::Step(int id, int direction) {
  const settings::Id which = IdOf(id);
  const int now = settings::Get(which);
  const int next = settings::Stepped(which, now, direction);
  // Quality goes through ApplyPreset because Set would store the level alone and leave the
  // settings it governs as they were.
  if (which == settings::Id::Quality) {
    settings::ApplyPreset(next);
  } else {
    settings::Set(which, next);
  }
  Refresh();
}

void SettingsScreen::Decrease(int id) {
  Step(id, -1);
}

void SettingsScreen::Increase(int id) {
  Step(id, 1);
}

void SettingsScreen::Calibrate() {
  const engine::Vec3 tilt = engine::Input::acceleration();
  // Kept as tenths in an integer: a roll of 12.34 is stored as 123. Set clamps it to the setting's
  // range.
  settings::Set(settings::Id::TiltRoll,
                static_cast<int>(std::lround(vehicle::DriveInput::Roll(tilt) * 10)));
  settings::Set(settings::Id::TiltPitch,
                static_cast<int>(std::lround(vehicle::DriveInput::Pitch(tilt) * 10)));
}

void SettingsScreen::Refresh() {
  shownRevision_ = settings::Revision();
  // A value and its id share an index, so the loop ends with the shorter list.
  for (std::size_t i = 0; i < values.size() && i < valueIds.size(); ++i) {
    if (!values[i]) continue;
    const settings::Id id = IdOf(valueIds[i]);
    values[i]->text = settings::Shown(id, settings::Get(id));
  }
}

void SettingsScreen::Update() {
  if (!panel || !panel->activeInHierarchy()) return;
  if (shownRevision_ != settings::Revision()) Refresh();
  // The frame rate as the settings change it, over real time.
  fpsTime_ += gameObject().engine().unscaledDeltaTime();
  ++fpsFrames_;
  // 30 frames over 0.5 s show as 60 FPS, and then a new window begins.
  if (fpsTime_ >= kFpsWindow && fps) {
    fps->text = std::to_string(static_cast<int>(std::lround(fpsFrames_ / fpsTime_))) + " FPS";
    fpsTime_ = 0;
    fpsFrames_ = 0;
  }
}

}  // namespace game

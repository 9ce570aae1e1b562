#pragma once
// The player's settings: one table of every value, its saved key (all begin
// with "Settings.", so no rule's key is touched), its default and the values it
// may take. A value read back that is out of range or not a number falls back to
// its default, and the log says so.
#include <span>
#include <string>
#include <string_view>

namespace game::settings {

enum class Id {
  MusicVolume,
  EffectsVolume,
  MuteInBackground,
  Quality,
  RenderScale,
  Shadows,
  Fog,
  DrawDistance,
  WeatherDensity,
  FrameCap,
  Vsync,
  Fullscreen,
  ChaseDistance,
  ChaseHeight,
  FieldOfView,
  CameraShake,
  SteerSensitivity,
  DeadZone,
  TiltRoll,
  TiltPitch,
  Rumble,
  Hints,
  Units,
  RouteMap,
  Count
};

struct Setting {
  Id id;
  std::string_view key;
  int fallback;
  int min, max;
  int step;                      // of one press of - or +
  std::span<const int> choices;  // when not empty: the only values allowed, in order
};

// The quality presets, in Settings.Quality order; "custom" once a part is changed by hand.
enum Quality { Low, Medium, High, Custom };

const Setting& Of(Id id);
std::span<const Setting> All();

// The saved value, checked; a bad one is logged and its default returned.
int Get(Id id);
bool On(Id id);
// Saves the value at once (clamped to the setting's range); the revision counts up.
void Set(Id id, int value);
// Counts every change of the run, so that what applies the settings sees one.
int Revision();
// The next or previous allowed value (- or + pressed).
int Stepped(Id id, int current, int direction);
// Sets the graphics settings that a quality preset governs to that preset's values.
void ApplyPreset(int quality);
// What the screen shows for a value ("75 %", "ON", "HIGH", "OFF" for no cap).
std::string Shown(Id id, int value);

}  // namespace game::settings

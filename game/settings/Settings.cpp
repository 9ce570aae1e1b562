/*
 * Holds the table of settings and reads and writes them in Prefs, with no cached values: Get goes
 * to Prefs on each call and checks what it finds against the setting's row. Set and ApplyPreset
 * store values and move a revision counter, which lets a caller notice a change without comparing
 * settings. Quality is tied to five graphics settings: a preset writes them all, and changing one
 * of them away from the preset turns Quality to Custom. Stepped and Shown only compute, so a
 * stepped value must still be passed to Set or ApplyPreset.
 */
#include "game/settings/Settings.h"

#include <algorithm>
#include <array>
#include <climits>
#include <stdexcept>

#include "platform/engine/Log.h"
#include "platform/engine/Prefs.h"
#include "platform/engine/RunStatic.h"

namespace game::settings {
namespace {

// Stepping moves through these in the order listed.
constexpr int kFrameCaps[] = {0, 30, 60, 120};  // 0: no cap
constexpr std::span<const int> kAny{};

// Rows must stand in the order of Id, because Of() uses the id as the index; the assertion below
// checks only their number.
constexpr Setting kTable[] = {
    {Id::MusicVolume, "Settings.MusicVolume", 100, 0, 100, 10, kAny},
    {Id::EffectsVolume, "Settings.EffectsVolume", 100, 0, 100, 10, kAny},
    {Id::MuteInBackground, "Settings.MuteInBackground", 1, 0, 1, 1, kAny},
    {Id::Quality, "Settings.Quality", High, Low, Custom, 1, kAny},
    {Id::RenderScale, "Settings.RenderScale", 100, 50, 100, 10, kAny},
    {Id::Shadows, "Settings.Shadows", 1, 0, 1, 1, kAny},
    {Id::Fog, "Settings.Fog", 1, 0, 1, 1, kAny},
    {Id::DrawDistance, "Settings.DrawDistance", 1000, 300, 1000, 100, kAny},
    {Id::WeatherDensity, "Settings.WeatherDensity", 100, 0, 100, 25, kAny},
    {Id::FrameCap, "Settings.FrameCap", 60, 0, 120, 1, kFrameCaps},
    {Id::Vsync, "Settings.Vsync", 0, 0, 1, 1, kAny},
    {Id::Fullscreen, "Settings.Fullscreen", 0, 0, 1, 1, kAny},
    {Id::ChaseDistance, "Settings.ChaseDistance", 100, 60, 160, 10, kAny},
    {Id::ChaseHeight, "Settings.ChaseHeight", 100, 60, 160, 10, kAny},
    {Id::FieldOfView, "Settings.FieldOfView", 60, 50, 90, 5, kAny},
    {Id::CameraShake, "Settings.CameraShake", 1, 0, 1, 1, kAny},
    {Id::SteerSensitivity, "Settings.SteerSensitivity", 100, 50, 150, 10, kAny},
    {Id::DeadZone, "Settings.DeadZone", 15, 0, 50, 5, kAny},
    {Id::TiltRoll, "Settings.TiltRoll", 0, -900, 900, 1, kAny},
    {Id::TiltPitch, "Settings.TiltPitch", 0, -900, 900, 1, kAny},
    {Id::Rumble, "Settings.Rumble", 1, 0, 1, 1, kAny},
    {Id::Hints, "Settings.Hints", 1, 0, 1, 1, kAny},
    {Id::Units, "Settings.Units", 0, 0, 1, 1, kAny},
    {Id::RouteMap, "Settings.RouteMap", 1, 0, 1, 1, kAny},
};
static_assert(std::size(kTable) == static_cast<std::size_t>(Id::Count));

// Each quality preset's values for the graphics settings it governs.
struct Preset {
  int renderScale, shadows, fog, drawDistance, weather;
};
// Indexed by quality, Low to High. Custom has no row, so a quality must be checked before it is
// used here.
constexpr Preset kPresets[] = {
    {50, 0, 0, 400, 25},     // low
    {75, 1, 1, 700, 60},     // medium
    {100, 1, 1, 1000, 100},  // high
};
constexpr Id kPresetParts[] = {Id::RenderScale, Id::Shadows, Id::Fog, Id::DrawDistance,
                               Id::WeatherDensity};

// Moves on every Set and every accepted ApplyPreset, even if the stored value stays the same.
engine::RunStatic<int> revision{0};

// The step is not checked: the medium preset's weather density of 60 passes, though steps of 25
// from 0 never land on it.
bool Allowed(const Setting& s, int v) {
  if (!s.choices.empty())
    return std::find(s.choices.begin(), s.choices.end(), v) != s.choices.end();
  return v >= s.min && v <= s.max;
}

// The default branch stands for WeatherDensity, so the id must be one of kPresetParts; both
// callers see to that.
int PresetValue(const Preset& p, Id part) {
  switch (part) {
    case Id::RenderScale:
      return p.renderScale;
    case Id::Shadows:
      return p.shadows;
    case Id::Fog:
      return p.fog;
    case Id::DrawDistance:
      return p.drawDistance;
    default:
      return p.weather;
  }
}

bool IsPresetPart(Id id) {
  return std::find(std::begin(kPresetParts), std::end(kPresetParts), id) != std::end(kPresetParts);
}

}  // namespace

const Setting& Of(Id id) {
  // A negative id turns into a huge unsigned number, so the single comparison below catches both
  // ends.
  const auto i = static_cast<std::size_t>(id);
  if (i >= std::size(kTable))
    throw std::out_of_range("no setting has the number " + std::to_string(i));
  return kTable[i];
}

std::span<const Setting> All() {
  return kTable;
}

int Get(Id id) {
  const Setting& s = Of(id);
  if (!engine::Prefs::HasKey(s.key)) return s.fallback;
  // A text under the key reads as either fallback: both differ only then.
  const int low = engine::Prefs::GetInt(s.key, INT_MIN);
  const int high = engine::Prefs::GetInt(s.key, INT_MAX);
  if (low != high) {
    engine::Log::Warning(std::string(s.key) + " holds no number; the default " +
                         std::to_string(s.fallback) + " is used");
    return s.fallback;
  }
  // The bad value is left in Prefs, so each later read falls back and warns again until the
  // setting is set.
  if (!Allowed(s, low)) {
    engine::Log::Warning(std::string(s.key) + " = " + std::to_string(low) +
                         " is out of range; the default " + std::to_string(s.fallback) +
                         " is used");
    return s.fallback;
  }
  return low;
}

bool On(Id id) {
  return Get(id) != 0;
}

void Set(Id id, int value) {
  const Setting& s = Of(id);
  int v = std::clamp(value, s.min, s.max);
  // Clamping alone can leave a value between choices: a frame cap of 45 is within 0 to 120 but not
  // listed, so 60 is stored. A cap of 200 is clamped to 120, which is listed.
  if (!s.choices.empty() && !Allowed(s, v)) v = s.fallback;
  engine::Prefs::SetInt(s.key, v);
  ++revision;
  // A part set by hand makes the preset a custom one.
  if (IsPresetPart(id) && Get(Id::Quality) != Custom) {
    // On High, a draw distance of 900 differs from the preset's 1000 and makes the quality Custom.
    // Going back to 1000 does not restore High, since the check is skipped once the quality is
    // Custom.
    const int q = Get(Id::Quality);
    if (q >= Low && q <= High && PresetValue(kPresets[q], id) != v)
      engine::Prefs::SetInt(Of(Id::Quality).key, Custom);
  }
}

int Stepped(Id id, int current, int direction) {
  const Setting& s = Of(id);
  if (!s.choices.empty()) {
    auto it = std::find(s.choices.begin(), s.choices.end(), current);
    // A value that is not listed counts as the first entry, so a step up from 45 gives 30.
    std::ptrdiff_t i = it == s.choices.end() ? 0 : it - s.choices.begin();
    // The ends hold and do not wrap: a step up from 120 stays at 120.
    i = std::clamp<std::ptrdiff_t>(i + direction, 0,
                                   static_cast<std::ptrdiff_t>(s.choices.size()) - 1);
    return s.choices[static_cast<std::size_t>(i)];
  }
  // Custom cannot be reached by stepping, and from Custom (3) both directions give High: 4 is
  // clamped to 2, and 2 stays.
  if (id == Id::Quality)
    return std::clamp(current + direction, static_cast<int>(Low), static_cast<int>(High));
  // Steps count from the current value, not from a grid: a weather density of 60 goes up to 85,
  // then to 100.
  return std::clamp(current + direction * s.step, s.min, s.max);
}

void ApplyPreset(int quality) {
  // Custom is ignored here, as it has no values to apply.
  if (quality < Low || quality > High) return;
  engine::Prefs::SetInt(Of(Id::Quality).key, quality);
  ++revision;
  // Written straight to Prefs, so the whole preset moves the revision once and not once for each
  // part.
  for (Id part : kPresetParts)
    engine::Prefs::SetInt(Of(part).key, PresetValue(kPresets[quality], part));
}

int Revision() {
  return revision;
}

std::string Shown(Id id, int value) {
  static constexpr const char* kQualities[] = {"LOW", "MEDIUM", "HIGH", "CUSTOM"};
  switch (id) {
    case Id::Quality:
      // The range check guards the array index; any other value shows as "?".
      return value >= Low && value <= Custom ? kQualities[value] : "?";
    case Id::Units:
      return value ? "MPH" : "KM/H";
    case Id::FrameCap:
      return value ? std::to_string(value) + " FPS" : "OFF";
    case Id::DrawDistance:
      return std::to_string(value) + " M";
    case Id::FieldOfView:
      return std::to_string(value) + "\u00b0";
    default:
      break;
  }
  const Setting& s = Of(id);
  // Switches are recognised by their range of 0 to 1. Units has that range too, so it must be
  // handled in the switch above.
  if (s.min == 0 && s.max == 1) return value ? "ON" : "OFF";
  return std::to_string(value) + " %";
}

}  // namespace game::settings

// The player's settings: saved under their own keys, read back checked (a bad
// value falls back to its default, and the log says so), the quality presets,
// and every value put to work by the applier from the first frame.
#include <gtest/gtest.h>

#include <string>

#include "game/menus/SceneManager.h"
#include "game/settings/Settings.h"
#include "game/settings/SettingsApplier.h"
#include "platform/engine/DisplayOptions.h"
#include "platform/engine/Engine.h"
#include "platform/render/RenderQuality.h"
#include "platform/vehicle/DriveInput.h"
#include "platform/vehicle/FollowCamera.h"

namespace game {
namespace {

using settings::Id;

// settings::Get and Set take no engine and work on the prefs of the running one, so a SettingsRun
// must be alive around each call to them. A new one starts with nothing saved.
struct SettingsRun {
  engine::Engine e;
  void Frame() { e.Step(1.0 / 60); }
  bool Logged(const std::string& line) {
    for (const std::string& l : e.log().lines())
      if (l == line) return true;
    return false;
  }
};

TEST(Settings, EveryKeyIsItsOwnAndEveryDefaultIsAllowed) {
  SettingsRun r;
  for (const settings::Setting& s : settings::All()) {
    SCOPED_TRACE(std::string(s.key));
    EXPECT_TRUE(s.key.starts_with("Settings."));
    EXPECT_EQ(settings::Get(s.id), s.fallback);
  }
}

// When text is true the test saves a word under key in place of a number, and value is ignored.
struct BadValue {
  Id id;
  const char* key;
  bool text;
  int value;
  int fallback;
  const char* log;
};
// The rows cover different ways to be wrong: 140 is above the top, 20 and -1 are below the bottom,
// 45 lies between two allowed frame caps, and the last is text where a number belongs.
const BadValue kBad[] = {
    {Id::MusicVolume, "Settings.MusicVolume", false, 140, 100,
     "Settings.MusicVolume = 140 is out of range; the default 100 is used"},
    {Id::FieldOfView, "Settings.FieldOfView", false, 20, 60,
     "Settings.FieldOfView = 20 is out of range; the default 60 is used"},
    {Id::FrameCap, "Settings.FrameCap", false, 45, 60,
     "Settings.FrameCap = 45 is out of range; the default 60 is used"},
    {Id::Shadows, "Settings.Shadows", false, -1, 1,
     "Settings.Shadows = -1 is out of range; the default 1 is used"},
    {Id::Units, "Settings.Units", true, 0, 0,
     "Settings.Units holds no number; the default 0 is used"},
};

TEST(Settings, AValueOutOfRangeOrNotANumberFallsBackToItsDefaultAndIsLogged) {
  for (const BadValue& c : kBad) {
    SCOPED_TRACE(c.key);
    SettingsRun r;
    if (c.text) {
      r.e.prefs().SetString(c.key, "mph");
    } else {
      r.e.prefs().SetInt(c.key, c.value);
    }
    // Get comes before the log check because reading the value is what checks it and writes the
    // line.
    EXPECT_EQ(settings::Get(c.id), c.fallback);
    EXPECT_TRUE(r.Logged(c.log));
  }
}

TEST(Settings, SetSavesAtOnceWithinRangeAndStepsKeepToTheAllowedValues) {
  SettingsRun r;
  settings::Set(Id::MusicVolume, 250);
  // 250 is brought into range before it is saved, so the prefs hold 100. The -1 would show that
  // nothing had been written.
  EXPECT_EQ(r.e.prefs().GetInt("Settings.MusicVolume", -1), 100);
  settings::Set(Id::MusicVolume, 30);
  EXPECT_EQ(settings::Get(Id::MusicVolume), 30);
  // The last argument is a direction, not an amount. Frame caps move along a list, 30 down to 0
  // and 60 up to 120, and stay put at its end; the field of view goes from 88 to 90, not 89.
  EXPECT_EQ(settings::Stepped(Id::FrameCap, 60, 1), 120);
  EXPECT_EQ(settings::Stepped(Id::FrameCap, 120, 1), 120);
  EXPECT_EQ(settings::Stepped(Id::FrameCap, 30, -1), 0);
  EXPECT_EQ(settings::Stepped(Id::FieldOfView, 88, 1), 90);
  EXPECT_EQ(settings::Shown(Id::FrameCap, 0), "OFF");
  EXPECT_EQ(settings::Shown(Id::Units, 1), "MPH");
}

TEST(Settings, APresetSetsItsPartsAndAPartChangedByHandMakesItCustom) {
  SettingsRun r;
  settings::ApplyPreset(settings::Low);
  EXPECT_EQ(settings::Get(Id::RenderScale), 50);
  EXPECT_FALSE(settings::On(Id::Shadows));
  EXPECT_EQ(settings::Get(Id::Quality), settings::Low);
  // Low had turned shadows off, so this differs from the preset, and Quality changes to Custom
  // without being set itself.
  settings::Set(Id::Shadows, 1);
  EXPECT_EQ(settings::Get(Id::Quality), settings::Custom);
  // Choosing a preset after Custom overwrites the parts again, including those changed by hand.
  settings::ApplyPreset(settings::High);
  EXPECT_EQ(settings::Get(Id::RenderScale), 100);
  EXPECT_EQ(settings::Get(Id::DrawDistance), 1000);
}

TEST(SettingsApplier, TheSavedValuesApplyFromTheFirstFrameAndAgainOnEveryChange) {
  SettingsRun r;
  // The values go straight into the prefs before the applier exists, as if an earlier run had
  // saved them. Percentages reach their users as fractions: 60 becomes 0.6 and 150 becomes 1.5.
  r.e.prefs().SetInt("Settings.RenderScale", 60);
  r.e.prefs().SetInt("Settings.Fog", 0);
  r.e.prefs().SetInt("Settings.WeatherDensity", 25);
  r.e.prefs().SetInt("Settings.FrameCap", 30);
  r.e.prefs().SetInt("Settings.ChaseDistance", 150);
  r.e.prefs().SetInt("Settings.SteerSensitivity", 80);
  r.e.prefs().SetInt("Settings.MusicVolume", 40);
  SettingsApplier::Ensure(r.e);
  r.Frame();
  // q refers to the shared quality object and is not a copy, so the fog check after the second
  // frame sees the new value through it.
  const render::RenderQuality& q = render::RenderQuality::Current();
  EXPECT_FLOAT_EQ(q.renderScale, 0.6f);
  EXPECT_FALSE(q.fog);
  EXPECT_FLOAT_EQ(q.weatherDensity, 0.25f);
  EXPECT_EQ(engine::DisplayOptions::Current().frameCap, 30);
  EXPECT_FLOAT_EQ(vehicle::FollowCamera::distanceScale, 1.5f);
  EXPECT_FLOAT_EQ(vehicle::DriveInput::steerSensitivity, 0.8f);
  EXPECT_FLOAT_EQ(SceneManager::BgMusicVal, 0.4f);

  settings::Set(Id::Fog, 1);
  settings::Set(Id::FieldOfView, 80);
  r.Frame();
  EXPECT_TRUE(q.fog);
  // Back to the defaults, for the tests that come after in this program.
  for (const settings::Setting& s : settings::All()) r.e.prefs().SetInt(s.key, s.fallback);
  // The loop above writes to the prefs directly; this Set and the frame after it make the applier
  // put the restored values to work. They are class-wide, so they would otherwise outlast this
  // engine.
  settings::Set(Id::Fog, 1);
  r.Frame();
}

}  // namespace
}  // namespace game

// The hints of a new player's first level: each comes at its moment, one at a time, goes once
// done or dismissed, is saved under its own key and never comes back; the driver's `hints off`
// leaves a script's run untouched.
#include <gtest/gtest.h>

#include "content/RouteCatalog.h"
#include "content/RouteLine.h"
#include "content/level/hud/FirstLevelHints.h"
#include "tests/levels/LevelPlay.h"

namespace levels {
namespace {

using content::level::hud::FirstLevelHints;

constexpr int kLevel = 1;

std::string Begin(const std::string& before = "") {
  return before + OpenLevel(kLevel, 1) +
         "press gamemanag.ClickGasCylinder\n"
         "press gamemanag.ClickNext\n"
         "frames 5\n";
}

std::string ExpectCard(bool shown) {
  return std::string("expect get @FirstLevelHints.card active = ") + (shown ? "true" : "false") +
         "\n";
}

std::string ExpectHint(int hint) {
  return "expect value FirstLevelHints.showing = " + std::to_string(hint) + "\n" + ExpectCard(true);
}

std::string ExpectSaved(int hint, int value) {
  return std::string("expect prefs get ") + FirstLevelHints::kKeys[hint] + " = " +
         std::to_string(value) + "\n";
}

void ExpectClean(const Played& p) {
  EXPECT_EQ(p.status, 0) << p.output;
  EXPECT_EQ(p.output.find("error:"), std::string::npos) << p.output;
}

TEST(FirstLevelHints, EachComesAtItsMomentAndGoesOnceDoneForGood) {
  const std::string script =
      Begin() + ExpectHint(FirstLevelHints::kDrive) + ExpectSaved(FirstLevelHints::kDrive, 0) +
      // Driving off does what the first hint says; the arrow's hint follows.
      "drive 1 0 0 3\n" + ExpectSaved(FirstLevelHints::kDrive, 1) +
      ExpectHint(FirstLevelHints::kArrow) +
      // Dismissed by its button.
      "press FirstLevelHints.Dismiss\n" + ExpectSaved(FirstLevelHints::kArrow, 1) +
      // At speed, the cargo's hint; it goes by itself once read.
      "drive 1 0 0 2\n" + ExpectHint(FirstLevelHints::kCargo) +
      // Pausing hides the card; resuming brings it back.
      "press PlayUI.OnPauseClick\nframes 2\n" + ExpectCard(false) +
      "press PlayUI.OnResumeClick\nframes 2\n" + ExpectHint(FirstLevelHints::kCargo) +
      "drive 0 0 1 8\n" + ExpectSaved(FirstLevelHints::kCargo, 1) +
      // On the way, the fuel bay's hint near the station, done by the refuel.
      "autopilot 400\n" + ExpectSaved(FirstLevelHints::kFuelBay, 1) +
      ExpectSaved(FirstLevelHints::kRecover, 0) +
      // The same level again: nothing done shows again.
      OpenLevel(kLevel, 1) +
      "press gamemanag.ClickGasCylinder\npress gamemanag.ClickNext\n"
      "drive 1 0 0 4\n" + ExpectCard(false);
  ExpectClean(Play(script));
}

TEST(FirstLevelHints, TheRecoverButtonsHintShowsWithTheButton) {
  const content::Route& route = *content::RouteCatalog::ForLevel(kLevel);
  const content::RouteLine line = content::RouteLine::Of(route);
  const content::RouteLine::Foot at = line.At(line.Nearest(route.start.position).along + 30);
  const engine::Vec3 side = at.point + engine::Vec3(at.tangent.z, 0, -at.tangent.x) * 25.0f;
  std::string before;
  for (int h = 0; h < FirstLevelHints::kRecover; ++h)
    before += std::string("prefs set ") + FirstLevelHints::kKeys[h] + " 1\n";
  const std::string script =
      Begin(before) + ExpectCard(false) + "teleport #Player " + std::to_string(side.x) + " " +
      std::to_string(side.y + 1.0f) + " " + std::to_string(side.z) + "\n" +
      "seconds 4.5\n"
      "expect get @TruckRecovery.RecoverButton active = true\n" +
      ExpectHint(FirstLevelHints::kRecover) + "press TruckRecovery.Recover\nframes 3\n" +
      ExpectCard(false) + ExpectSaved(FirstLevelHints::kRecover, 1);
  ExpectClean(Play(script));
}

TEST(FirstLevelHints, AScriptThatTurnsThemOffSeesNoneAndSavesNone) {
  std::string script = Begin("hints off\n") + ExpectCard(false) + "drive 1 0 0 4\n" +
                       ExpectCard(false);
  for (int h = 0; h < FirstLevelHints::kHints; ++h) script += ExpectSaved(h, 0);
  ExpectClean(Play(script));
}

}  // namespace
}  // namespace levels

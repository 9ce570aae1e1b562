// The headlights at level start follow the level's look, tunnels switch them on while the truck
// is inside, and the light button still toggles them, its icon telling which.
#include <gtest/gtest.h>

#include <sstream>

#include "LevelPlay.h"

namespace {

// The level number alone picks what is played; look only labels the case in test output, and on is
// the state expected before the button is pressed.
struct LookCase {
  int level;
  const char* look;
  bool on;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// LookCase.
void PrintTo(const LookCase& c, std::ostream* os) { *os << "Level" << c.level << "_" << c.look; }

// The line the driver prints for the matching query, without its newline; the wording must equal
// the script's command exactly.
std::string Lights(bool on) {
  return std::string("value VehicleController.headlights = ") + (on ? "true" : "false");
}
std::string Icon(bool on) {
  return std::string("get @PlayUI.lightBtn sprite = ") + (on ? "LightOn" : "LightOff");
}

struct LevelLook : ::testing::TestWithParam<LookCase> {};

// The script only queries the state, so a clean exit status proves nothing about the lights; the
// output search does.
TEST_P(LevelLook, TheHeadlightsStartAsTheLookCallsForAndTheButtonToggles) {
  const LookCase& c = GetParam();
  std::ostringstream s;
  s << levels::OpenLevel(c.level, 1)
    << "press gamemanag.ClickGasCylinder\npress gamemanag.ClickNext\nframes 2\n"
       "value VehicleController.headlights\nget @PlayUI.lightBtn sprite\n"
       "press PlayUI.onLightBtnClick\n"
       "frames 2\n"
       "value VehicleController.headlights\nget @PlayUI.lightBtn sprite\n";
  const levels::Played p = levels::Play(s.str());
  ASSERT_EQ(p.status, 0) << p.output;
  // Both pairs are matched as one unbroken block, so the query order must stay lights, then icon.
  // For level 3 that reads true, LightOn, false, LightOff.
  const std::string start = Lights(c.on) + "\n" + Icon(c.on);
  const std::string toggled = Lights(!c.on) + "\n" + Icon(!c.on);
  EXPECT_NE(p.output.find(start + "\n" + toggled), std::string::npos) << p.output;
}

INSTANTIATE_TEST_SUITE_P(
    Looks, LevelLook,
    ::testing::Values(LookCase{1, "DayWithDust", false}, LookCase{3, "Snow", true},
                      LookCase{6, "EveningRain", true}, LookCase{8, "Night", true},
                      LookCase{11, "GrassDay", false}, LookCase{21, "NightGrass", true},
                      LookCase{26, "Haze", false}, LookCase{29, "Rain", true}));

// Level 2 is a clear day with a tunnel on its road.
TEST(TunnelLights, OnInsideTheTunnelAndOffAgainOutside) {
  // Here the script's own expect lines do the checking, so the status suffices. The teleports go
  // to z = 128 inside the tunnel, then back out to z = 100, each followed by five frames before
  // the lights are read.
  std::ostringstream s;
  s << levels::OpenLevel(2, 1) << "press gamemanag.ClickGasCylinder\npress gamemanag.ClickNext\n"
    << "frames 5\n"
    << "expect value VehicleController.headlights = false\n"
       "teleport @gamemanag.Car 584 0.1 128 0\nframes 5\n"
       "expect value VehicleController.headlights = true\n"
       "expect get @PlayUI.lightBtn sprite = LightOn\n"
       "teleport @gamemanag.Car 582 0.1 100 0\nframes 5\n"
       "expect value VehicleController.headlights = false\n"
       "expect get @PlayUI.lightBtn sprite = LightOff\n";
  const levels::Played p = levels::Play(s.str());
  EXPECT_EQ(p.status, 0) << p.output;
}

}  // namespace

// A player who keeps the throttle key held as the truck rolls into a fuel bay: once refuelled,
// the truck stands at the pumps under the refuelled panel, and it drives again only after the
// panel's button brings the controls back.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "tests/levels/LevelPlay.h"

namespace levels {
namespace {

std::vector<float> Numbers(const std::string& output, const std::string& prefix, int nth) {
  std::istringstream lines(output);
  int seen = 0;
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind(prefix + " = ", 0) != 0 || seen++ != nth) continue;
    std::istringstream words(line.substr(prefix.size() + 3));
    std::vector<float> v;
    for (float x; words >> x;) v.push_back(x);
    return v;
  }
  return {};
}

TEST(RefuelHold, AThrottleKeyHeldThroughTheRefuelLeavesTheTruckAtThePumps) {
  std::ostringstream s;
  // On level 1's centre line short of its station, the throttle key held down.
  s << OpenLevel(1, 1) << "press gamemanag.ClickGasCylinder\npress gamemanag.ClickNext\n"
    << "frames 30\nteleport @gamemanag.Car 9 0.1 70 0\nframes 10\n"
       "key Up down\nseconds 8\n"
       "get @PetrolIndiactor.PetrolFilledPanel active\n"
       "get @gamemanag.Car position\nseconds 2\nget @gamemanag.Car position\n"
       // Return presses DRIVE ON, and the key still held drives again.
       "key Return tap\nframes 2\n"
       "get @PetrolIndiactor.PetrolFilledPanel active\nseconds 2\nget @gamemanag.Car position\n"
       "key Up up\n";
  const Played p = Play(s.str());
  ASSERT_EQ(p.status, 0) << p.output;
  EXPECT_NE(p.output.find("get @PetrolIndiactor.PetrolFilledPanel active = true"), std::string::npos)
      << "the truck refuelled: " << p.output;
  const std::vector<float> a = Numbers(p.output, "get @gamemanag.Car position", 0);
  const std::vector<float> b = Numbers(p.output, "get @gamemanag.Car position", 1);
  const std::vector<float> c = Numbers(p.output, "get @gamemanag.Car position", 2);
  ASSERT_EQ(a.size(), 3u) << p.output;
  ASSERT_EQ(b.size(), 3u) << p.output;
  ASSERT_EQ(c.size(), 3u) << p.output;
  EXPECT_LT(std::hypot(b[0] - a[0], b[2] - a[2]), 0.1f) << "it stood under the panel: " << p.output;
  EXPECT_NE(p.output.find("get @PetrolIndiactor.PetrolFilledPanel active = false"), std::string::npos)
      << "Return pressed DRIVE ON: " << p.output;
  EXPECT_GT(std::hypot(c[0] - b[0], c[2] - b[2]), 3.0f) << "the key drives again: " << p.output;
}

}  // namespace
}  // namespace levels

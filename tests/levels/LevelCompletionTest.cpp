// Every level can be delivered: played from its level-selection button with the truck kinds in
// turn, the cargo picked and next pressed, the autopilot to the delivery zone, and the reward.
#include <gtest/gtest.h>

#include "game/level/LevelTable.h"
#include "game/level/RewardTable.h"
#include "game/state/Keys.h"
#include "tests/levels/LevelPlay.h"

namespace levels {
namespace {

class LevelCompletion : public ::testing::TestWithParam<int> {};

TEST_P(LevelCompletion, DeliversTheLoadAndCreditsTheReward) {
  const int level = GetParam();
  const int truck = TruckFor(level);
  const int reward = *game::RewardTable::For(level);
  std::ostringstream s;
  s << OpenLevel(level, truck)
    << "expect scene = Testing\n"
       "expect prefs get Car = " << truck << "\n"
       "press gamemanag." << kFirstItem[truck - 1] << "\n"
       "press gamemanag.ClickNext\n"
       "autopilot 400\n"
       "press gamemanag.lvlCompBtn\n"
       "frames 2\n"
       "expect prefs get Score = " << reward << "\n"
       "expect prefs get " << game::keys::Numbered(game::keys::Level, level) << " = 1\n"
       "expect static gamemanag.Levelfail = 0\n"
       "expect static gamemanag.rewardedVideoStatus = 0\n";
  const Played p = Play(s.str());
  EXPECT_EQ(p.status, 0) << "level " << level << " with truck " << truck << ":\n" << p.output;
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, LevelCompletion,
                         ::testing::Range(game::LevelTable::kFirstLevel,
                                          game::LevelTable::kLastLevel + 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "Level" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace levels

// The saved-settings keys are what a device keeps between runs: their text must never drift.
#include <gtest/gtest.h>

#include <set>

#include "game/state/Keys.h"

namespace {

namespace keys = game::keys;

// The expected texts are written out as literals and not taken from the constants, so editing a
// key in Keys.h fails here. A changed text would leave the values players have saved under the old
// one unread.
TEST(Keys, EachKeyIsStoredUnderItsExactText) {
  const std::pair<std::string_view, const char*> table[] = {
      {keys::Score, "Score"},
      {keys::Level, "Level"},
      {keys::LevelTwentyUnlock, "LevelTwentyUnlock"},
      {keys::LevelTwentyTwoUnlock, "LevelTwentyTwoUnlock"},
      {keys::LevelTwentyThreeUnlock, "LevelTwentyThreeUnlock"},
      {keys::LevelTwentyFourUnlock, "LevelTwentyFourUnlock"},
      {keys::LevelTwentyFiveUnlock, "LevelTwentyFiveUnlock"},
      {keys::Car, "Car"},
      {keys::CargoColor, "CargoColor"},
      {keys::Cargo, "Cargo"},
      {keys::Dumper, "Dumper"},
      {keys::ScaniaCargo, "ScaniaCargo"},
      {keys::OilTanker, "OilTanker"},
      {keys::Sound, "Sound"},
      {keys::Steering, "Steering"},
      {keys::Accelerometer, "Accelerometer"},
      {keys::Tilt, "Tilt"},
      {keys::FirstTime, "FirstTime"},
      {keys::isads, "isads"},
      {keys::webads, "webads"},
  };
  std::set<std::string_view> seen;
  for (auto [key, text] : table) {
    EXPECT_EQ(key, text);
    // insert reports false when the text is already in the set. Two constants with the same text
    // would overwrite each other's saved value.
    EXPECT_TRUE(seen.insert(key).second) << key << " is registered twice";
  }
}

// The number follows the name with no separator and no padding, so a family name should not end in
// a digit: "Car1" with 2 and "Car" with 12 would both give "Car12". LevelMarkA adds a closing A,
// which keeps "Level10A" apart from "Level10".
TEST(Keys, NumberedFamiliesAppendTheNumber) {
  const std::pair<std::string, const char*> table[] = {
      {keys::Numbered(keys::Level, 1), "Level1"},
      {keys::Numbered(keys::Level, 30), "Level30"},
      {keys::LevelMarkA(10), "Level10A"},
      {keys::LevelMarkA(20), "Level20A"},
      {keys::Numbered(keys::Car, 3), "Car3"},
      {keys::Numbered(keys::CargoColor, 4), "CargoColor4"},
      {keys::Numbered(keys::Cargo, 3), "Cargo3"},
      {keys::Numbered(keys::Dumper, 8), "Dumper8"},
      {keys::Numbered(keys::ScaniaCargo, 8), "ScaniaCargo8"},
      {keys::Numbered(keys::OilTanker, 7), "OilTanker7"},
  };
  for (const auto& [key, text] : table) EXPECT_EQ(key, text);
}

}  // namespace

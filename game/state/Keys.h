#pragma once
// Every saved-settings key of the game, in one place. Game code spells a key
// only through these names; numbered families are built from their prefix.
#include <string>
#include <string_view>

namespace game::keys {

// Progress and coins.
inline constexpr std::string_view Score = "Score";
inline constexpr std::string_view Level = "Level";  // also the prefix of "Level1" to "Level30"
inline constexpr std::string_view LevelTwentyUnlock = "LevelTwentyUnlock";
inline constexpr std::string_view LevelTwentyTwoUnlock = "LevelTwentyTwoUnlock";
inline constexpr std::string_view LevelTwentyThreeUnlock = "LevelTwentyThreeUnlock";
inline constexpr std::string_view LevelTwentyFourUnlock = "LevelTwentyFourUnlock";
inline constexpr std::string_view LevelTwentyFiveUnlock = "LevelTwentyFiveUnlock";

// Garage choices and ownership.
inline constexpr std::string_view Car = "Car";  // also the prefix of "Car1" to "Car3"
inline constexpr std::string_view CargoColor = "CargoColor";  // also the prefix of its purchases

// Cargo families: the pick key of each, also the prefix of its ownership keys.
inline constexpr std::string_view Cargo = "Cargo";
inline constexpr std::string_view Dumper = "Dumper";
inline constexpr std::string_view ScaniaCargo = "ScaniaCargo";
inline constexpr std::string_view OilTanker = "OilTanker";

// Player settings.
inline constexpr std::string_view Sound = "Sound";
inline constexpr std::string_view Steering = "Steering";
inline constexpr std::string_view Accelerometer = "Accelerometer";
inline constexpr std::string_view Tilt = "Tilt";

// Remote configuration and ad switches.
inline constexpr std::string_view FirstTime = "FirstTime";
inline constexpr std::string_view isads = "isads";
inline constexpr std::string_view webads = "webads";
// The configuration answer last received and its entity tag: the next start's
// query sends the tag, and a 304 means that same answer again.
inline constexpr std::string_view ConfigETag = "ConfigETag";
inline constexpr std::string_view ConfigAnswer = "ConfigAnswer";

// A key of a numbered family: Numbered(Level, 7) is "Level7", Numbered(Cargo, 3) "Cargo3".
inline std::string Numbered(std::string_view prefix, int n) {
  return std::string(prefix) + std::to_string(n);
}

// The mark the level director's own unlock handler writes for levels 10 and 20 ("Level10A").
inline std::string LevelMarkA(int n) { return Numbered(Level, n) + "A"; }

}  // namespace game::keys

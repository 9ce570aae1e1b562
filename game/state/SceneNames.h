#pragma once
// The scenes of the build, by the names they are loaded under. Game code and
// the scene registry spell a scene name only through these.
#include <string_view>

namespace game::scenes {

// The start-up scene is opened by build index 0 and never loaded by name; its
// registry name only labels it.
inline constexpr std::string_view Startup = "Startup";
inline constexpr std::string_view LevelScene = "LevelScene";  // the main menu
inline constexpr std::string_view Garage = "Garage";
inline constexpr std::string_view LevelSelection = "LevelSelection";
inline constexpr std::string_view Testing = "Testing";  // the level being played
inline constexpr std::string_view Loading = "Loading";

inline constexpr int kStartupIndex = 0;
// The loading scene returns home by this index, not by name.
inline constexpr int kMainMenuIndex = 1;

}  // namespace game::scenes

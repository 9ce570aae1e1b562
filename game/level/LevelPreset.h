#pragma once
#include <optional>
#include <string_view>

#include "game/level/LevelManger.h"

namespace game {

// One look of the shared map. Each preset sets only what its row holds; an empty entry leaves that
// part of the map as it is, so a second preset of a level keeps the rest of the first.
struct LevelPreset {
  enum Id {
    Rocks,
    Snow,
    BLackSnow,
    Mud,
    Evening,
    Night,
    Grass,
    Grass2,
    Last121to23,
    LastTwoLevels,
    OffRoad,
    kCount
  };

  Id id;
  std::string_view name;  // the preset operation's name
  LevelManger::TextureSet LevelManger::*paintLayers = nullptr;
  LevelManger::MaterialRef LevelManger::*sky = nullptr;
  std::optional<float> dirLight;
  std::optional<float> dirLightCity;
  std::optional<float> ambient;
  LevelManger::MaterialRef LevelManger::*roadMaterial = nullptr;
  std::string_view weatherChild;  // empty: none
  // The road and the weather come before the sky and the lights (LastTwoLevels only).
  bool roadAndWeatherFirst = false;

  static const LevelPreset& Get(Id id);
};

}  // namespace game

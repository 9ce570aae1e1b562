#pragma once
#include <array>

#include "game/level/LevelManger.h"

namespace game {

// What each of the thirty levels switches on and where it starts; levels that share a route share
// its start, object group and revive points.
class LevelTable {
 public:
  using Preset = void (LevelManger::*)();
  using Object = LevelManger::ObjectRef LevelManger::*;
  using ObjectList = LevelManger::ObjectList LevelManger::*;

  struct Row {
    std::array<Preset, 2> presets;  // in call order; nullptr: none
    Object start;
    Object group;
    std::array<Object, 2> fuelSets;  // nullptr: none
    std::array<Object, 4> signs;     // signs and scenery; nullptr: none
    ObjectList pickPositions;        // revive points, entry i after i + 1 checkpoints
    bool unlockMarkA = false;        // the director's unlock handler writes "LevelNA"
  };

  static constexpr int kFirstLevel = 1;
  static constexpr int kLastLevel = 30;

  // The row of level, or nullptr for a level outside 1 to 30.
  static const Row* Find(int level);
};

}  // namespace game

#pragma once
#include <array>
#include <string>

namespace game {

// Picks one of five ad units: a new generator seeded from the run's millisecond tick
// count for each pick, a uniform index from 0 to 4.
class UnitPicker {
 public:
  static const std::string& PickOfFive(const std::array<const std::string*, 5>& units);
};

}  // namespace game

#include "game/ads/UnitPicker.h"

#include <chrono>
#include <random>

namespace game {

const std::string& UnitPicker::PickOfFive(const std::array<const std::string*, 5>& units) {
  const auto ticks = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now().time_since_epoch());
  std::mt19937 generator(static_cast<uint32_t>(ticks.count()));
  return *units[std::uniform_int_distribution<int>(0, 4)(generator)];
}

}  // namespace game

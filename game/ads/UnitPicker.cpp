#include "game/ads/UnitPicker.h"

#include <random>

#include "platform/engine/Time.h"

namespace game {

const std::string& UnitPicker::PickOfFive(const std::array<const std::string*, 5>& units) {
  // The run's tick count, which follows its frames, so that a replayed run picks the same units.
  std::mt19937 generator(engine::Time::tickCount());
  return *units[std::uniform_int_distribution<int>(0, 4)(generator)];
}

}  // namespace game

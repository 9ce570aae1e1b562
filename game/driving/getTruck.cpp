/*
 * Advances the saved level along a fixed table when an object tagged "Truck" enters the trigger; a
 * level without a row is left alone.
 */
#include "game/driving/getTruck.h"

#include <string_view>

#include "game/state/Keys.h"

namespace game {

namespace {
struct Advance {
  int from;
  int to;
  std::string_view mark;  // stored as "T"; nothing reads it
};
constexpr Advance kAdvances[] = {
    {20, 21, keys::LevelTwentyUnlock},      {21, 22, keys::LevelTwentyTwoUnlock},
    {22, 23, keys::LevelTwentyThreeUnlock}, {23, 24, keys::LevelTwentyFourUnlock},
    {24, 25, keys::LevelTwentyFiveUnlock},
};
}  // namespace

void getTruck::OnTriggerEnter(physics::Collider& other) {
  if (!other.gameObject().CompareTag("Truck")) return;
  // Read once before the loop, so one entry takes 20 to 21 and does not run on through the later
  // rows.
  const int level = engine::Prefs::GetInt(keys::Level);
  for (const Advance& a : kAdvances) {
    if (a.from == level) {
      engine::Prefs::SetInt(keys::Level, a.to);
      engine::Prefs::SetString(a.mark, "T");
      return;
    }
  }
}

}  // namespace game

/*
 * Gives the manager's trucks to the reward, and the first to a speed read-out that has none; an
 * empty list throws before front() is reached.
 */
#include "content/level/hud/TruckWiring.h"

#include <stdexcept>
#include <string>

namespace content::level::hud {

void TruckWiring::Awake() {
  if (manager->cars.empty()) {
    throw std::runtime_error("TruckWiring on " + gameObject().name +
                             ": gamemanag.cars is empty; the level has no trucks to hand on");
  }
  reward->Trucks = manager->cars;
  if (!speed->Truck) speed->Truck = manager->cars.front();
}

}  // namespace content::level::hud

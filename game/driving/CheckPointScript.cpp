#include "game/driving/CheckPointScript.h"

#include "game/level/LevelManger.h"

namespace game {

// No guard: driving back through the zone counts it again.
void CheckPointScript::OnTriggerEnter(physics::Collider& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  engine::Log::Info("sdsds");
  ++LevelManger::checkpointpick;
}

}  // namespace game

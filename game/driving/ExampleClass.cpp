/*
 * Each entry by an object tagged "Player" records this zone in the shared lastPoint and places an
 * unrotated template copy at its position.
 */
#include "game/driving/ExampleClass.h"

namespace game {

void ExampleClass::OnTriggerEnter(physics::Collider& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  lastPoint = engine::Ref<engine::Transform>(transform());
  engine::Log::Info("Guss GAya");
  engine::Instantiate(markerTemplate->gameObject(), transform().position(),
                      engine::Quat(1, 0, 0, 0));
}

}  // namespace game

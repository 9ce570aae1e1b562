#include "game/driving/CheckPoint.h"

#include <string>

#include "game/level/gamemanag.h"

namespace game {

void CheckPoint::Start() {
  moto = motorcycleTemplate;
}

void CheckPoint::OnTriggerEnter(physics::Collider& other) {
  engine::Log::Info("Shuru");
  // The copy made below appears inside this zone; this keeps it from being replaced in turn.
  if (lastPoint.value() == &transform()) return;
  if (!other.gameObject().CompareTag(tagToCheck)) return;
  engine::Destroy(&other.gameObject());
  engine::Log::Info("DEstroy");
  engine::Log::Info("Andar a gaya " + std::to_string(gamemanag::CarStatus));
  lastPoint = engine::Ref<engine::Transform>(transform());
  engine::Instantiate(*moto.value(), transform().position(), engine::Quat(1, 0, 0, 0));
}

}  // namespace game

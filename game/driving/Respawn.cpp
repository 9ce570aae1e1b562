#include "game/driving/Respawn.h"

namespace game {

namespace {
constexpr float kBehind = 20.0f;  // along the world z axis, back from the cargo
}  // namespace

void Respawn::Start() {
  respawn = false;
  respawn_time = kDelay;
}

// A second hit while a move is pending replaces the point but does not restart the countdown.
void Respawn::OnCollisionEnter(physics::Collision& contact) {
  if (!contact.gameObject || !contact.gameObject->CompareTag("Box")) return;
  engine::Log::Info("Laga hai");
  respawn_Point = contact.gameObject->transform().position() - engine::Vec3(0.0f, 0.0f, kBehind);
  respawn = true;
}

void Respawn::Update() {
  if (!respawn) return;
  if (respawn_time > 0) respawn_time -= static_cast<float>(engine::Time::deltaTime());
  if (respawn_time <= 0) {
    transform().SetPosition(respawn_Point);
    respawn = false;
    respawn_time = kDelay;
  }
}

}  // namespace game

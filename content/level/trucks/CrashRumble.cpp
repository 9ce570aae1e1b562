#include "content/level/trucks/CrashRumble.h"

#include <algorithm>

#include "game/settings/Settings.h"
#include "platform/engine/Input.h"
#include "platform/physics/Collision.h"

namespace content::level::trucks {
namespace {

constexpr float kCrashSpeed = 5.0f;  // m/s of closing speed that counts as a crash
constexpr float kFullAt = 15.0f;     // m/s that rumbles at full strength
constexpr float kSeconds = 0.4f;

}  // namespace

void CrashRumble::OnCollisionEnter(physics::Collision& contact) {
  const float speed = glm::length(contact.relativeVelocity);
  if (speed < kCrashSpeed || !game::settings::On(game::settings::Id::Rumble)) return;
  engine::Input::Rumble(std::clamp(speed / kFullAt, 0.3f, 1.0f), kSeconds);
}

}  // namespace content::level::trucks

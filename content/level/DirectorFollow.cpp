/*
 * Moves the director to the first active truck in the list.
 */
#include "content/level/DirectorFollow.h"

namespace content::level {

void DirectorFollow::LateUpdate() {
  for (const auto& truck : trucks) {
    if (!truck || !truck->activeSelf()) continue;
    engine::Transform& t = truck->transform();
    const engine::Vec3 position = t.position();
    const engine::Quat rotation = t.rotation();
    transform().SetPosition(position);
    transform().SetRotation(rotation);
    // Moving the parent carried the truck along, so its saved world pose is put back.
    t.SetPosition(position);
    t.SetRotation(rotation);
    return;
  }
}

}  // namespace content::level

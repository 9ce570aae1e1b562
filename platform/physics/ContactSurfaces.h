#pragma once

namespace physics {

// How touching surfaces meet, for every world: the average of the two
// colliders' frictions (of the very colliders, also inside a body made of
// several), the larger bounciness, and contacts with meshes and terrain that
// push out on the side the shape is on and do not snag on inner edges.
class ContactSurfaces {
 public:
  // Sets Bullet's process-wide contact callbacks (idempotent).
  static void Install();
};

}  // namespace physics

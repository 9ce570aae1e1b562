#include "game/driving/loadObjects.h"

namespace game {

// The copy takes the template's own position and rotation and has no parent.
void loadObjects::Start() {
  engine::Instantiate(*objects);
}

}  // namespace game

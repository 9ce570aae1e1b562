/*
 * Polls the camera action each frame and passes it to the button on the same object, doing nothing
 * while the time scale is 0.
 */
#include "game/driving/CameraKey.h"

#include "platform/engine/Bindings.h"
#include "platform/ui/Button.h"

namespace game {

void CameraKey::Update() {
  engine::Engine& e = gameObject().engine();
  if (e.timeScale() == 0 || !engine::Bindings::Current().Pressed(e.input(), engine::Action::Camera))
    return;
  if (auto* button = gameObject().GetComponent<ui::Button>()) button->Press();
}

}  // namespace game

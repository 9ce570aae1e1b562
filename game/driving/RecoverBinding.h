#pragma once
// The devices' controls that ask for the recover action, besides its HUD button: one table, so
// that a later remapping changes them in one place.
#include <array>

#include "platform/engine/Input.h"

namespace game {

struct RecoverBinding {
  std::array<engine::Key, 1> keys;
  std::array<engine::GamepadButton, 1> buttons;
};

inline constexpr RecoverBinding kRecoverBinding{{engine::Key::Backspace},
                                              {engine::GamepadButton::Back}};

}  // namespace game

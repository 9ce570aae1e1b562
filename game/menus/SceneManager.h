#pragma once
#include "platform/engine/Engine.h"

namespace game {

// The main menu.
class SceneManager : public engine::Component {
  ENGINE_COMPONENT(SceneManager)
 public:
  // Music volume 0 to 1, copied from the main menu's slider every frame the menu shows.
  static inline engine::RunStatic<float> BgMusicVal{0.0f};
  ENGINE_STATICS(BgMusicVal)
};

}  // namespace game

#pragma once
// What a window run tells an onlooker (a recorder of the session): the player's
// device events as the input translator reads them, each frame once it has run,
// and the run's end while it still stands.
#include <SDL.h>

#include <functional>

#include "platform/engine/Engine.h"

namespace window {

struct FrameHooks {
  // Each event of the player's devices, before the translator reads it.
  std::function<void(const SDL_Event&)> event;
  // After each frame, with the real time it was stepped by.
  std::function<void(engine::Engine&, double dt)> frame;
  // The run is about to end (the window closed, the game quit, a signal).
  std::function<void(engine::Engine&)> ending;
};

}  // namespace window

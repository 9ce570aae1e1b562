#pragma once
// One small hidden window on SDL's offscreen driver, shared by the tests of a
// program: no display is needed, and opening a context once keeps them quick.
#include <SDL.h>

#include <cstdlib>
#include <memory>

#include "platform/window/GameWindow.h"

namespace window_testing {

inline constexpr int kWidth = 96;
inline constexpr int kHeight = 64;

// Keeps Mesa's driver loaded to the end of the process, whatever windows come
// and go: unloaded, its few allocations of its own would show as leaks of no
// known origin.
inline void PinOpenGlDriver() {
  static const bool pinned = [] {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && SDL_GL_LoadLibrary(nullptr) == 0;
  }();
  (void)pinned;
}

inline std::unique_ptr<window::GameWindow>& SharedWindow() {
  static std::unique_ptr<window::GameWindow> w;
  return w;
}

inline window::GameWindow& OffscreenWindow() {
  std::unique_ptr<window::GameWindow>& w = SharedWindow();
  if (!w) {
    PinOpenGlDriver();
    window::WindowOptions o;
    o.width = kWidth;
    o.height = kHeight;
    o.hidden = true;
    o.mute = true;
    o.fps = 0;
    w = std::make_unique<window::GameWindow>(o);
  }
  return *w;
}

// For tests that open a window of their own (the game has one at a time).
inline void CloseOffscreenWindow() {
  SharedWindow().reset();
}

// A colour read back from a picture, 0..255 a channel.
struct Rgb {
  int r, g, b;
  int brightness() const { return r + g + b; }
};

inline Rgb PixelAt(const window::Picture& p, int x, int y) {
  return {p.Channel(x, y, 0), p.Channel(x, y, 1), p.Channel(x, y, 2)};
}

}  // namespace window_testing

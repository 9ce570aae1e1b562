#pragma once
// One small hidden window on SDL's offscreen driver, shared by the tests of a
// program: no display is needed, and opening a context once keeps them quick.
#include <cstdlib>
#include <memory>

#include "platform/window/GameWindow.h"

namespace window_testing {

inline constexpr int kWidth = 96;
inline constexpr int kHeight = 64;

inline window::GameWindow& OffscreenWindow() {
  // Kept open to the end of the process: closing it unloads Mesa's driver,
  // whose few allocations of its own would then show as leaks of unknown origin.
  static window::GameWindow* w = [] {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    window::WindowOptions o;
    o.width = kWidth;
    o.height = kHeight;
    o.hidden = true;
    o.mute = true;
    o.fps = 0;
    return new window::GameWindow(o);
  }();
  return *w;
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

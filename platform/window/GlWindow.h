#pragma once
#include <SDL.h>

#include "platform/window/WindowOptions.h"

namespace window {

// The SDL window and its OpenGL 3.3 core context (epoxy loads the functions).
// The video system lives as long as the window.
class GlWindow {
 public:
  // Throws WindowError naming what failed.
  explicit GlWindow(const WindowOptions& options);
  ~GlWindow();
  GlWindow(const GlWindow&) = delete;
  GlWindow& operator=(const GlWindow&) = delete;

  SDL_Window* sdl() const { return window_; }
  // The size in pixels that OpenGL draws (larger than the window on HiDPI).
  void DrawableSize(int& width, int& height) const;
  // Window coordinates to drawable pixels.
  float PixelScale() const;
  // Full screen on the window's display, or back to the window's own size and place.
  void ToggleFullscreen();
  void Swap();
  void MakeCurrent();
  // The SDL video driver in use ("x11", "wayland", "offscreen").
  const char* driver() const;

 private:
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  SDL_Rect windowed_{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 0, 0};  // before full screen
};

}  // namespace window

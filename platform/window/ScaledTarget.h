#pragma once
#include <epoxy/gl.h>

namespace window {

// Draws the 3D scene at a share of the window's pixels and stretches it over
// the window: the cheap way for a slow GPU to keep its frame rate. At full
// scale it draws straight into the window.
class ScaledTarget {
 public:
  ScaledTarget() = default;
  ~ScaledTarget();
  ScaledTarget(const ScaledTarget&) = delete;
  ScaledTarget& operator=(const ScaledTarget&) = delete;

  // Binds where the scene draws, and gives its size in pixels.
  void Begin(int width, int height, float scale, int& drawWidth, int& drawHeight);
  // Stretches the drawn scene over the window's framebuffer, and binds it again.
  void End();

 private:
  void Release();

  GLuint fbo_ = 0, color_ = 0, depth_ = 0;
  int width_ = 0, height_ = 0;  // of the buffers
  int windowWidth_ = 0, windowHeight_ = 0;
  bool active_ = false;
};

}  // namespace window

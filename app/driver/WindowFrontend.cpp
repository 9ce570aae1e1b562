#include "app/driver/WindowFrontend.h"

#include <thread>

namespace driver {

void WindowFrontend::RunStarting(engine::Engine& run) {
  window_.Attach(run);
  window_.SetPlayerInput(false);
}

void WindowFrontend::RunEnding(engine::Engine&) {
  window_.Detach();
}

void WindowFrontend::BeforeFrame(engine::Engine&, double dt) {
  // Keeps the window responsive (and its size known); closing it does not stop
  // the script, which ends by itself.
  window_.PollEvents();
  frameEnd_ = std::chrono::steady_clock::now() +
              std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                  std::chrono::duration<double>(dt));
}

ScreenSize WindowFrontend::Screen() {
  ScreenSize s;
  window_.DrawableSize(s.width, s.height);
  s.pixelScale = window_.gl().PixelScale();
  return s;
}

void WindowFrontend::AfterFrame(engine::Engine&) {
  window_.Present();
  if (paced_) std::this_thread::sleep_until(frameEnd_);
}

}  // namespace driver

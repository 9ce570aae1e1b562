#include "web/PageFrontend.h"

#include <emscripten.h>

#include <algorithm>

#include "platform/web/DeviceTilt.h"

namespace web {

void PageFrontend::RunStarting(engine::Engine& run) {
  window_.Attach(run);
  window_.SetPlayerInput(playerDevices_);
}

void PageFrontend::RunEnding(engine::Engine&) {
  window_.Detach();
}

void PageFrontend::BeforeFrame(engine::Engine& run, double dt) {
  window_.PollEvents();
  if (playerDevices_) webdevice::ApplyDeviceTilt(run.input());
  frameEnd_ = emscripten_get_now() + dt * 1000.0;
}

void PageFrontend::AfterFrame(engine::Engine&) {
  window_.Present();
  webdevice::FrameShown();
  const double now = emscripten_get_now();
  if (paced_) {
    emscripten_sleep(static_cast<unsigned>(std::max(0.0, frameEnd_ - now)));
  } else if (now - lastTurn_ >= kUnpacedTurn) {
    // Unpaced, the browser's turns are what costs most (each at least a timer's
    // few milliseconds): it gets one every few frames, often enough to stay live.
    emscripten_sleep(0);
    lastTurn_ = emscripten_get_now();
  }
}

driver::ScreenSize PageFrontend::Screen() {
  driver::ScreenSize s;
  window_.DrawableSize(s.width, s.height);
  s.pixelScale = window_.gl().PixelScale();
  return s;
}

}  // namespace web

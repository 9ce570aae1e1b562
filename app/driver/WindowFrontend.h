#pragma once
#include <chrono>

#include "app/driver/Frontend.h"
#include "platform/window/GameWindow.h"

namespace driver {

// A script played in the window: each frame is drawn and shown, paced to its
// own length of real time unless pacing is off, so that a person can watch.
// The script alone drives the game; the player's devices are not read.
class WindowFrontend final : public Frontend {
 public:
  WindowFrontend(window::GameWindow& window, bool paced) : window_(window), paced_(paced) {}
  void RunStarting(engine::Engine& run) override;
  void RunEnding(engine::Engine& run) override;
  void BeforeFrame(engine::Engine& run, double dt) override;
  void AfterFrame(engine::Engine& run) override;
  void Screenshot(const std::string& file) override { window_.Screenshot(file); }
  ScreenSize Screen() override;

 private:
  window::GameWindow& window_;
  bool paced_;
  std::chrono::steady_clock::time_point frameEnd_{};
};

}  // namespace driver

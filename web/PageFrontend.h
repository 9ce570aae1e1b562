#pragma once
#include "app/driver/Frontend.h"
#include "platform/window/GameWindow.h"

namespace web {

// A script played in the page, as the window plays one on the desktop: each
// frame is drawn and shown, paced to its own length unless pacing is off. After
// each frame the browser gets its turn (the script's loops are asynchronous
// underneath), so that the page shows the frame, answers fetches and keeps
// taking events. With playerDevices the page's touches and tilt reach the game
// too, for tests of those devices; otherwise the script alone drives it.
class PageFrontend final : public driver::Frontend {
 public:
  PageFrontend(window::GameWindow& window, bool paced, bool playerDevices)
      : window_(window), paced_(paced), playerDevices_(playerDevices) {}
  void RunStarting(engine::Engine& run) override;
  void RunEnding(engine::Engine& run) override;
  void BeforeFrame(engine::Engine& run, double dt) override;
  void AfterFrame(engine::Engine& run) override;
  void Screenshot(const std::string& file) override { window_.Screenshot(file); }
  driver::ScreenSize Screen() override;

 private:
  window::GameWindow& window_;
  bool paced_;
  bool playerDevices_;
  static constexpr double kUnpacedTurn = 50;  // milliseconds between the browser's turns
  double frameEnd_ = 0;  // milliseconds on the page's clock
  double lastTurn_ = 0;
};

}  // namespace web

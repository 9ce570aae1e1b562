#pragma once
#include <string>

namespace window {

// How the game's window opens and paces itself.
struct WindowOptions {
  std::string title = "Trelvane";
  int width = 1280;  // --size WxH
  int height = 720;
  bool fullscreen = false;
  // Frames per second at most (--fps N); 0 runs uncapped. There is no vsync
  // under Xvfb, so the window paces itself.
  int fps = 60;
  // --fps was given: it holds over the player's saved frame cap.
  bool fpsGiven = false;
  // Not shown on the screen (tests and benchmarks render offscreen).
  bool hidden = false;
  // --screenshot FILE --after SECONDS: write FILE after that much play and quit.
  std::string screenshot;
  double after = 0.0;
  // No audio device is opened (the game stays silent).
  bool mute = false;
};

}  // namespace window

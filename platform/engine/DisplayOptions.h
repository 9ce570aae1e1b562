#pragma once

namespace engine {

// What the player's settings ask of the window and the sound: the game sets
// them, the window backend follows them every frame. Headless runs keep them
// as plain data.
struct DisplayOptions {
  int frameCap = -1;  // frames per second at most, 0 for none; -1: the command line's
  bool vsync = false;
  bool fullscreen = false;
  bool muteInBackground = true;  // silent while the window has no focus
  float musicVolume = 1.0f;      // 0..1, of the music group
  float effectsVolume = 1.0f;    // 0..1, of every other sound

  static DisplayOptions& Current();
};

}  // namespace engine

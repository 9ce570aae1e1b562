#pragma once
// A device event of the window as the scripted driver's raw-device command that
// feeds the same event to the same translator: `key NAME down|up`,
// `mouse X Y down|up|move`, `touch ID down|move|up X Y`, `pad BUTTON down|up`,
// `pad-axis AXIS VALUE`, `pad plug|unplug`.
#include <SDL.h>

#include <map>
#include <optional>
#include <string>

namespace record {

// Text as one word of a script: plain when it holds no blank, quote, backslash
// or '#', else in quotes.
std::string ScriptWord(const std::string& text);

class EventText {
 public:
  // The screen the fingers' places are written for, in pixels (SDL gives them
  // as shares of its width and height).
  void SetScreen(int width, int height) {
    width_ = width;
    height_ = height;
  }
  // The command, or nothing for an event the game does not read (a key
  // repeat, another mouse button, a window event) or no command can make.
  std::optional<std::string> Of(const SDL_Event& e);

 private:
  std::optional<std::string> Finger(const SDL_TouchFingerEvent& e, Uint32 type);

  bool leftDown_ = false;  // the mouse moves only matter while the left button is down
  int width_ = 1280, height_ = 720;
  // SDL's finger ids (large, the device's own) as the small numbers the lines use.
  std::map<SDL_FingerID, int> fingers_;
};

}  // namespace record

#pragma once
// A device event of the window as the scripted driver's raw-device command that
// feeds the same event to the same translator: `key NAME down|up`,
// `mouse X Y down|up|move`, `pad BUTTON down|up`, `pad-axis AXIS VALUE`,
// `pad plug|unplug`.
#include <SDL.h>

#include <optional>
#include <string>

namespace record {

// Text as one word of a script: plain when it holds no blank, quote, backslash
// or '#', else in quotes.
std::string ScriptWord(const std::string& text);

class EventText {
 public:
  // The command, or nothing for an event the game does not read (a key
  // repeat, another mouse button, a window event) or no command can make.
  std::optional<std::string> Of(const SDL_Event& e);

 private:
  bool leftDown_ = false;  // the mouse moves only matter while the left button is down
};

}  // namespace record

#include "app/record/EventText.h"

#include <algorithm>
#include <cstdio>

#include "app/driver/Numbers.h"

namespace record {
namespace {

std::string Mouse(int x, int y, const char* what) {
  return "mouse " + std::to_string(x) + " " + std::to_string(y) + " " + what;
}

}  // namespace

std::string ScriptWord(const std::string& text) {
  const bool plain = !text.empty() && std::none_of(text.begin(), text.end(), [](char c) {
    return c == ' ' || c == '"' || c == '\\' || c == '#' || c == '\n' || c == '\t';
  });
  return plain ? text : driver::Quote(text);
}

std::optional<std::string> EventText::Of(const SDL_Event& e) {
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      if (e.key.repeat) return std::nullopt;
      const char* name = SDL_GetScancodeName(e.key.keysym.scancode);
      if (!name || !*name) return std::nullopt;
      return "key " + ScriptWord(name) + (e.type == SDL_KEYDOWN ? " down" : " up");
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      leftDown_ = e.type == SDL_MOUSEBUTTONDOWN;
      return Mouse(e.button.x, e.button.y, leftDown_ ? "down" : "up");
    case SDL_MOUSEMOTION:
      if (!leftDown_) return std::nullopt;
      return Mouse(e.motion.x, e.motion.y, "move");
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      const char* name =
          SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(e.cbutton.button));
      if (!name) return std::nullopt;
      return std::string("pad ") + name + (e.type == SDL_CONTROLLERBUTTONDOWN ? " down" : " up");
    }
    case SDL_CONTROLLERAXISMOTION: {
      const char* name =
          SDL_GameControllerGetStringForAxis(static_cast<SDL_GameControllerAxis>(e.caxis.axis));
      if (!name) return std::nullopt;
      char value[32];
      std::snprintf(value, sizeof value, "%.6f", std::max(e.caxis.value / 32767.0, -1.0));
      return std::string("pad-axis ") + name + " " + value;
    }
    case SDL_CONTROLLERDEVICEADDED:
      return std::string("pad plug");
    case SDL_CONTROLLERDEVICEREMOVED:
      return std::string("pad unplug");
    default:
      return std::nullopt;
  }
}

}  // namespace record

/*
 * Writes SDL input events as the script lines that stand for them. Of picks the form by event type
 * and returns nullopt for input that gets no line, such as key repeats or motion without the left
 * button held. leftDown_ and fingers_ carry over from call to call, so one object has to be given
 * the events in order, presses and releases included.
 */
#include "app/record/EventText.h"

#include <algorithm>
#include <cstdio>

#include "app/driver/Numbers.h"

namespace record {
namespace {

std::string Mouse(int x, int y, const char* what) {
  return "mouse " + std::to_string(x) + " " + std::to_string(y) + " " + what;
}

// Digits enough to read back as the same double: a finger's share of the
// screen times its pixels is exact in a double, and so is the share read back.
std::string Exact(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.17g", v);
  return buf;
}

}  // namespace

// Quotes a word that the splitter would otherwise cut, alter or lose: Left Shift needs quotes for
// its blank, and an empty word would vanish without them.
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
      // Set before the line is built, as both the down or up below and later motion events depend
      // on it.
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
      // The axis runs from -32768 to 32767, so its lowest value would give about -1.00003; max
      // holds it at -1.
      std::snprintf(value, sizeof value, "%.6f", std::max(e.caxis.value / 32767.0, -1.0));
      return std::string("pad-axis ") + name + " " + value;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return Finger(e.tfinger, e.type);
    case SDL_CONTROLLERDEVICEADDED:
      return std::string("pad plug");
    case SDL_CONTROLLERDEVICEREMOVED:
      return std::string("pad unplug");
    default:
      return std::nullopt;
  }
}

// A finger keeps its number from down to up, then frees it: with 1 and 2 down, lifting 1 lets the
// next finger be 1 again.
std::optional<std::string> EventText::Finger(const SDL_TouchFingerEvent& e, Uint32 type) {
  auto it = fingers_.find(e.fingerId);
  if (it == fingers_.end()) {
    if (type != SDL_FINGERDOWN) return std::nullopt;  // a finger the game never saw go down
    int id = 1;  // the smallest free number, as the translator numbers its fingers
    while (std::any_of(fingers_.begin(), fingers_.end(), [&](const auto& f) { return f.second == id; }))
      ++id;
    it = fingers_.emplace(e.fingerId, id).first;
  }
  // Copied out because the erase below invalidates the iterator.
  const int id = it->second;
  const char* what = type == SDL_FINGERDOWN ? "down" : type == SDL_FINGERUP ? "up" : "move";
  if (type == SDL_FINGERUP) fingers_.erase(it);
  // SDL gives a finger's place as a share of the window, so 0.25 at a width of 1280 is written as
  // 320.
  return "touch " + std::to_string(id) + " " + what + " " +
         Exact(static_cast<double>(e.x) * width_) + " " + Exact(static_cast<double>(e.y) * height_);
}

}  // namespace record

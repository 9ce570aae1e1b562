#pragma once
#include <SDL.h>

#include <string>
#include <vector>

namespace window {

// A game controller made in software through SDL's virtual joystick, so that
// scripts and tests play with a pad and need no hardware. SDL maps it as a
// standard controller, and its events come out of SDL's game controller API
// like a real pad's. Plugging starts SDL's controller system when nothing has
// (a headless run). Throws std::runtime_error when SDL cannot make it.
class VirtualPad {
 public:
  VirtualPad() = default;
  ~VirtualPad();
  VirtualPad(const VirtualPad&) = delete;
  VirtualPad& operator=(const VirtualPad&) = delete;

  void Plug();
  void Unplug();
  bool plugged() const { return joystick_ != nullptr; }
  // Its device index while plugged (for SDL_GameControllerOpen), else -1.
  int deviceIndex() const;

  // A button or an axis (-1..1; the triggers 0..1) by SDL's game-controller
  // name ("a", "start", "leftx", "righttrigger"). Throws std::invalid_argument
  // naming an unknown one; the pad must be plugged.
  void SetButton(const std::string& name, bool down);
  void SetAxis(const std::string& name, float value);

  // The pad's events since the last call, in order: SDL puts them in its own
  // queue too, where a window may read them as well.
  std::vector<SDL_Event> TakeEvents();
  // The rumbles asked of it so far, and the last one's strength (0..1).
  int rumbles() const { return rumbles_; }
  float lastRumble() const { return lastRumble_; }

 private:
  static int Watch(void* self, SDL_Event* event);
  static int Rumble(void* self, Uint16 low, Uint16 high);
  bool Ours(const SDL_Event& e) const;
  void Update();

  SDL_Joystick* joystick_ = nullptr;
  SDL_JoystickID instance_ = -1;
  bool subsystem_ = false;
  std::vector<SDL_Event> events_;
  int rumbles_ = 0;
  float lastRumble_ = 0.0f;
};

}  // namespace window

#pragma once
// The script's own keyboard, mouse and gamepad: the events a player's devices
// would send, made as SDL events and read by the same translator the window
// reads the real ones with, so that what a key or a button does in the game is
// tested the way it plays. The pad is SDL's virtual controller.
#include <SDL.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/window/InputTranslator.h"
#include "platform/window/PointerDispatcher.h"
#include "platform/window/VirtualPad.h"

namespace driver {

// The screen the events are read against: drawable pixels, and drawable
// pixels per window unit.
struct ScreenSize {
  int width = 1280, height = 720;
  float pixelScale = 1.0f;
};

class RawDevices {
 public:
  // Move: the mouse moves there, its button as it is (a drag while it is down).
  enum class Press { Down, Up, Tap, Move };

  // A new run: its input starts from nothing (a plugged pad is seen again).
  void RunStarting(engine::Engine& run);
  void RunEnding();
  // Before each frame of the run: the frame's input is complete. Does nothing
  // until the run has had a device event.
  void BeforeFrame(engine::Engine& run, const ScreenSize& screen, double dt);

  // NAME as SDL_GetKeyFromName reads it; throws CommandError for an unknown one.
  void Key(engine::Engine& run, const ScreenSize& screen, const std::string& name, Press press);
  // The left button at window pixels from the top left.
  void Mouse(engine::Engine& run, const ScreenSize& screen, float x, float y, Press press);
  // A finger on the screen at pixels from the top left (Down, Move or Up), read
  // as the window reads a touch screen's: the finger numbers are the device's.
  void Finger(engine::Engine& run, const ScreenSize& screen, int finger, Press press, double x,
              double y);
  // The pad: plugged in by the first button or axis when it is not.
  void PadButton(engine::Engine& run, const ScreenSize& screen, const std::string& name,
                 Press press);
  void PadAxis(engine::Engine& run, const ScreenSize& screen, const std::string& name, float value);
  void Plug(engine::Engine& run, const ScreenSize& screen);
  void Unplug(engine::Engine& run, const ScreenSize& screen);
  const window::VirtualPad& pad() const { return pad_; }
  // Told of every event the devices send, as the window tells its recording.
  void SetListener(std::function<void(const SDL_Event&)> listener) {
    listener_ = std::move(listener);
  }

 private:
  void Activate(engine::Engine& run, const ScreenSize& screen);
  void Feed(engine::Engine& run, const SDL_Event& event);
  void FeedPad(engine::Engine& run);
  void PlugQuietly(engine::Engine& run, const ScreenSize& screen);

  std::unique_ptr<window::InputTranslator> translator_;
  window::PointerDispatcher pointers_;
  window::VirtualPad pad_;
  bool active_ = false;
  bool begun_ = false;  // the frame's events have begun
  std::function<void(const SDL_Event&)> listener_;
};

}  // namespace driver

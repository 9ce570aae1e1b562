#pragma once
#include <string>

#include "app/driver/RawDevices.h"

#include "platform/engine/Engine.h"

namespace driver {

// What a scripted run shows on: the window, when there is one. Headless runs
// have none.
class Frontend {
 public:
  virtual ~Frontend() = default;
  // A new run has been made and is about to open its first scene.
  virtual void RunStarting(engine::Engine& run) = 0;
  // A run is about to end.
  virtual void RunEnding(engine::Engine& run) = 0;
  // Around each frame the script steps.
  virtual void BeforeFrame(engine::Engine& run, double dt) = 0;
  virtual void AfterFrame(engine::Engine& run) = 0;
  // Writes what the window shows as a PNG; throws when it cannot.
  virtual void Screenshot(const std::string& file) = 0;
  // The window's size, which the script's mouse events are read against.
  virtual ScreenSize Screen() = 0;
};

}  // namespace driver

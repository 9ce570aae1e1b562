#pragma once

namespace engine {

// The game clock of the current run. The scaled values stand still while
// timeScale is 0; the unscaled ones follow real frame time.
class Time {
 public:
  static double time();
  static double deltaTime();  // fixedDeltaTime inside a fixed step
  static double unscaledTime();
  static double unscaledDeltaTime();
  static double fixedDeltaTime();
  static double timeScale();
  static void SetTimeScale(double scale);
  static long frameCount();
  // The run's millisecond tick count (Engine::tickCount).
  static unsigned tickCount();
};

}  // namespace engine

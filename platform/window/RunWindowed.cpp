#include "platform/window/RunWindowed.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iostream>
#include <thread>

#include "platform/engine/DisplayOptions.h"
#include "platform/window/GameWindow.h"
#include "platform/window/WindowError.h"

namespace window {
namespace {

using Clock = std::chrono::steady_clock;
// A frame longer than this (a stall, a debugger) counts as this long, so the
// game never jumps far ahead.
constexpr double kLongestFrame = 0.25;
// ... and never less than a tenth of a millisecond, the shortest frame a
// script may step, so that a recording of the run replays.
constexpr double kShortestFrame = 1e-4;

// Frame times in whole microseconds: a recording writes them exactly in a few
// digits, and runs of equal frames fold.
double Quantized(double seconds) {
  return std::round(seconds * 1e6) / 1e6;
}

}  // namespace

int RunWindowed(const WindowOptions& options,
                const std::function<std::unique_ptr<engine::Engine>()>& startRun,
                const FrameHooks& hooks) {
  try {
    // Declared first so it outlives the window, which lets go of it as it closes.
    std::unique_ptr<engine::Engine> run;
    GameWindow window(options);
    run = startRun();
    window.Attach(*run);
    window.SetEventTap(hooks.event);
    Clock::duration period = options.fps > 0 ? std::chrono::duration_cast<Clock::duration>(
                                                   std::chrono::duration<double>(1.0 / options.fps))
                                             : Clock::duration::zero();
    double dt = 1.0 / (options.fps > 0 ? options.fps : 60);
    Clock::time_point last = Clock::now(), deadline = last + period;
    int cap = options.fps;
    // The translator's ramps follow the frame's own dt, as they do in a replay.
    while (window.PollEvents(dt) && !run->app().quitRequested()) {
      // The player's frame cap, once the game has set one, over the command line's.
      if (const int asked = engine::DisplayOptions::Current().frameCap;
          asked >= 0 && asked != cap && !options.fpsGiven) {
        cap = asked;
        period = cap > 0 ? std::chrono::duration_cast<Clock::duration>(
                               std::chrono::duration<double>(1.0 / cap))
                         : Clock::duration::zero();
        deadline = Clock::now() + period;
      }
      run->Step(dt);
      if (hooks.frame) hooks.frame(*run, dt);
      if (!options.screenshot.empty() && run->unscaledTime() + 1e-9 >= options.after) {
        WritePng(window.LastFrame(), options.screenshot);
        break;
      }
      window.Present();
      if (cap > 0) {
        std::this_thread::sleep_until(deadline);
        // Late frames do not make the next ones hurry.
        deadline = std::max(deadline + period, Clock::now());
      }
      const Clock::time_point now = Clock::now();
      dt = Quantized(std::clamp(std::chrono::duration<double>(now - last).count(), kShortestFrame,
                                kLongestFrame));
      last = now;
    }
    if (hooks.ending) hooks.ending(*run);
    window.Detach();
    return 0;
  } catch (const WindowError& ex) {
    std::cerr << "trelvane: " << ex.what() << "\n";
    return 1;
  }
}

}  // namespace window

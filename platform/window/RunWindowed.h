#pragma once
#include <functional>
#include <memory>

#include "platform/engine/Engine.h"
#include "platform/window/FrameHooks.h"
#include "platform/window/WindowOptions.h"

namespace window {

// Plays the game in a window until the player closes it or the game quits:
// opens the window first (so it shows at once), then starts the run with
// startRun (which has opened its first scene), and steps it once per frame at
// the measured frame time, paced to options.fps. With options.screenshot set it
// writes that PNG after options.after seconds of play and ends. Returns the
// process exit code: 0, or 1 with a message on stderr when the window cannot
// open or the screenshot cannot be written. hooks hear of the device events,
// the frames and the run's end.
int RunWindowed(const WindowOptions& options,
                const std::function<std::unique_ptr<engine::Engine>()>& startRun,
                const FrameHooks& hooks = {});

}  // namespace window

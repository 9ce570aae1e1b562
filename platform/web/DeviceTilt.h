#pragma once
#include "platform/engine/Input.h"

namespace webdevice {

// Puts the browser's device orientation into the run's tilt, where the browser
// has reported one (a phone or tablet); the window's own tilt (gamepad, keys,
// mouse) stays otherwise. Once a frame, after the window's events.
void ApplyDeviceTilt(engine::InputState& in);

// Tells the page that a frame is on the screen (the first one takes the loading
// cover away).
void FrameShown();

}  // namespace webdevice

#include "platform/web/DeviceTilt.h"

#include <cmath>

extern "C" {
int trelvane_device_tilt(float* out);
void trelvane_link_sdl_needs();
void trelvane_frame_shown();
}

namespace webdevice {

void ApplyDeviceTilt(engine::InputState& in) {
  trelvane_link_sdl_needs();
  float g[3];
  if (!trelvane_device_tilt(g)) return;
  // The keys and the gamepad, when they tilt, win as on the desktop.
  if (std::fabs(in.tilt.x) > 1e-3f) return;
  in.tilt = {g[0], g[1], g[2]};
}

void FrameShown() {
  trelvane_frame_shown();
}

}  // namespace webdevice

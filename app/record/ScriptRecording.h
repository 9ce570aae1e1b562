#pragma once
// Records a script played in the window (--script FILE --record FILE) the way
// the window records a player: the raw device events the script sends (key,
// mouse, pad, pad-axis), each frame's dt, the outside world's answers. A
// script's other commands (press, call, drive, teleport, ...) reach past the
// devices and are not in the recording.
#include "app/driver/Session.h"
#include "app/record/Recorder.h"

namespace record {

class ScriptRecording final : public driver::SessionObserver {
 public:
  explicit ScriptRecording(Recorder& recorder) : recorder_(recorder) {}
  void RunStarting(engine::Engine& run) override { recorder_.RunStarting(run); }
  void FrameDone(engine::Engine& run, double dt) override { recorder_.FrameDone(run, dt); }
  void RunEnding(engine::Engine& run) override { recorder_.RunEnding(run); }
  void DeviceEvent(const SDL_Event& event) override { recorder_.DeviceEvent(event); }

 private:
  Recorder& recorder_;
};

}  // namespace record

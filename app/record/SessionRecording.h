#pragma once
// The window's recording of the session. With --record FILE it records there;
// without, it records each run into the data folder's recordings/last-run.script
// unless the player has switched it off (the saved setting "Settings.Recording"
// at 0), so that REPORT A PROBLEM always has something to save.
#include <filesystem>
#include <memory>
#include <string>

#include "app/record/Recorder.h"
#include "platform/window/FrameHooks.h"

namespace record {

class SessionRecording {
 public:
  // The saved setting that switches the recording off (0) or on (1, the default).
  static constexpr const char* kSettingKey = "Settings.Recording";

  SessionRecording() = default;
  ~SessionRecording();

  // The machine's millisecond tick count: where a recorded run's tick count starts.
  static std::uint32_t MachineTicks();

  // The run is made, its first scene not open yet: starts recording it (to
  // file, or by default into dataDir) and installs the problem-report saver. A
  // recording that cannot be written is said on stderr and in the log; the game
  // plays on without it.
  void RunStarting(engine::Engine& run, const std::filesystem::path& dataDir,
                   const std::filesystem::path& file, bool fresh);
  // What the window tells the recording.
  window::FrameHooks Hooks();
  Recorder* recorder() { return recorder_.get(); }

 private:
  std::string SaveReport();

  std::unique_ptr<Recorder> recorder_;
  std::filesystem::path reports_;
};

}  // namespace record

#pragma once
// Records a played session as a driver script that plays it again: the build,
// the date, the window size and the seeds in its header; the saved settings
// and the network as they stood at the start; each frame's real dt with the
// device events before it; the web answers and the adverts that became ready,
// in the frame the game saw them; and `expect` lines for the end. The file is
// flushed at every scene change, so a run that dies leaves everything up to the
// last one.
//
// A front end drives it: the desktop window (app/main.cpp) and the web build's
// main loop call, in this order,
//   Recorder r(file, info);        // before the run is made
//   r.RunStarting(run);            // the run is made, its first scene not yet open
//   r.DeviceEvent(event);          // each SDL event the input translator reads
//   r.FrameDone(run, dt);          // after each Engine::Step(dt)
//   r.RunEnding(run);              // before the run ends: the expect lines, flushed
// and the file is closed when the recorder goes.
#include <SDL.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/record/EventText.h"
#include "app/record/FinalState.h"
#include "app/record/ScriptWriter.h"
#include "platform/engine/Engine.h"

namespace ads {
class AdUnit;
}

namespace record {

struct SessionInfo {
  int width = 1280, height = 720;  // the window's drawable pixels
  bool fresh = false;              // the saved settings were emptied first
  std::string platform = "desktop";
};

class Recorder {
 public:
  // Throws std::runtime_error when the file cannot be written.
  Recorder(std::filesystem::path file, SessionInfo info);
  ~Recorder();
  Recorder(const Recorder&) = delete;
  Recorder& operator=(const Recorder&) = delete;

  void RunStarting(engine::Engine& run);
  void DeviceEvent(const SDL_Event& event);
  void FrameDone(engine::Engine& run, double dt);
  void RunEnding(engine::Engine& run);

  // The recording so far, with the expect lines of this moment, as its own
  // file; throws std::runtime_error naming the file when it cannot be written.
  void SaveCopy(engine::Engine& run, const std::filesystem::path& copy);

  // After the frame that runs now: SaveCopy(script), then picture() (which
  // writes the screenshot). Failures go to the run's log.
  void RequestReport(std::filesystem::path script, std::function<void()> picture);

  const std::filesystem::path& file() const { return writer_.file(); }
  long long bytes() const { return writer_.size(); }
  long frames() const { return frames_; }
  // The recorder of this process, or nullptr.
  static Recorder* Current();

 private:
  void Note(std::string line);
  void AdSettled(const ads::AdUnit& ad, bool filled);
  std::string WrapperOf(const ads::AdUnit& ad) const;
  void CheckNetwork(engine::Engine& run);
  void Header(engine::Engine& run);
  void StartingState(engine::Engine& run);
  void SaveReport(engine::Engine& run);

  ScriptWriter writer_;
  SessionInfo info_;
  EventText events_;
  FinalState final_;
  engine::Engine* run_ = nullptr;
  // The lines of the frame coming (its device events) or running (its answers).
  std::vector<std::string> lines_;
  std::string scene_;
  long frames_ = 0;
  bool networkUp_ = false;
  bool ended_ = false;
  int runs_ = 0;
  std::filesystem::path reportScript_;
  std::function<void()> reportPicture_;
};

}  // namespace record

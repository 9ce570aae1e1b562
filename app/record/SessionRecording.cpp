/*
 * Decides whether and where a session is recorded, then passes the window's hooks on to the
 * Recorder it owns. RunStarting() sets the reports folder, makes the recorder and installs the
 * saver, which hands a report request to that recorder. Without a recorder the hooks do nothing,
 * so a caller can install them whether or not recording is on.
 */
#include "app/record/SessionRecording.h"

#include <chrono>
#include <ctime>
#include <iostream>

#include "platform/engine/ProblemReport.h"
#include "platform/window/GameWindow.h"

namespace record {
namespace {

std::string UtcStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &utc);
  return buf;
}

}  // namespace

// The saver holds this object's address, so it must be taken out before the object goes.
SessionRecording::~SessionRecording() {
  engine::ProblemReport::SetSaver(nullptr);
}

// The cast keeps the low 32 bits: the count goes back to 0 every 2^32 ms, about 49.7 days.
std::uint32_t SessionRecording::MachineTicks() {
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now().time_since_epoch());
  return static_cast<std::uint32_t>(ms.count());
}

void SessionRecording::RunStarting(engine::Engine& run, const std::filesystem::path& dataDir,
                                   const std::filesystem::path& file, bool fresh) {
  reports_ = dataDir / "reports";
  std::filesystem::path target = file;
  // The setting is asked only for the default file; a file named by the caller is recorded even
  // when the setting is 0.
  if (target.empty()) {
    if (run.prefs().GetInt(kSettingKey, 1) == 0) return;
    target = dataDir / "recordings" / "last-run.script";
  }
  SessionInfo info;
  info.fresh = fresh;
  if (window::GameWindow* w = window::GameWindow::Current()) w->DrawableSize(info.width, info.height);
  try {
    recorder_ = std::make_unique<Recorder>(target, info);
  } catch (const std::exception& e) {
    std::cerr << "trelvane: " << e.what() << "; the session is not recorded\n";
    run.log().Write(std::string("Recorder: ") + e.what());
    return;
  }
  recorder_->RunStarting(run);
  engine::ProblemReport::SetSaver([this] { return SaveReport(); });
}

std::string SessionRecording::SaveReport() {
  if (!recorder_) return {};
  const std::string stem = "report-" + UtcStamp();
  const std::filesystem::path script = reports_ / (stem + ".script");
  const std::filesystem::path picture = reports_ / (stem + ".png");
  // The path is captured by value because the picture is taken after the running frame, when this
  // function has already returned.
  recorder_->RequestReport(script, [picture] {
    if (window::GameWindow* w = window::GameWindow::Current()) w->Screenshot(picture.string());
  });
  return script.string();
}

window::FrameHooks SessionRecording::Hooks() {
  window::FrameHooks hooks;
  hooks.event = [this](const SDL_Event& e) {
    if (recorder_) recorder_->DeviceEvent(e);
  };
  hooks.frame = [this](engine::Engine& run, double dt) {
    if (recorder_) recorder_->FrameDone(run, dt);
  };
  hooks.ending = [this](engine::Engine& run) {
    if (recorder_) recorder_->RunEnding(run);
  };
  return hooks;
}

}  // namespace record

// trelvane: the game in a window, or headless for tests, benchmarks and scripted play.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>

#include "app/CommandLine.h"
#include "app/LevelRoutes.h"
#include "platform/ads/SimulatedNetwork.h"
#include "app/driver/OutsideWorld.h"
#include "app/driver/ScriptRunner.h"
#include "app/driver/Session.h"
#include "app/driver/WindowFrontend.h"
#include "app/record/ScriptRecording.h"
#include "app/record/SessionRecording.h"
#include "content/SceneRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/net/Workers.h"
#include "platform/window/GameWindow.h"
#include "platform/window/RunWindowed.h"

namespace {

std::filesystem::path DataDir(const CommandLine& cl) {
  if (!cl.dataDir.empty()) return cl.dataDir;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
    return std::filesystem::path(xdg) / "trelvane";
  }
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home && *home ? home : ".") / ".local/share/trelvane";
}

// recording, when given, records the run in the window (made here, before the
// first scene opens).
std::unique_ptr<engine::Engine> StartRun(const CommandLine& cl,
                                         record::SessionRecording* recording = nullptr) {
  const std::filesystem::path dir = DataDir(cl);
  // Every line goes to the log file; the terminal shows a player only what went wrong.
  auto log = std::make_unique<engine::LogSink>(engine::LogSink::Options{
      .toStderr = true,
      .stderrFrom = cl.verbose ? engine::LogLevel::Info : engine::LogLevel::Warning,
      .file = dir / "trelvane.log"});
  engine::EngineOptions options;
  options.prefs = engine::OpenPrefsFile(dir, *log);
  if (cl.fresh) options.prefs->DeleteAll();
  options.log = std::move(log);
  engine::AppSettings settings;
  settings.networkOverride = cl.network;
  options.app = std::make_unique<engine::DesktopApp>(settings);
  if (recording) options.tickBase = record::SessionRecording::MachineTicks();
  auto e = std::make_unique<engine::Engine>(std::move(options));
  content::RegisterScenes(*e);
  if (recording) recording->RunStarting(*e, dir, cl.record, cl.fresh);
  e->Begin();
  return e;
}

// --config-url: where the configuration client asks, for every run of the process.
void ApplySettings(const CommandLine& cl) {
  if (!cl.configUrl.empty()) driver::SetConfigBaseAddress(cl.configUrl);
}

int RunHeadless(const CommandLine& cl) {
  auto e = StartRun(cl);
  const double dt = 1.0 / 60;
  while (!e->app().quitRequested() && (cl.seconds <= 0 || e->unscaledTime() < cl.seconds)) {
    e->Step(dt);
  }
  return 0;
}

window::WindowOptions WindowOptionsOf(const CommandLine& cl) {
  window::WindowOptions o;
  o.width = cl.width;
  o.height = cl.height;
  o.fps = cl.fps;
  o.fpsGiven = cl.fpsGiven;
  o.screenshot = cl.screenshot;
  o.after = cl.after;
  return o;
}

int RunWindow(const CommandLine& cl) {
  // In the window a shown advert is a full-screen panel the player closes.
  ads::SimulatedNetwork::Get().SetPanels(true);
  ads::SimulatedNetwork::Get().FillLikeRealServices();
  record::SessionRecording recording;
  return window::RunWindowed(
      WindowOptionsOf(cl), [&] { return StartRun(cl, &recording); }, recording.Hooks());
}

// Plays the script: headless, or in the window where each frame is shown.
int RunScript(const CommandLine& cl) {
  std::ifstream file;
  std::istream* in = &std::cin;
  if (cl.script != "-") {
    // A folder opens as a stream that reads nothing, which would pass as an empty script.
    std::error_code ec;
    if (std::filesystem::is_directory(cl.script, ec)) {
      std::cerr << "trelvane: cannot read the script " << cl.script << ": it is a folder\n";
      return 1;
    }
    file.open(cl.script);
    if (!file) {
      std::cerr << "trelvane: cannot read the script " << cl.script << "\n";
      return 1;
    }
    in = &file;
  }
  std::unique_ptr<window::GameWindow> shown;
  std::unique_ptr<driver::WindowFrontend> frontend;
  if (!cl.headless) {
    shown = std::make_unique<window::GameWindow>(WindowOptionsOf(cl));
    frontend = std::make_unique<driver::WindowFrontend>(*shown, cl.fps > 0);
  }
  // A script played in the window may be recorded as a player's session is.
  std::unique_ptr<record::Recorder> recorder;
  std::unique_ptr<record::ScriptRecording> recording;
  if (!cl.record.empty()) {
    record::SessionInfo info;
    info.fresh = cl.fresh;
    shown->DrawableSize(info.width, info.height);
    recorder = std::make_unique<record::Recorder>(cl.record, info);
    recording = std::make_unique<record::ScriptRecording>(*recorder);
  }
  driver::Session::Options options;
  options.observer = recording.get();
  options.dataDir = cl.dataDir;
  options.fresh = cl.fresh;
  options.network = cl.network;
  options.frontend = frontend.get();
  options.routes = LevelRoutes();
  options.untilFrame = cl.untilFrame;
  driver::Session session(std::move(options));
  driver::ScriptRunner runner(session, std::cout);
  return runner.Run(*in);
}

}  // namespace

int main(int argc, char** argv) {
  // Web requests still running when the game ends are stopped here, before any
  // static the worker threads use is destroyed.
  const net::Workers::Owner webRequests;
  std::string error;
  const CommandLine cl = ParseCommandLine({argv + 1, argv + argc}, error);
  if (!error.empty()) {
    std::cerr << "trelvane: " << error << "\n" << Usage();
    return 2;
  }
  if (cl.help) {
    std::cout << Usage();
    return 0;
  }
  if (!cl.record.empty() && cl.headless) {
    std::cerr << "trelvane: --record records a session played in the window; it takes no "
                 "--headless\n";
    return 2;
  }
  if (cl.untilFrame > 0 && cl.script.empty()) {
    std::cerr << "trelvane: --until-frame stops a script's replay; it needs --script\n";
    return 2;
  }
  try {
    ApplySettings(cl);
    if (!cl.script.empty()) return RunScript(cl);
    return cl.headless ? RunHeadless(cl) : RunWindow(cl);
  } catch (const std::exception& ex) {
    std::cerr << "trelvane: " << ex.what() << "\n";
    return 1;
  }
}

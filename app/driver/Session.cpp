#include "app/driver/Session.h"

#include <chrono>
#include <thread>

#include "app/driver/CommandError.h"
#include "app/driver/SharedPrefs.h"
#include "content/SceneRegistry.h"
#include "platform/net/Request.h"

namespace driver {

Session::Session(Options options) : options_(std::move(options)), world_(options_.network) {
  if (SessionObserver* observer = options_.observer)
    devices_.SetListener([observer](const SDL_Event& e) { observer->DeviceEvent(e); });
  if (options_.dataDir.empty()) {
    prefs_ = engine::MemoryPrefs();
  } else {
    // What the store has to say (a file moved aside, a write that failed) goes
    // to the data folder's log file, as in the game, and joins the script's log.
    // The sink lives as long as the store, which keeps writing to it.
    engine::LogSink::Options logOptions;
    logOptions.file = options_.dataDir / "trelvane.log";
    storeLog_ = std::make_unique<engine::LogSink>(logOptions);
    prefs_ = engine::OpenPrefsFile(options_.dataDir, *storeLog_);
    TakeStoreLines();
  }
  if (options_.fresh) prefs_->DeleteAll();
}

Session::~Session() {
  EndRun();
}

void Session::Start() {
  EndRun();
  contacts_.Forget();
  waitForRequests_ = true;
  engine::EngineOptions o;
  o.prefs = std::make_unique<SharedPrefs>(*prefs_);
  engine::LogSink::Options logOptions;  // the output is the driver's lines only
  if (!options_.dataDir.empty()) logOptions.file = options_.dataDir / "trelvane.log";
  o.log = std::make_unique<engine::LogSink>(logOptions);
  o.app = world_.MakeApp(options_.frontend != nullptr);
  o.tickBase = tickBase_;
  run_ = std::make_unique<engine::Engine>(std::move(o));
  if (options_.scenes) {
    options_.scenes(*run_);
  } else {
    content::RegisterScenes(*run_);
  }
  world_.RunStarting(*run_);
  if (options_.frontend) options_.frontend->RunStarting(*run_);
  devices_.RunStarting(*run_);
  if (options_.observer) options_.observer->RunStarting(*run_);
  try {
    run_->Begin();
  } catch (const std::exception& e) {
    throw CommandError(std::string("the first scene did not open: ") + e.what());
  }
}

void Session::EndRun() {
  if (!run_) return;
  if (options_.observer) options_.observer->RunEnding(*run_);
  if (options_.frontend) options_.frontend->RunEnding(*run_);
  devices_.RunEnding();
  world_.RunEnding(*run_);
  TakeStoreLines();
  for (std::string& line : run_->log().TakeNew()) unprinted_.push_back(std::move(line));
  run_.reset();
}

engine::Engine& Session::run() {
  if (!run_) throw CommandError("the app is not running: begin a run with start");
  return *run_;
}

void Session::SettleRequests() {
  // A script's frames take no wall-clock time, so a web request would finish
  // after an unforeseeable number of them. Waiting for the running ones before
  // each frame makes every answer arrive by the next frame, the same on every
  // run. A server that keeps the game waiting longer than the limit is then
  // left to answer whenever it does, for the rest of the run.
  if (!waitForRequests_) return;
  const auto deadline = std::chrono::steady_clock::now() + kRequestWait;
  while (net::Request::RunningCount() > 0) {
    if (std::chrono::steady_clock::now() >= deadline) {
      waitForRequests_ = false;
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

void Session::Step(double dt) {
  engine::Engine& e = run();
  if (stopped()) return;
  ++frames_;
  SettleRequests();
  if (options_.frontend) options_.frontend->BeforeFrame(e, dt);
  devices_.BeforeFrame(e, Screen(), dt);
  e.Step(dt);
  if (options_.observer) options_.observer->FrameDone(e, dt);
  if (options_.frontend) options_.frontend->AfterFrame(e);
}

void Session::TakeStoreLines() {
  if (!storeLog_) return;
  for (std::string& line : storeLog_->TakeNew()) unprinted_.push_back(std::move(line));
}

std::vector<std::string> Session::TakeLog() {
  TakeStoreLines();
  std::vector<std::string> lines = std::move(unprinted_);
  unprinted_.clear();
  if (run_) {
    for (std::string& line : run_->log().TakeNew()) lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace driver

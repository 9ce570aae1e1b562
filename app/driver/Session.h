#pragma once
// Everything a script runs against: the current run of the app, and what
// outlives a run (the saved settings, the log lines not yet printed, the
// outside world's settings).
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/driver/Contacts.h"
#include "app/driver/Frontend.h"
#include "app/driver/OutsideWorld.h"
#include "app/driver/RawDevices.h"
#include "app/driver/Route.h"
#include "platform/engine/Engine.h"

namespace driver {

// Hears of a script's runs and frames (a recorder of the session).
class SessionObserver {
 public:
  virtual ~SessionObserver() = default;
  // The run is made, its first scene not open yet.
  virtual void RunStarting(engine::Engine& run) = 0;
  // After each frame of dt seconds.
  virtual void FrameDone(engine::Engine& run, double dt) = 0;
  // The run is about to end.
  virtual void RunEnding(engine::Engine& run) = 0;
  // An event the script's devices sent, before the frame it belongs to.
  virtual void DeviceEvent(const SDL_Event&) {}
};

class Session {
 public:
  struct Options {
    std::filesystem::path dataDir;  // empty: the saved settings live in memory
    bool fresh = false;             // empty the saved settings first
    std::optional<bool> network;    // unset: ask the machine
    Frontend* frontend = nullptr;   // the window; none when headless
    // Adds the scenes of each new run; unset: the game's own (tests give theirs).
    std::function<void(engine::Engine&)> scenes;
    // The levels' routes, for the autopilot; unset: no level has one.
    RouteSource routes;
    // After this many frames of the script no more run (0: no limit).
    long untilFrame = 0;
    SessionObserver* observer = nullptr;
  };
  explicit Session(Options options);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // Ends the current run, if any, and begins a new one at build index 0.
  void Start();
  bool running() const { return run_ != nullptr; }
  // The current run; throws CommandError before the first start.
  engine::Engine& run();
  engine::Engine* runOrNull() { return run_.get(); }
  // One frame of dt seconds of real time; none once the frame limit is reached.
  void Step(double dt);
  // The frame limit has been reached: the script's frames have stopped.
  bool stopped() const { return options_.untilFrame > 0 && frames_ >= options_.untilFrame; }
  // Where the tick count of the runs started from now on begins.
  void SetTickBase(std::uint32_t base) { tickBase_ = base; }

  engine::PrefsStore& prefs() { return *prefs_; }
  OutsideWorld& world() { return world_; }
  // The contact pairs the script has made touch in this run.
  Contacts& contacts() { return contacts_; }
  // The script's keyboard, mouse and pad, and the screen they are read against.
  RawDevices& devices() { return devices_; }
  ScreenSize Screen() {
    return options_.frontend ? options_.frontend->Screen() : headlessScreen_;
  }
  // The screen a headless script's devices are read against (a recording of a
  // window of another size); a window's own size holds over it.
  void SetHeadlessScreen(ScreenSize screen) { headlessScreen_ = screen; }
  Frontend* frontend() { return options_.frontend; }
  // The route of a level, when the route data has one.
  std::optional<Route> RouteOf(int level) const {
    return options_.routes ? options_.routes(level) : std::nullopt;
  }
  // The log lines written since the last call, across runs.
  std::vector<std::string> TakeLog();

 private:
  void EndRun();
  void SettleRequests();
  void TakeStoreLines();
  static constexpr std::chrono::seconds kRequestWait{5};

  Options options_;
  std::vector<std::string> unprinted_;
  std::unique_ptr<engine::LogSink> storeLog_;  // the saved settings' own messages
  std::unique_ptr<engine::PrefsStore> prefs_;
  OutsideWorld world_;
  Contacts contacts_;
  RawDevices devices_;
  bool waitForRequests_ = true;
  long frames_ = 0;  // frames the script has run, across its runs
  std::uint32_t tickBase_ = 0;
  ScreenSize headlessScreen_;
  std::unique_ptr<engine::Engine> run_;
};

}  // namespace driver

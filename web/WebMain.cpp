// trelvane in the browser: the page passes its query as the command line
// (--data-dir on the browser's saved storage, --fresh, --script, --config-url,
// --fps). The game plays in a browser main loop; a driver script plays through
// the same driver as on the desktop, each frame shown.
#include <SDL.h>
#include <emscripten.h>

#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <streambuf>

#include "app/CommandLine.h"
#include "app/LevelRoutes.h"
#include "app/driver/OutsideWorld.h"
#include "app/driver/ScriptRunner.h"
#include "app/driver/Session.h"
#include "content/SceneRegistry.h"
#include "platform/ads/SimulatedNetwork.h"
#include "platform/engine/Engine.h"
#include "platform/web/DeviceTilt.h"
#include "platform/web/SavedStorage.h"
#include "platform/window/GameWindow.h"
#include "platform/window/WindowError.h"
#include "web/PageFrontend.h"

extern "C" void trelvane_script_line(const char* text);

namespace {

// The page mounts the browser's saved storage here before main runs.
constexpr char kDataDir[] = "/data";
// A frame longer than this (a hidden tab, a stall) counts as this long.
constexpr double kLongestFrame = 0.25;

// Hands the driver's output to the page one whole line at a time.
class PageLines final : public std::streambuf {
 protected:
  int overflow(int c) override {
    if (c == traits_type::eof()) return 0;
    if (c == '\n') {
      trelvane_script_line(line_.c_str());
      line_.clear();
    } else {
      line_ += static_cast<char>(c);
    }
    return c;
  }

 private:
  std::string line_;
};

window::WindowOptions WindowOptionsOf(const CommandLine& cl) {
  window::WindowOptions o;
  o.width = cl.width;
  o.height = cl.height;
  o.fps = cl.fps;
  return o;
}

struct Game {
  std::unique_ptr<engine::Engine> run;  // declared first: it outlives the window
  std::unique_ptr<window::GameWindow> window;
  double last = 0;
};

void Frame(void* arg) {
  auto& g = *static_cast<Game*>(arg);
  const double now = emscripten_get_now() / 1000.0;
  const double dt = std::min(now - g.last, kLongestFrame);
  g.last = now;
  g.window->PollEvents();
  webdevice::ApplyDeviceTilt(g.run->input());
  g.run->Step(dt);
  g.window->Present();
  webdevice::FrameShown();
  if (g.run->app().quitRequested()) {
    emscripten_cancel_main_loop();
    g.window->Detach();
    EM_ASM({ if (Module['gameEnded']) Module['gameEnded'](); });
  }
}

int PlayGame(const CommandLine& cl) {
  // In the page a shown advert is a full-screen panel the player closes.
  ads::SimulatedNetwork::Get().SetPanels(true);
  auto* g = new Game;  // lives as long as the page
  g->window = std::make_unique<window::GameWindow>(WindowOptionsOf(cl));
  webgl::EnableMultiDraw();
  auto log = std::make_unique<engine::LogSink>(engine::LogSink::Options{.toStderr = true});
  engine::EngineOptions options;
  options.prefs = engine::OpenPrefsFile(cl.dataDir.empty() ? kDataDir : cl.dataDir, *log);
  if (cl.fresh) options.prefs->DeleteAll();
  options.log = std::move(log);
  engine::AppSettings settings;
  settings.networkOverride = cl.network;
  options.app = std::make_unique<engine::DesktopApp>(settings);
  g->run = std::make_unique<engine::Engine>(std::move(options));
  content::RegisterScenes(*g->run);
  g->run->Begin();
  g->window->Attach(*g->run);
  g->last = emscripten_get_now() / 1000.0;
  // The browser calls each frame when it paints (requestAnimationFrame).
  emscripten_set_main_loop_arg(Frame, g, 0, false);
  return 0;
}

int PlayScript(const CommandLine& cl, bool playerDevices) {
  static PageLines lines;
  std::ostream out(&lines);
  std::ifstream file(cl.script);
  if (!file) {
    out << "trelvane: cannot read the script " << cl.script << "\nexit = 1\n";
    return 1;
  }
  window::GameWindow shown(WindowOptionsOf(cl));
  webgl::EnableMultiDraw();
  web::PageFrontend frontend(shown, cl.fps > 0, playerDevices);
  driver::Session::Options options;
  options.dataDir = cl.dataDir;
  options.fresh = cl.fresh;
  options.network = cl.network;
  options.frontend = &frontend;
  options.routes = LevelRoutes();
  int status = 1;
  {
    driver::Session session(std::move(options));
    driver::ScriptRunner runner(session, out);
    status = runner.Run(file);
  }
  out << "exit = " << status << "\n";
  out.flush();
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  // SDL would give the browser a turn inside each buffer swap; the page's main loop
  // and the driver's frames give it their own, between frames.
  SDL_SetHint(SDL_HINT_EMSCRIPTEN_ASYNCIFY, "0");
  if (!webstorage::PersistCommits()) {
    std::cerr << "trelvane: the saved settings will last only as long as this page\n";
  }
  std::vector<std::string> args(argv + 1, argv + argc);
  // --player-devices: a script's run also takes the page's touches and tilt.
  const auto devices = std::find(args.begin(), args.end(), "--player-devices");
  const bool playerDevices = devices != args.end();
  if (playerDevices) args.erase(devices);
  std::string error;
  const CommandLine cl = ParseCommandLine(args, error);
  if (!error.empty()) {
    std::cerr << "trelvane: " << error << "\n";
    return 2;
  }
  try {
    if (!cl.configUrl.empty()) driver::SetConfigBaseAddress(cl.configUrl);
    return cl.script.empty() ? PlayGame(cl) : PlayScript(cl, playerDevices);
  } catch (const std::exception& ex) {
    std::cerr << "trelvane: " << ex.what() << "\n";
    EM_ASM({ if (Module['gameFailed']) Module['gameFailed'](UTF8ToString($0)); }, ex.what());
    return 1;
  }
}

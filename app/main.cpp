// trelvane: the game in a window, or headless for tests and scripted play.
#include <SDL.h>
#include <epoxy/gl.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <thread>

#include "CommandLine.h"
#include "platform/engine/Engine.h"

namespace {

std::filesystem::path DataDir(const CommandLine& cl) {
  if (!cl.dataDir.empty()) return cl.dataDir;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
    return std::filesystem::path(xdg) / "trelvane";
  }
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home && *home ? home : ".") / ".local/share/trelvane";
}

std::unique_ptr<engine::Engine> StartRun(const CommandLine& cl) {
  const std::filesystem::path dir = DataDir(cl);
  auto log = std::make_unique<engine::LogSink>(
      engine::LogSink::Options{.toStderr = true, .file = dir / "trelvane.log"});
  engine::EngineOptions options;
  options.prefs = engine::OpenPrefsFile(dir, *log);
  if (cl.fresh) options.prefs->DeleteAll();
  options.log = std::move(log);
  engine::AppSettings settings;
  settings.networkOverride = cl.network;
  options.app = std::make_unique<engine::DesktopApp>(settings);
  auto e = std::make_unique<engine::Engine>(std::move(options));
  // The start-up scene; the game's scenes join the build as they are made.
  e->AddScene(0, "Startup", [](engine::Engine& en) { en.CreateObject("Splash"); });
  e->Begin();
  return e;
}

int RunHeadless(const CommandLine& cl) {
  auto e = StartRun(cl);
  const double dt = 1.0 / 60;
  while (!e->app().quitRequested() && (cl.seconds <= 0 || e->unscaledTime() < cl.seconds)) {
    e->Step(dt);
  }
  return 0;
}

int RunWindow(const CommandLine& cl) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) != 0) {
    std::cerr << "trelvane: cannot start the video system: " << SDL_GetError() << "\n";
    return 1;
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_Window* window = SDL_CreateWindow("Trelvane", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        cl.width, cl.height,
                                        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
  if (!window) {
    std::cerr << "trelvane: cannot open a window: " << SDL_GetError() << "\n";
    SDL_Quit();
    return 1;
  }
  SDL_GLContext gl = SDL_GL_CreateContext(window);
  if (!gl) {
    std::cerr << "trelvane: cannot create an OpenGL 3.3 context: " << SDL_GetError() << "\n";
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 1;
  }
  auto e = StartRun(cl);
  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  bool running = true;
  while (running && !e->app().quitRequested()) {
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
      if (ev.type == SDL_QUIT) running = false;
      if (ev.type == SDL_KEYDOWN && ev.key.keysym.sym == SDLK_F11) {
        const bool full = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
        SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
      }
    }
    const auto now = Clock::now();
    const double dt = std::chrono::duration<double>(now - last).count();
    last = now;
    e->Step(dt);
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window, &w, &h);
    glViewport(0, 0, w, h);
    glClearColor(0.12f, 0.16f, 0.22f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
    if (cl.fps > 0) {
      const auto frameEnd = now + std::chrono::duration<double>(1.0 / cl.fps);
      std::this_thread::sleep_until(frameEnd);
    }
  }
  e.reset();
  SDL_GL_DeleteContext(gl);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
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
  try {
    return cl.headless ? RunHeadless(cl) : RunWindow(cl);
  } catch (const std::exception& ex) {
    std::cerr << "trelvane: " << ex.what() << "\n";
    return 1;
  }
}

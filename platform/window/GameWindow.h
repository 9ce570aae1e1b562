#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/window/AudioOutput.h"
#include "platform/window/FrameDrawer.h"
#include "platform/window/GlWindow.h"
#include "platform/window/InputTranslator.h"
#include "platform/window/PointerDispatcher.h"
#include "platform/window/Screenshot.h"
#include "platform/window/WindowOptions.h"

namespace window {

// The game's window: it shows one run at a time (drawn in the run's render
// step), feeds that run's input from the player's devices, plays its sounds and
// takes screenshots of it. One frame is
//   PollEvents(); run.Step(dt); Present();
// F11 switches full screen and F3 the debug overlay.
class GameWindow {
 public:
  // Throws WindowError when there is no window or OpenGL 3.3 to be had.
  explicit GameWindow(const WindowOptions& options);
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  // The run to show; it must outlive the attachment (Detach before it ends).
  void Attach(engine::Engine& run);
  void Detach();
  engine::Engine* run() const { return run_; }

  // Reads the window's events into the run's input and presses what the touches
  // press. False once the player has closed the window. frameDt: the real time
  // the coming frame is stepped by, which the input's own ramps follow (unset:
  // the time since the last poll).
  bool PollEvents(std::optional<double> frameDt = std::nullopt);
  // Sees each event of the player's devices before the input translator does.
  void SetEventTap(std::function<void(const SDL_Event&)> tap) { tap_ = std::move(tap); }
  // Shows what the last render step drew.
  void Present();
  // Whether the player's devices drive the run (a scripted run turns them off;
  // the screen size is kept up to date either way).
  void SetPlayerInput(bool on);

  // Draws the run as it stands now and returns the picture.
  Picture Capture();
  // Writes Capture() as a PNG; throws WindowError naming the file.
  void Screenshot(const std::string& path);
  // The picture the last render step left, before Present (for --screenshot).
  Picture LastFrame();

  // The window open now, or nullptr.
  static GameWindow* Current();

  void DrawableSize(int& width, int& height) const { gl_.DrawableSize(width, height); }
  AudioOutput& audio() { return *audio_; }
  FrameDrawer& drawer() { return *drawer_; }
  PointerDispatcher& pointers() { return pointers_; }
  GlWindow& gl() { return gl_; }
  const WindowOptions& options() const { return options_; }

 private:
  // Hooks the drawing into the run's render step.
  class RenderStep final : public engine::System {
   public:
    explicit RenderStep(GameWindow& w) : window_(w) {}
    void Render() override { window_.DrawFrame(); }
    void SceneUnloading() override { window_.pointers_.Reset(); }

   private:
    GameWindow& window_;
  };
  void DrawFrame();
  // Sound, vsync and full screen as the player's settings ask.
  void FollowDisplayOptions();
  double SecondsSince(std::chrono::steady_clock::time_point& mark);

  WindowOptions options_;
  // Baked on a worker thread while the window and its context open; handed to
  // the frame drawer once they are.
  std::unique_ptr<UiAtlas> atlas_ = UiAtlas::StartBaking();
  GlWindow gl_;
  std::unique_ptr<FrameDrawer> drawer_;
  std::unique_ptr<AudioOutput> audio_;
  InputTranslator input_;
  PointerDispatcher pointers_;
  RenderStep renderStep_{*this};
  engine::Engine* run_ = nullptr;
  bool playerInput_ = true;
  bool closed_ = false;
  bool focused_ = true;
  bool vsync_ = false;
  bool fullscreenAsked_ = false;
  std::function<void(const SDL_Event&)> tap_;
  std::chrono::steady_clock::time_point lastPoll_, lastDraw_;
};

// Writes a PNG of what the open window shows (the scripted driver's
// screenshot); throws WindowError when no window is open or the file cannot be
// written.
void Screenshot(const std::string& path);

}  // namespace window

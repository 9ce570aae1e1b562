/*
 * Ties one engine run to the window, its input and its sound. PollEvents turns SDL events into the
 * run's input and dispatches the pointers; the run's step then calls DrawFrame through
 * renderStep_, and Present swaps the buffers. Attach and Detach hook and unhook the run, and both
 * reset the pointers so that no press carries over from one run to the next. The frame drawer
 * needs the GL context, so the context is made current before the drawer is built, used or
 * released.
 */
#include "platform/window/GameWindow.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <iostream>

#include "platform/engine/DisplayOptions.h"
#include "platform/render/Camera.h"
#include "platform/window/WindowError.h"

namespace window {
namespace {

GameWindow* current = nullptr;

}  // namespace

GameWindow::GameWindow(const WindowOptions& options) : options_(options), gl_(options) {
  if (current) throw WindowError("a game window is open already; the game has one at a time");
  render::Camera::Viewed() = true;
  gl_.MakeCurrent();
  drawer_ = std::make_unique<FrameDrawer>(std::move(atlas_));
  audio_ = std::make_unique<AudioOutput>(options.mute);
  if (!audio_->available() && !options.mute) {
    std::cerr << "trelvane: " << audio_->problem() << "; the game plays silently\n";
  }
  // Both clocks start here, so the first intervals leave out the time spent opening the window.
  lastPoll_ = lastDraw_ = std::chrono::steady_clock::now();
  // Set last, so a constructor that throws never leaves a pointer to a dead window.
  current = this;
}

GameWindow::~GameWindow() {
  // Detach still uses audio_, so it comes before the reset.
  Detach();
  gl_.MakeCurrent();
  audio_.reset();
  drawer_.reset();
  if (current == this) current = nullptr;
}

GameWindow* GameWindow::Current() {
  return current;
}

void GameWindow::Attach(engine::Engine& run) {
  Detach();
  run_ = &run;
  run.AddSystem(&renderStep_);
  audio_->Attach(&run);
  pointers_.Reset();
  int w = 0, h = 0;
  gl_.DrawableSize(w, h);
  input_.SetScreen(w, h, gl_.PixelScale());
  // The run knows its screen size at once, before the first poll.
  run.input().screenWidth = w;
  run.input().screenHeight = h;
}

void GameWindow::Detach() {
  if (!run_) return;
  run_->RemoveSystem(&renderStep_);
  audio_->Attach(nullptr);
  pointers_.Reset();
  run_ = nullptr;
}

void GameWindow::SetPlayerInput(bool on) {
  playerInput_ = on;
  pointers_.Reset();
}

double GameWindow::SecondsSince(std::chrono::steady_clock::time_point& mark) {
  const auto now = std::chrono::steady_clock::now();
  const double s = std::chrono::duration<double>(now - mark).count();
  // Moving the mark to the same instant that was measured makes successive intervals join without
  // gaps.
  mark = now;
  return s;
}

bool GameWindow::PollEvents(std::optional<double> frameDt) {
  int w = 0, h = 0;
  gl_.DrawableSize(w, h);
  input_.SetScreen(w, h, gl_.PixelScale());
  // Measured even when frameDt is given, so that a later call without it does not get the time of
  // several polls.
  const double sincePoll = SecondsSince(lastPoll_);
  const double dt = frameDt.value_or(sincePoll);
  // Null when there is no run or the player's devices are off. Events are still drained then, so
  // closing, focus and the function keys keep working.
  engine::InputState* in = run_ && playerInput_ ? &run_->input() : nullptr;
  if (in) input_.BeginEvents(*in);
  SDL_Event ev;
  while (SDL_PollEvent(&ev)) {
    if (ev.type == SDL_QUIT) closed_ = true;
    if (ev.type == SDL_WINDOWEVENT && ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
      focused_ = false;
    if (ev.type == SDL_WINDOWEVENT && ev.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
      focused_ = true;
    // Key repeats are skipped, so holding F11 or F3 toggles once.
    if (ev.type == SDL_KEYDOWN && !ev.key.repeat) {
      if (ev.key.keysym.scancode == SDL_SCANCODE_F11) gl_.ToggleFullscreen();
      if (ev.key.keysym.scancode == SDL_SCANCODE_F3) drawer_->overlay().Toggle();
    }
    if (in) {
      if (tap_) tap_(ev);
      input_.Handle(ev, *in);
    }
  }
  FollowDisplayOptions();
  // A size the events changed (F11, a resize) lays out this frame already.
  gl_.DrawableSize(w, h);
  input_.SetScreen(w, h, gl_.PixelScale());
  if (in) {
    input_.EndEvents(*in, dt);
    input_.PlayRumble(*in);
    // The overlay's own clicks stay out of the game.
    if (drawer_->overlayWantsMouse()) {
      // Only mouse touches that begin are dropped. Moves and ends pass, so a press begun in the
      // game can still finish, and real fingers are unaffected.
      std::erase_if(in->touches, [](const engine::Touch& t) {
        return t.fingerId == InputTranslator::kMouseFinger && t.phase == engine::TouchPhase::Began;
      });
    }
    // Comes after EndEvents and the filter above, so the pointers see the finished list of
    // touches.
    pointers_.Dispatch(*run_);
  } else if (run_) {
    run_->input().screenWidth = w;
    run_->input().screenHeight = h;
  }
  return !closed_;
}

void GameWindow::FollowDisplayOptions() {
  const engine::DisplayOptions& o = engine::DisplayOptions::Current();
  const bool away = !focused_ && o.muteInBackground;
  audio_->mixer().SetVolumes(o.effectsVolume, away ? 0.0f : 1.0f);
  if (o.vsync != vsync_) {
    vsync_ = o.vsync;
    SDL_GL_SetSwapInterval(vsync_ ? 1 : 0);
  }
  // Compared with the last request, not with the window's state; otherwise the next poll would
  // undo an F11 press. The real state is read only when the option changes, because F11 may
  // already have brought the window there.
  if (o.fullscreen != fullscreenAsked_) {
    fullscreenAsked_ = o.fullscreen;
    const bool full = (SDL_GetWindowFlags(gl_.sdl()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (full != o.fullscreen) gl_.ToggleFullscreen();
  }
}

void GameWindow::DrawFrame() {
  if (!run_) return;
  gl_.MakeCurrent();
  int w = 0, h = 0;
  gl_.DrawableSize(w, h);
  // Real time between draws, whatever time step the run was given.
  const double dt = SecondsSince(lastDraw_);
  drawer_->overlay().RecordFrame(dt);
  drawer_->Draw(*run_, pointers_, w, h, dt);
}

void GameWindow::Present() {
  gl_.Swap();
}

Picture GameWindow::LastFrame() {
  gl_.MakeCurrent();
  int w = 0, h = 0;
  gl_.DrawableSize(w, h);
  // Reads what was drawn before the swap; after it, the back buffer's contents are undefined.
  return ReadFramebuffer(w, h);
}

Picture GameWindow::Capture() {
  if (!run_) throw WindowError("the window shows no run to take a picture of");
  gl_.MakeCurrent();
  int w = 0, h = 0;
  gl_.DrawableSize(w, h);
  // A fixed step, with no RecordFrame and lastDraw_ untouched, so a capture adds no sample to the
  // frame graph.
  drawer_->Draw(*run_, pointers_, w, h, 1.0 / 60);
  return ReadFramebuffer(w, h);
}

void GameWindow::Screenshot(const std::string& path) {
  WritePng(Capture(), path);
}

void Screenshot(const std::string& path) {
  GameWindow* w = GameWindow::Current();
  if (!w) throw WindowError("cannot take the screenshot \"" + path + "\": no window is open");
  w->Screenshot(path);
}

}  // namespace window

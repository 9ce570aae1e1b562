#include "platform/window/GlWindow.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <string>

#include "platform/window/WindowError.h"

namespace window {
namespace {

constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS;

[[noreturn]] void Fail(const std::string& what) {
  throw WindowError(what + ": " + SDL_GetError());
}

}  // namespace

GlWindow::GlWindow(const WindowOptions& options) {
  // The window turns mouse and fingers into touches itself; SDL must not
  // double them by faking one from the other.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_InitSubSystem(kSubsystems) != 0) Fail("cannot start the video system");
#ifdef TRELVANE_GLES  // OpenGL ES 3.0 (WebGL 2 in the browser)
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
#else
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
#endif
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  if (options.width <= 0 || options.height <= 0) {
    SDL_QuitSubSystem(kSubsystems);
    throw WindowError("a window needs a positive size, not " + std::to_string(options.width) + "x" +
                      std::to_string(options.height));
  }
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             options.width, options.height, flags);
  if (!window_) {
    const std::string error = SDL_GetError();
    SDL_QuitSubSystem(kSubsystems);
    throw WindowError("cannot open a " + std::to_string(options.width) + "x" +
                      std::to_string(options.height) + " window: " + error);
  }
  windowed_.w = options.width;
  windowed_.h = options.height;
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    const std::string error = SDL_GetError();
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(kSubsystems);
    throw WindowError("cannot create an OpenGL 3.3 core context: " + error);
  }
  // The game paces its own frames; vsync only where it paces them anyway.
  SDL_GL_SetSwapInterval(options.fps > 0 ? 1 : 0);
}

GlWindow::~GlWindow() {
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(kSubsystems);
}

void GlWindow::DrawableSize(int& width, int& height) const {
  SDL_GL_GetDrawableSize(window_, &width, &height);
}

float GlWindow::PixelScale() const {
  int w = 0, h = 0, dw = 0, dh = 0;
  SDL_GetWindowSize(window_, &w, &h);
  SDL_GL_GetDrawableSize(window_, &dw, &dh);
  return w > 0 ? static_cast<float>(dw) / w : 1.0f;
}

void GlWindow::ToggleFullscreen() {
  const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
  if (full) {
    // Back to the window as it was: without a window manager to restore it, SDL would go on
    // reporting the screen's size for a window that never changed.
    SDL_SetWindowFullscreen(window_, 0);
    SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
    SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
    return;
  }
  SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
  SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
  // The window covers its display before it asks for full screen, so it has the size SDL then
  // reports even where no window manager carries the request out.
  SDL_Rect screen{};
  if (SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window_), 0), &screen) == 0) {
    SDL_SetWindowPosition(window_, screen.x, screen.y);
    SDL_SetWindowSize(window_, screen.w, screen.h);
  }
  SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void GlWindow::Swap() {
  SDL_GL_SwapWindow(window_);
}

void GlWindow::MakeCurrent() {
  SDL_GL_MakeCurrent(window_, context_);
}

const char* GlWindow::driver() const {
  const char* d = SDL_GetCurrentVideoDriver();
  return d ? d : "none";
}

}  // namespace window

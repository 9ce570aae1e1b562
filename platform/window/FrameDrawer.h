#pragma once
#include <memory>

#include "platform/engine/Engine.h"
#include "platform/window/DebugOverlay.h"
#include "platform/window/FontSet.h"
#include "platform/window/PointerDispatcher.h"
#include "platform/window/ScaledTarget.h"
#include "platform/window/SceneRenderer.h"
#include "platform/window/UiAtlas.h"
#include "platform/window/UiDrawer.h"

struct ImGuiContext;

namespace window {

// One whole picture of a run into the current framebuffer: the 3D scene, then
// the canvases, then the debug overlay, all through one ImGui frame. Needs a
// current OpenGL context for its whole life.
class FrameDrawer {
 public:
  // Draws the UI with the atlas (from UiAtlas::StartBaking), or with one baked
  // here.
  explicit FrameDrawer(std::unique_ptr<UiAtlas> atlas = nullptr);
  ~FrameDrawer();
  FrameDrawer(const FrameDrawer&) = delete;
  FrameDrawer& operator=(const FrameDrawer&) = delete;

  void Draw(engine::Engine& e, const PointerDispatcher& pointers, int width, int height, double dt);
  DebugOverlay& overlay() { return overlay_; }
  // True when the overlay took the mouse in the last frame (the game must not).
  bool overlayWantsMouse() const;
  const FontSet& fonts() const { return atlas_->fonts(); }
  SceneRenderer& scene() { return *scene_; }

 private:
  void FeedMouse(const engine::InputState& in, int height);

  std::unique_ptr<UiAtlas> atlas_;  // outlives the context that draws with it
  ImGuiContext* context_ = nullptr;
  std::unique_ptr<SceneRenderer> scene_;
  ScaledTarget scaled_;  // declared after the scene: released while the context is current
  std::unique_ptr<UiDrawer> ui_;
  DebugOverlay overlay_;
  bool fontsUploaded_ = false;
};

}  // namespace window

#pragma once
#include <array>

#include "platform/engine/Engine.h"
#include "platform/engine/Ref.h"
#include "platform/window/SceneRenderer.h"

namespace window {

// The F3 overlay: frame time and rate, the live objects and components, what
// the renderer drew, the scene's objects as a tree, and an inspector of the
// selected object's components and fields through their name tables. It is
// the one place that uses ImGui's own widgets.
class DebugOverlay {
 public:
  void Toggle() { visible_ = !visible_; }
  bool visible() const { return visible_; }
  // The length of the frame that just ended, in seconds.
  void RecordFrame(double seconds);
  void Draw(engine::Engine& e, const SceneRenderer::Stats& scene, int widgets);
  engine::GameObject* selected() const { return selected_.get(); }
  void Select(engine::GameObject* g) { selected_ = g; }

 private:
  void Tree(engine::GameObject& g);
  void Inspector(engine::GameObject& g);

  bool visible_ = false;
  std::array<float, 120> frameMs_{};
  int next_ = 0;
  double smoothedFps_ = 0;
  engine::Ref<engine::GameObject> selected_;
};

}  // namespace window

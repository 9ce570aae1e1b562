#pragma once
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"

namespace window {

// Turns the frame's touches into UI presses, as a touch screen does: a button
// clicks when a finger that went down on it comes up still over it; a slider
// follows the finger that grabbed it. Each finger works on its own, so two
// buttons can be held at once. Panels over a button take its touches (the hit
// test gives the top-most target).
class PointerDispatcher {
 public:
  // Runs over e.input()'s touches; call once per frame, before the frame steps.
  void Dispatch(engine::Engine& e);
  // A finger holds the button and is still over it.
  bool IsPressed(const ui::Button& button) const;
  // The interactable button under the mouse pointer, for hover looks.
  const ui::Button* hovered() const { return hovered_.get(); }
  // Forgets every hold (a new run, or input taken away).
  void Reset() { holds_.clear(); }

 private:
  struct Hold {
    int finger;
    engine::Ref<ui::Button> button;
    engine::Ref<ui::Slider> slider;
    bool over = true;
  };
  Hold* Find(int finger);

  std::vector<Hold> holds_;
  engine::Ref<ui::Button> hovered_;
};

}  // namespace window

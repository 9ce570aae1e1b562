#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Rect.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace ui {

class Button;

// Plays a screen's buttons and sliders with the keys or a pad: the arrows, the
// D-pad or the left stick move the focus to the nearest control that way;
// Enter and A press it (a slider moves with left and right); Escape and B press
// the screen's back button. Only controls a tap would reach can take the focus
// (a panel over a button hides it), and the focus starts on the main action of
// what shows, again whenever that changes. A button that cannot be pressed can
// still be focused and says why. One per scene.
class Navigator : public engine::Component {
  ENGINE_COMPONENT(Navigator)

 public:
  // In a level the pad's Start pauses and resumes, as Escape does, and a pad
  // pulled out pauses; in the menus Start presses the focused button.
  bool startIsBack = false;
  // Set while another control takes the keys and the pad (a remap waiting for
  // the new key): the focus stays where it is and nothing is pressed.
  bool held = false;

  // The control with the focus (a Button's or a Slider's object), or nullptr.
  engine::GameObject* focused() const { return focus_.get(); }
  // The scene's navigator, or nullptr.
  static const Navigator* Of(const engine::Engine& e);

  void Update() override;

  ENGINE_FIELDS(startIsBack)

 private:
  struct Control {
    engine::GameObject* object;
    Rect rect;
  };
  std::vector<Control> Reachable() const;
  void Move(const std::vector<Control>& controls, Vec2 direction);
  Vec2 Steps();

  engine::Ref<engine::GameObject> focus_;
  float stickX_ = 0.0f, stickY_ = 0.0f;
  double stickRepeat_ = 0.0;
};

}  // namespace ui

#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace ui {

class Image;

// One entry of a button's onClick list: a handler of the target's name table,
// with its int argument when the handler takes one.
struct ButtonBinding {
  engine::Ref<engine::Component> target;
  std::string handler;
  std::optional<int> arg;
};

// What a button means to the keys and the pad (ui::Navigator): the screen's
// main action takes the focus first; Escape and the pad's B press the back
// button; Escape and Start press the pause button.
enum class ButtonRole { Plain, Main, Back, Pause };

// A pressable widget; its Image on the same object is what the pointer hits.
class Button : public engine::Component {
  ENGINE_COMPONENT(Button)

 public:
  bool interactable = true;
  std::vector<ButtonBinding> onClick;
  ButtonRole role = ButtonRole::Plain;
  // Whether the keys and the pad can focus it (the driving controls cannot).
  bool focusable = true;
  // Said while it is focused and not interactable ("Complete level 3 first").
  std::string lockedReason;

  // Binds handler of target's class. Throws engine::BuildError naming this
  // button's object, the class and the handler when the class has no such
  // handler, or when arg is given to a handler without an int (or missing for
  // one with an int).
  void AddListener(engine::Component& target, std::string_view handler,
                   std::optional<int> arg = {});
  void RemoveAllListeners() { onClick.clear(); }

  // Runs every binding whose target is still alive, in order, whatever the
  // button's own state (as a scene's event list does). A handler that throws is
  // logged with its class and name, and the rest still run.
  void Click();
  // A press by the player: clicks only while the button is enabled, on an
  // active object, and interactable. True when it clicked.
  bool Press();

  Image* image() const;

  // Bindings to components inside a copied hierarchy follow the copy.
  void RemapReferences(const engine::Remapper& map) override;

  ENGINE_FIELDS(interactable)
};

}  // namespace ui

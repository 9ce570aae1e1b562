/*
 * Binds named handlers of components to a button and runs them when it is clicked. AddListener
 * checks a binding against the target's type as it is made, Click looks the handler up again by
 * name and calls it, and Press adds the player's conditions before Click.
 */
#include "platform/ui/Button.h"

#include <exception>

#include "platform/engine/Engine.h"
#include "platform/ui/Image.h"

namespace ui {

void Button::AddListener(engine::Component& target, std::string_view handler,
                         std::optional<int> arg) {
  const engine::TypeInfo& type = target.Type();
  const std::string where = "button \"" + ObjectName() + "\": ";
  const std::string what = type.name + "." + std::string(handler);
  const engine::HandlerInfo* h = type.FindHandler(handler);
  if (!h) {
    throw engine::BuildError(where + type.name + " has no handler \"" + std::string(handler) +
                             "\" (on \"" + target.ObjectName() + "\")");
  }
  if (h->takesInt && !arg) {
    throw engine::BuildError(where + what + " takes an int, but the binding gives none");
  }
  if (!h->takesInt && arg) {
    throw engine::BuildError(where + what + " takes no argument, but the binding gives " +
                             std::to_string(*arg));
  }
  onClick.push_back({engine::Ref<engine::Component>(&target), std::string(handler), arg});
}

void Button::Click() {
  // Taken before any handler runs, since a handler may destroy this button and the log is still
  // needed afterwards.
  engine::Engine& e = gameObject().engine();
  // A copy: a handler may rebind, or destroy, this very button.
  const std::vector<ButtonBinding> bindings = onClick;
  for (const ButtonBinding& b : bindings) {
    engine::Component* target = b.target.get();
    // Tested at each turn, as an earlier handler may have destroyed this target.
    if (!target) continue;
    const engine::TypeInfo& type = target->Type();
    const engine::HandlerInfo* h = type.FindHandler(b.handler);
    if (!h) continue;  // AddListener checked it; the table does not change
    try {
      // For a binding made by AddListener, the 0 is passed only to handlers that take no int.
      h->invoke(*target, b.arg.value_or(0));
    } catch (const std::exception& ex) {
      e.log().Write(type.name + "." + b.handler + " failed: " + ex.what(), engine::LogLevel::Error);
    }
  }
}

bool Button::Press() {
  if (!interactable || !isActiveAndEnabled()) return false;
  Click();
  return true;
}

Image* Button::image() const {
  return gameObject().GetComponent<Image>();
}

void Button::RemapReferences(const engine::Remapper& map) {
  Component::RemapReferences(map);
  // onClick is not in ENGINE_FIELDS, so its targets are remapped here.
  for (ButtonBinding& b : onClick) b.target = engine::names::RemapRef(b.target, map);
}

}  // namespace ui

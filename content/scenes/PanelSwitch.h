#pragma once
#include "platform/engine/Engine.h"

namespace content {

// Scene wiring for buttons that only show or hide an object (the quit dialog's
// opener, the less-cash panel's dismiss button): no game handler does that.
class PanelSwitch : public engine::Component {
  ENGINE_COMPONENT(PanelSwitch)
 public:
  engine::Ref<engine::GameObject> target;
  ENGINE_FIELDS(target)

  void Show() { target->SetActive(true); }
  void Hide() { target->SetActive(false); }
  ENGINE_HANDLERS(Show, Hide)
};

}  // namespace content

#pragma once
#include <string>

#include "platform/engine/Component.h"
#include "platform/render/Color.h"

namespace ui {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

// A label over the object's UiRect. Labels let clicks through unless
// raycastTarget is set, so a caption never hides the button it sits on.
class Text : public engine::Component {
  ENGINE_COMPONENT(Text)

 public:
  std::string text;
  int fontSize = 14;  // reference pixels
  render::Color color{0.196f, 0.196f, 0.196f, 1.0f};
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool bold = false;
  bool raycastTarget = false;

  ENGINE_FIELDS(text, fontSize, bold, raycastTarget)
};

}  // namespace ui

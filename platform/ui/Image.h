#pragma once
#include <memory>

#include "platform/engine/Component.h"
#include "platform/render/Color.h"
#include "platform/ui/Sprite.h"

namespace ui {

enum class ImageType { Simple, Sliced, Filled };

// A sprite tinted by color over the object's UiRect. While enabled with
// raycastTarget on, it takes the clicks and touches that land on it, so a panel
// shown over buttons shields them.
class Image : public engine::Component {
  ENGINE_COMPONENT(Image)

 public:
  std::shared_ptr<Sprite> sprite;  // empty: a plain rectangle of color
  render::Color color = render::Color::white;
  bool raycastTarget = true;
  ImageType type = ImageType::Simple;
  float fillAmount = 1.0f;  // the shown part, left to right, of a Filled image
  bool preserveAspect = false;

  ENGINE_FIELDS(sprite, raycastTarget, fillAmount, preserveAspect)
};

}  // namespace ui

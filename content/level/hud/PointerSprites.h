#pragma once
// Arrow pictures for the HUD's guidance and the route map's truck, one per few degrees of turn:
// UI images do not turn, so each heading has a picture of its own, painted when first drawn.
#include <memory>

#include "platform/ui/Sprite.h"

namespace content::level::hud {

class PointerSprites {
 public:
  static constexpr int kSteps = 72;  // 5 degrees apart
  // A white arrow with a dark rim turned degrees clockwise from pointing up the screen.
  static std::shared_ptr<ui::Sprite> Guide(float degrees);
  // A small white dart with a dark rim for a marker on a map, turned the same way.
  static std::shared_ptr<ui::Sprite> Dart(float degrees);
};

}  // namespace content::level::hud

#pragma once
// The painted landscape behind the 2D screens (splash, level selection,
// loading): a dusk sky with a low sun and soft clouds, three ranges of hills
// with pines on the nearest, and a road winding away, drawn into a texture in
// code. It is wider than any phone screen (kLandscapeAspect), so it is shown
// cropped at the sides rather than stretched.
#include <memory>

#include "platform/ui/Sprite.h"

namespace content::art {

// Width over height of the painting: 2.4, wider than a 21:9 phone.
inline constexpr float kLandscapeAspect = 2.4f;

std::shared_ptr<ui::Sprite> LandscapeSprite();

}  // namespace content::art

#pragma once
// The painted landscape behind the 2D screens (level selection, loading):
// a dusk sky, a low sun, two ranges of hills and a road winding away, drawn
// into a texture in code.
#include <memory>

#include "platform/ui/Sprite.h"

namespace content::art {

std::shared_ptr<ui::Sprite> LandscapeSprite();

}  // namespace content::art

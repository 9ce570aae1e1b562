/*
 * Copies each paint's colour onto the swatch of the same index once at start, skipping empty
 * entries.
 */
#include "content/level/hud/TankerSwatches.h"

namespace content::level::hud {

void TankerSwatches::Start() {
  const auto& paints = manager->Tex;
  for (std::size_t k = 0; k < swatches.size() && k < paints.size(); ++k) {
    if (paints[k] && swatches[k]) swatches[k]->color = paints[k]->color;
  }
}

}  // namespace content::level::hud

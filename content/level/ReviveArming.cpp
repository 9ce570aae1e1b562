/*
 * Polls until one fresh load is switched on, then activates the armed objects.
 */
#include "content/level/ReviveArming.h"

namespace content::level {

void ReviveArming::LateUpdate() {
  if (done) return;
  for (const auto& load : freshLoads) {
    if (load && load->activeSelf()) {
      for (const auto& g : armed)
        if (g) g->SetActive(true);
      // Latches, so armed objects switched off later stay off.
      done = true;
      return;
    }
  }
}

}  // namespace content::level

// The looks along every route: the road strip, the stations, water in the fail zones, signs and
// trees beside the road.
#include "content/level/LevelParts.h"

namespace content::level {

void DressRoutes(Level& L) {
  (void)L;
}

}  // namespace content::level

#pragma once
// The road markings and sign of a station's fuel bay, added into a merged mesh in the bay's frame
// (x to the driver's right, z along the road, y = 0 on the road's surface): a red box on the
// lane by the pumps, edged in white with FUEL painted across it for the arriving driver, and a
// FUEL sign at its near end beside the road.
#include "content/StationBay.h"
#include "content/level/scenery/MeshMerger.h"

namespace content::scenery {

class BayMarkings {
 public:
  static void Paint(MeshMerger& m, const StationBay& bay, float roadWidth);
};

}  // namespace content::scenery

#pragma once
// The load body of each kind, fitted to the physics bed so the loads rest on what is drawn: the
// cargo truck's drop-side bed, the dumper's tipper, truck 3's stake bed and the tanker's tank.
// The garage's trucks also carry a load that is only for show.
#include "content/level/trucks/PartMesh.h"
#include "platform/vehicle/TruckTuning.h"

namespace content::level::trucks {

class TruckShape;

class LoadShape {
 public:
  static void Add(TruckShape& shape);
  // Crates, gravel or logs on the bed, vertex-coloured; nothing for the tanker.
  static PartMesh ShowLoad(vehicle::TruckKind kind);
};

}  // namespace content::level::trucks

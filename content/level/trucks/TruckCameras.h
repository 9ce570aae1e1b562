#pragma once
// The level's cameras: the follow camera, the default view of every truck, and each truck's
// cabin view (at the driver's eyes, looking down the road over the dashboard) and second view
// (high behind the truck, to see the road ahead and the load). The two views of a truck ride
// on it and start switched off; the camera button switches them.
#include "platform/engine/Engine.h"
#include "platform/vehicle/TruckTuning.h"

namespace content::level::trucks {

struct TruckViews {
  engine::GameObject* cabin = nullptr;
  engine::GameObject* second = nullptr;
};

class TruckCameras {
 public:
  // "MainCamera", following target.
  static engine::GameObject* Follow(engine::Engine& e, engine::Transform& target);
  // "CabinCamera" and "SecondCamera" under truck, inactive.
  static TruckViews Views(engine::GameObject& truck, vehicle::TruckKind kind);
};

}  // namespace content::level::trucks

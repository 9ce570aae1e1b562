#pragma once
// A truck of any kind with its cargo on a long flat road, driven step by step.
#include <cmath>
#include <string>

#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/TruckBuilder.h"
#include "platform/vehicle/VehicleController.h"
#include "support/Recorder.h"

namespace vehicle_kit {

using engine::Engine;
using engine::GameObject;
using engine::Vec3;
using testing_support::EngineHarness;
using vehicle::TruckKind;

constexpr double kStep = 0.02;

// A 60 m wide road from z = -200 to z = 3000, its surface at y = 0.
inline void FlatRoad(Engine& e) {
  auto* road = e.CreateObject("Road")->AddComponent<physics::MeshCollider>();
  road->vertices = {{-30, 0, -200}, {30, 0, -200}, {-30, 0, 3000}, {30, 0, 3000}};
  road->triangles = {0, 2, 1, 1, 2, 3};
}

struct TestDrive {
  vehicle::BuiltTruck truck;
  TruckKind kind;
  EngineHarness h;

  explicit TestDrive(TruckKind k, bool cargo = true, Vec3 start = Vec3(0.0f))
      : kind(k), h([&](Engine& e) {
          FlatRoad(e);
          truck = vehicle::TruckBuilder::Build(e, k, "Truck");
          truck.truck->transform().SetPosition(start);
          if (cargo) truck.cargo = vehicle::TruckBuilder::LoadCargo(*truck.truck, k);
        }) {
    h.Frames(50, kStep);  // settles on its wheels
  }

  int OnBed() const {
    int n = 0;
    for (GameObject* b : truck.cargo) n += vehicle::TruckBuilder::OnBed(*truck.truck, kind, *b);
    return n;
  }
  float speed() const { return truck.controller->speed; }
  Vec3 position() const { return truck.truck->transform().position(); }

  // Holds the command for that many game seconds.
  void Hold(float throttle, float steer, float brake, double seconds) {
    truck.controller->SetScriptedInput(throttle, steer, brake, seconds);
    const int steps = static_cast<int>(std::lround(seconds / kStep));
    h.Frames(steps, kStep);
  }
  // Full throttle straight ahead until the speed is reached (or a minute passed).
  void DriveUpTo(float kmh) {
    for (int i = 0; i < 3000 && speed() < kmh; ++i) Hold(1, 0, 0, kStep);
  }
};

}  // namespace vehicle_kit

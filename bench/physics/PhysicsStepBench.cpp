// One frame with one fixed step of a level's physics: four trucks (one of them
// switched on and driving, its twelve cargo bodies on the bed), a 257 x 257
// heightfield, a road mesh of 20,000 triangles and 300 trigger zones along it.
#include <benchmark/benchmark.h>

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/TerrainCollider.h"
#include "platform/vehicle/TruckBuilder.h"
#include "platform/vehicle/VehicleController.h"

namespace {

using engine::Engine;
using engine::Vec3;

// Bounds of the road along z. Its mesh, the zones, the trucks' starting place and the point where
// the driven truck is put back are all measured from these two.
constexpr float kRoadStart = -1000.0f, kRoadEnd = 1000.0f;

class Zone : public engine::Component {
  ENGINE_COMPONENT(Zone)
 public:
  int visits = 0;
  void OnTriggerEnter(physics::Collider&) override { ++visits; }
};

// Gentle waves between -0.3 and 0.3, one about every 251 units of z.
float RoadHeight(float z) {
  return 0.3f * std::sin(z / 40.0f);
}

// Along x = 0 the ground stays at -3, below the road's lowest point of -0.3, so the truck rests on
// the mesh and not on the heightfield. The slope factor stops growing at 400 units from the
// middle, which keeps the hills between -3 and 37.
void Terrain(Engine& e) {
  constexpr int kSide = 257;
  constexpr float kSize = 2048.0f;
  std::vector<float> heights(kSide * kSide);
  for (int z = 0; z < kSide; ++z) {
    for (int x = 0; x < kSide; ++x) {
      // 257 samples bound 256 cells of 8 units: x = 0 gives -1024, x = 128 gives 0 and x = 256
      // gives 1024.
      const float wx = x * kSize / (kSide - 1) - kSize / 2,
                  wz = z * kSize / (kSide - 1) - kSize / 2;
      // Low under the road, hills away from it.
      heights[z * kSide + x] =
          -3.0f + std::min(std::fabs(wx) * 0.05f, 20.0f) * (1.0f + std::sin(wz / 70.0f));
    }
  }
  engine::GameObject* land = e.CreateObject("Terrain");
  // Shifted by half the size so that the samples lie at the world coordinates their heights were
  // computed for.
  land->transform().SetPosition(Vec3(-kSize / 2, 0.0f, -kSize / 2));
  land->AddComponent<physics::TerrainCollider>()->SetHeights(std::move(heights), kSide,
                                                             {kSize, kSize});
}

void Road(Engine& e) {
  constexpr int kRows = 5000, kAcross = 2;  // 5000 x 2 quads: 20,000 triangles
  auto* road = e.CreateObject("Road")->AddComponent<physics::MeshCollider>();
  for (int r = 0; r <= kRows; ++r) {
    const float z = kRoadStart + (kRoadEnd - kRoadStart) * r / kRows;
    for (int a = 0; a <= kAcross; ++a)
      road->vertices.push_back({-6.0f + 6.0f * a, RoadHeight(z), z});
  }
  for (int r = 0; r < kRows; ++r) {
    for (int a = 0; a < kAcross; ++a) {
      // Each row holds three vertices, so the first quad has i = 0 and j = 3 and yields triangles
      // 0, 3, 1 and 1, 3, 4. Both wind the same way, with their normals up.
      const int i = r * (kAcross + 1) + a, j = i + kAcross + 1;
      road->triangles.insert(road->triangles.end(), {i, j, i + 1, i + 1, j, j + 1});
    }
  }
}

void Zones(Engine& e) {
  for (int i = 0; i < 300; ++i) {
    engine::GameObject* z = e.CreateObject("Zone" + std::to_string(i));
    const float at = kRoadStart + 50.0f + i * 6.3f;
    // Every third zone lies across the road; the others span x from 9 to 21, beyond the road's
    // edge at 6, and add colliders the truck passes by.
    z->transform().SetPosition(Vec3(i % 3 == 0 ? 0.0f : 15.0f, 2.0f, at));
    auto* box = z->AddComponent<physics::BoxCollider>();
    box->size = Vec3(12.0f, 4.0f, 3.0f);
    box->isTrigger = true;
    z->AddComponent<Zone>();
  }
}

void BM_PhysicsStep(benchmark::State& state) {
  Engine e;
  vehicle::BuiltTruck driven;
  e.AddScene(0, "Level", [&](Engine& en) {
    Terrain(en);
    Road(en);
    Zones(en);
    engine::GameObject* group = en.CreateObject("Trucks");
    for (auto kind : {vehicle::TruckKind::CargoTruck, vehicle::TruckKind::Dumper,
                      vehicle::TruckKind::Truck3, vehicle::TruckKind::OilTanker}) {
      vehicle::BuiltTruck t = vehicle::TruckBuilder::Build(en, kind, "Truck", &group->transform());
      t.truck->transform().SetPosition(Vec3(0.0f, 0.5f, kRoadStart + 20.0f));
      if (kind == vehicle::TruckKind::CargoTruck) {
        t.cargo = vehicle::TruckBuilder::LoadCargo(*t.truck, kind);
        driven = t;
      } else {
        // All four trucks share one starting place, so only the driven one may stay active there.
        t.truck->SetActive(false);
      }
    }
  });
  e.Begin();
  for (int i = 0; i < 100; ++i) e.Step(0.02);  // settle
  for (auto _ : state) {
    driven.controller->SetScriptedInput(0.6f, 0.0f, 0.0f, 1.0);
    e.Step(0.02);
    // Put back at z = 900, before the road runs out, with the timer paused so that the move isn't
    // measured.
    if (driven.truck->transform().position().z > kRoadEnd - 100.0f) {
      state.PauseTiming();
      driven.truck->transform().SetPosition(Vec3(0.0f, 0.5f, kRoadStart + 20.0f));
      state.ResumeTiming();
    }
  }
  auto& world = physics::PhysicsWorld::Of(e);
  state.counters["bodies"] = static_cast<double>(world.bodyCount());
  state.counters["colliders"] = static_cast<double>(world.colliderCount());
  // The speed after the last step, not an average.
  state.counters["kmh"] = driven.controller->speed;
}
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

}  // namespace

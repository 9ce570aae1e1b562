/*
 * Turns a row of the tuning table into game objects: Build makes the truck with its body,
 * controller and box colliders, and LoadCargo then stacks separate rigid bodies on the bed.
 * Positions are in the truck's own space, whose origin is on the ground, and the bed parts, the
 * cargo and the OnBed test share the same BedTuning, so a change there moves them together. Build
 * does not call LoadCargo and leaves BuiltTruck::cargo empty; the caller has to load and store it.
 */
#include "TruckBuilder.h"

#include <cmath>

#include "VehicleController.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"

namespace vehicle {
namespace {

using engine::GameObject;
using engine::Vec3;

constexpr float kWall = 0.1f;    // thickness of the bed's floor, lips and gates
constexpr float kRowGap = 0.1f;  // between rows of cargo

// The part gets a collider but no Rigidbody of its own, unlike the cargo boxes, which have one
// each.
GameObject* Part(engine::Engine& e, GameObject& truck, const std::string& name, const Vec3& center,
                 const Vec3& size, const std::shared_ptr<physics::PhysicsMaterial>& material) {
  GameObject* g = e.CreateObject(name, &truck.transform());
  g->transform().SetLocalPosition(center);
  auto* box = g->AddComponent<physics::BoxCollider>();
  box->size = size;
  box->material = material;
  return g;
}

}  // namespace

// Made on the first call and shared from then on, so changing the returned material changes it for
// each collider that uses it.
const std::shared_ptr<physics::PhysicsMaterial>& TruckBuilder::BodyMaterial() {
  static const auto m = physics::PhysicsMaterial::Make("Player", 0.5f);
  return m;
}
const std::shared_ptr<physics::PhysicsMaterial>& TruckBuilder::BedMaterial() {
  static const auto m = physics::PhysicsMaterial::Make("TruckBed", 0.6f);
  return m;
}
const std::shared_ptr<physics::PhysicsMaterial>& TruckBuilder::CargoMaterial() {
  static const auto m = physics::PhysicsMaterial::Make("Cargo", 0.45f);
  return m;
}

BuiltTruck TruckBuilder::Build(engine::Engine& e, TruckKind kind, const std::string& name,
                               engine::Transform* parent) {
  const TruckTuning& t = TuningFor(kind);
  BuiltTruck out;
  GameObject& truck = *e.CreateObject(name, parent);
  truck.tag = "Player";
  out.truck = &truck;
  out.body = truck.AddComponent<physics::Rigidbody>();
  out.body->mass = t.mass;
  out.controller = truck.AddComponent<VehicleController>();
  out.controller->kind = static_cast<int>(kind);
  Part(e, truck, "Chassis", t.chassis.center, t.chassis.size, BodyMaterial());
  Part(e, truck, "Cab", t.cab.center, t.cab.size, BodyMaterial());
  const BedTuning& bed = t.bed;
  // Without a loose bed the truck is finished here, with chassis and cab as its only parts.
  if (!bed.loose) return out;
  const float length = bed.front - bed.back;
  const float middle = (bed.front + bed.back) * 0.5f;
  const float width = 2.0f * (bed.halfWidth + kWall);
  // Centred half a thickness below floorY so that the slab's top is exactly at floorY, where the
  // cargo rests. The lips, headboard and tailgate are likewise shifted outwards by half a
  // thickness, which leaves the full inside measure free.
  Part(e, truck, "BedFloor", {0.0f, bed.floorY - kWall * 0.5f, middle}, {width, kWall, length},
       BedMaterial());
  for (float side : {-1.0f, 1.0f}) {
    Part(e, truck, side < 0 ? "LeftLip" : "RightLip",
         {side * (bed.halfWidth + kWall * 0.5f), bed.floorY + bed.lipHeight * 0.5f, middle},
         {kWall, bed.lipHeight, length}, BedMaterial());
  }
  Part(e, truck, "Headboard",
       {0.0f, bed.floorY + bed.headboardHeight * 0.5f, bed.front + kWall * 0.5f},
       {width, bed.headboardHeight, kWall}, BedMaterial());
  Part(e, truck, "Tailgate",
       {0.0f, bed.floorY + bed.tailgateHeight * 0.5f, bed.back - kWall * 0.5f},
       {width, bed.tailgateHeight, kWall}, BedMaterial());
  return out;
}

std::vector<GameObject*> TruckBuilder::LoadCargo(GameObject& truck, TruckKind kind) {
  const BedTuning& bed = TuningFor(kind).bed;
  std::vector<GameObject*> boxes;
  if (!bed.loose) return boxes;
  engine::Engine& e = truck.engine();
  const Vec3 s = bed.boxSize;
  // The free width is shared equally between the columns and both lips. For the cargo truck (2.2 -
  // 2 * 0.95) / 3 gives 0.1 m, which puts the column centres at -0.525 and 0.525.
  const float gapX =
      (2.0f * bed.halfWidth - bed.columns * s.x) / static_cast<float>(bed.columns + 1);
  // Rows packed from the headboard: under braking the load leans on it as a block.
  const float gapZ = kRowGap;
  for (int layer = 0; layer < bed.layers; ++layer) {
    for (int row = 0; row < bed.rows; ++row) {
      for (int column = 0; column < bed.columns; ++column) {
        GameObject* g =
            e.CreateObject("Box" + std::to_string(boxes.size() + 1), &truck.transform());
        g->tag = "Box";
        // Each term finds a box's centre. On the cargo truck the rows lie at z 0.85, -0.55 and
        // -1.95, and the layers at y 1.6 and 2.202; the extra 2 mm per layer keeps stacked boxes
        // from starting in contact.
        g->transform().SetLocalPosition(
            {-bed.halfWidth + gapX + (gapX + s.x) * column + s.x * 0.5f,
             bed.floorY + s.y * (static_cast<float>(layer) + 0.5f) + 0.002f * layer,
             bed.front - gapZ - (gapZ + s.z) * row - s.z * 0.5f});
        auto* box = g->AddComponent<physics::BoxCollider>();
        box->size = s;
        box->material = CargoMaterial();
        g->AddComponent<physics::Rigidbody>()->mass = bed.boxMass;
        boxes.push_back(g);
      }
    }
  }
  return boxes;
}

bool TruckBuilder::OnBed(const GameObject& truck, TruckKind kind, const GameObject& box) {
  const BedTuning& bed = TuningFor(kind).bed;
  // Tested in the truck's space, so slopes and turns don't matter. Only the box's centre counts,
  // and there is no upper limit, so the top layer is on the bed too. For a truck without a loose
  // bed halfWidth is 0 and the answer is always false.
  const Vec3 p = truck.transform().InverseTransformPoint(box.transform().position());
  return std::fabs(p.x) < bed.halfWidth && p.y > bed.floorY && p.z < bed.front && p.z > bed.back;
}

}  // namespace vehicle

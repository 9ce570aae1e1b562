#include "content/level/CargoLoads.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/vehicle/TruckBuilder.h"

namespace content::level {
namespace {

using engine::Vec3;

// How a piece looks; its collider is always the box of its size.
enum class Shape { Crate, LyingCylinder, UprightCylinder, Rock, Tractor };

// One load: identical pieces in a grid on the bed, each piece a strapped bundle of perX by perZ
// items (one rigid body, so the physics stays cheap). Pieces stay squat (no taller than wide) so
// a careful driver keeps them on board; a hard swerve throws them off.
struct LoadKind {
  const char* name;
  Shape shape;
  Vec3 item;  // one item of a bundle, metres
  int perX, perZ;
  float mass;  // of a bundle
  int columns, rows, layers;
  render::Color color;
};

// clang-format off
constexpr LoadKind kLoads[CargoLoads::kItems] = {
    {"GasCylinder", Shape::LyingCylinder,   {0.45f, 0.45f, 1.05f}, 2, 2, 180, 2, 2, 1, {0.85f, 0.2f, 0.15f}},
    {"OilBarrel",   Shape::UprightCylinder, {0.5f, 0.6f, 0.5f},   2, 4, 280, 2, 1, 1, {0.15f, 0.35f, 0.75f}},
    {"OilBarrelB",  Shape::UprightCylinder, {0.5f, 0.6f, 0.5f},   2, 2, 140, 2, 2, 1, {0.9f, 0.65f, 0.1f}},
    {"WoodenBox",   Shape::Crate,           {1.0f, 0.7f, 1.05f},  1, 2, 160, 2, 2, 1, {0.62f, 0.42f, 0.22f}},
    {"Wood",        Shape::LyingCylinder,   {0.34f, 0.34f, 4.2f}, 3, 1, 270, 2, 1, 1, {0.5f, 0.33f, 0.18f}},
    {"WoodSlide",   Shape::Crate,           {2.0f, 0.12f, 4.2f},  1, 1, 60,  1, 1, 4, {0.78f, 0.6f, 0.38f}},
    {"Stones",      Shape::Rock,            {0.5f, 0.45f, 0.55f}, 2, 4, 440, 2, 1, 1, {0.5f, 0.48f, 0.46f}},
    {"Tractor",     Shape::Tractor,         {1.7f, 1.3f, 2.8f},   1, 1, 1200, 1, 1, 1, {0.2f, 0.6f, 0.2f}},
    {"SandBags",    Shape::Crate,           {0.5f, 0.35f, 0.95f}, 2, 2, 240, 2, 2, 1, {0.82f, 0.74f, 0.52f}},
};
// clang-format on

constexpr float kGap = 0.06f;  // between pieces, so none starts touching another

struct Look {
  std::shared_ptr<render::Mesh> mesh;
  std::shared_ptr<render::Material> material;
};

// Meshes and materials are shared by every copy of a load.
const Look& LookOf(int item) {
  static Look looks[CargoLoads::kItems];
  Look& l = looks[item];
  if (l.mesh) return l;
  const LoadKind& k = kLoads[item];
  const std::string name = std::string("Cargo") + k.name;
  switch (k.shape) {
    case Shape::LyingCylinder:
    case Shape::UprightCylinder:
      l.mesh = render::Mesh::Cylinder(name, 0.5f, 1.0f, 10);
      break;
    case Shape::Rock:
      l.mesh = render::Mesh::Sphere(name, 0.5f, 6, 4);
      break;
    case Shape::Crate:
    case Shape::Tractor:
      l.mesh = render::Mesh::Box(name);
      break;
  }
  l.material = render::Material::Create(name, render::ShaderKind::Lit, k.color);
  return l;
}

engine::GameObject* Visual(engine::Engine& e, engine::GameObject& parent, const Look& look,
                           const Vec3& position, const Vec3& scale, const engine::Quat& turn) {
  engine::GameObject* g = e.CreateObject("Look", &parent.transform());
  g->transform().SetLocalPosition(position);
  g->transform().SetLocalRotation(turn);
  g->transform().SetLocalScale(scale);
  g->AddComponent<render::MeshFilter>()->mesh = look.mesh;
  g->AddComponent<render::MeshRenderer>()->materials = {look.material};
  return g;
}

// The size of one bundle: its items side by side.
Vec3 BundleSize(const LoadKind& k) {
  return {k.item.x * k.perX, k.item.y, k.item.z * k.perZ};
}

void DressItem(engine::Engine& e, engine::GameObject& piece, const LoadKind& k, const Look& look,
               const Vec3& at) {
  const engine::Quat none(1, 0, 0, 0);
  constexpr float kFill = 0.96f;  // items a little smaller than their slot, so each reads apart
  const Vec3 s = k.item * kFill;
  switch (k.shape) {
    case Shape::LyingCylinder:  // the cylinder's axis along the truck
      Visual(e, piece, look, at, {s.x, s.z, s.y}, engine::QuatFromEuler({90, 0, 0}));
      break;
    case Shape::UprightCylinder:
    case Shape::Rock:
    case Shape::Crate:
      Visual(e, piece, look, at, s, none);
      break;
    case Shape::Tractor: {
      static const std::shared_ptr<render::Mesh> wheel =
          render::Mesh::Cylinder("TractorWheel", 0.5f, 1.0f, 12);
      static const auto tyre =
          render::Material::Create("TractorTyre", render::ShaderKind::Lit, {0.08f, 0.08f, 0.08f});
      const Look tyres{wheel, tyre};
      const Vec3 t = k.item;
      Visual(e, piece, look, {0, 0.05f, -0.2f}, {t.x * 0.6f, t.y * 0.45f, t.z * 0.75f}, none);
      Visual(e, piece, look, {0, t.y * 0.25f, -0.75f}, {t.x * 0.7f, t.y * 0.5f, t.z * 0.3f}, none);
      for (float side : {-1.0f, 1.0f}) {
        Visual(e, piece, tyres, {side * t.x * 0.38f, -t.y * 0.12f, -0.8f}, {1.0f, 0.35f, 1.0f},
               engine::QuatFromEuler({0, 0, 90}));
        Visual(e, piece, tyres, {side * t.x * 0.38f, -t.y * 0.28f, 0.9f}, {0.65f, 0.3f, 0.65f},
               engine::QuatFromEuler({0, 0, 90}));
      }
      break;
    }
  }
}

void Dress(engine::Engine& e, engine::GameObject& piece, int item) {
  const LoadKind& k = kLoads[item];
  const Look& look = LookOf(item);
  const Vec3 bundle = BundleSize(k);
  for (int x = 0; x < k.perX; ++x)
    for (int z = 0; z < k.perZ; ++z)
      DressItem(e, piece, k, look,
                {-bundle.x * 0.5f + k.item.x * (x + 0.5f), 0, -bundle.z * 0.5f + k.item.z * (z + 0.5f)});
}

}  // namespace

engine::GameObject* CargoLoads::Build(engine::GameObject& truck, vehicle::TruckKind kind, int item,
                                      const std::string& name) {
  if (item < 0 || item >= kItems)
    throw std::out_of_range("cargo item " + std::to_string(item) + " is outside 0 to 8");
  const vehicle::BedTuning& bed = vehicle::TuningFor(kind).bed;
  if (!bed.loose)
    throw std::out_of_range("truck \"" + truck.name + "\" has no load bed for cargo");
  engine::Engine& e = truck.engine();
  const LoadKind& k = kLoads[item];
  engine::GameObject* group = e.CreateObject(name, &truck.transform());
  group->SetActive(false);
  const float width = 2.0f * bed.halfWidth;
  const Vec3 size = BundleSize(k);
  const float gapX = std::max(kGap, (width - k.columns * size.x) / (k.columns + 1));
  const float spanX = k.columns * size.x + (k.columns - 1) * gapX;
  int n = 0;
  for (int layer = 0; layer < k.layers; ++layer) {
    for (int row = 0; row < k.rows; ++row) {
      for (int column = 0; column < k.columns; ++column) {
        engine::GameObject* piece =
            e.CreateObject(std::string(k.name) + std::to_string(++n), &group->transform());
        piece->tag = "Box";
        piece->transform().SetLocalPosition(
            {-spanX * 0.5f + size.x * 0.5f + (size.x + gapX) * column,
             bed.floorY + 0.01f + (size.y + 0.01f) * layer + size.y * 0.5f,
             bed.front - kGap - (kGap + size.z) * row - size.z * 0.5f});
        auto* box = piece->AddComponent<physics::BoxCollider>();
        box->size = size;
        box->material = vehicle::TruckBuilder::CargoMaterial();
        piece->AddComponent<physics::Rigidbody>()->mass = k.mass;
        Dress(e, *piece, item);
      }
    }
  }
  return group;
}

}  // namespace content::level

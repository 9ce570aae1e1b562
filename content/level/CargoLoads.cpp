#include "content/level/CargoLoads.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

#include "content/art/CargoColors.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/vehicle/TruckBuilder.h"

namespace content::level {
namespace {

using engine::Vec3;

// How a piece looks; its collider is always the box of its size. Each matches the picture on
// its cargo tile (CargoIcons): gas bottles standing with a steel valve and a white band, barrels
// with two dark hoops, crates with dark straps, logs with their pale cut ends, the tractor with
// its cab glass and yellow hubs.
enum class Shape { Crate, Bottle, Barrel, Log, Plank, Rock, Tractor, Bag };

// One load: identical pieces in a grid on the bed, each piece a strapped bundle of perX by perZ
// items (one rigid body, so the physics stays cheap). Pieces stay squat (no taller than wide) so
// a careful driver keeps them on board; a hard swerve throws them off. The second colour is the
// detail's (hoops, straps, cut ends, bands); the third alternates with the first from item to
// item, as the gas bottles do on their tile.
struct LoadKind {
  const char* name;
  Shape shape;
  Vec3 item;  // one item of a bundle, metres
  int perX, perZ;
  float mass;  // of a bundle
  int columns, rows, layers;
  render::Color color, detail, other;
};

using namespace cargo_colors;

// clang-format off
constexpr LoadKind kLoads[CargoLoads::kItems] = {
    {"GasCylinder", Shape::Bottle,  {0.45f, 0.9f, 0.45f},  2, 2, 180, 2, 2, 1, kRed, kWhite, kBlue},
    {"OilBarrel",   Shape::Barrel,  {0.5f, 0.6f, 0.5f},    2, 4, 280, 2, 1, 1, kRed, kBand, kRed},
    {"OilBarrelB",  Shape::Barrel,  {0.5f, 0.6f, 0.5f},    2, 2, 140, 2, 2, 1, kBlue, kBand, kBlue},
    {"WoodenBox",   Shape::Crate,   {1.0f, 0.7f, 1.05f},   1, 2, 160, 2, 2, 1, kCrate, kStrap, kCrate},
    {"Wood",        Shape::Log,     {0.34f, 0.34f, 4.2f},  3, 1, 270, 2, 1, 1, kWood, kWoodLight, kWood},
    {"WoodSlide",   Shape::Plank,   {2.0f, 0.12f, 4.2f},   1, 1, 60,  1, 1, 4, kPlankA, kPlankB, kPlankA},
    {"Stones",      Shape::Rock,    {0.5f, 0.45f, 0.55f},  2, 4, 440, 2, 1, 1, kStoneA, kStoneC, kStoneA},
    {"Tractor",     Shape::Tractor, {1.7f, 1.3f, 2.8f},    1, 1, 1200, 1, 1, 1, kTractor, kGlass, kTractor},
    {"SandBags",    Shape::Bag,     {0.5f, 0.35f, 0.95f},  2, 2, 240, 2, 2, 1, kSand, kSandSeam, kSand},
};
// clang-format on

constexpr float kGap = 0.06f;  // between pieces, so none starts touching another

std::shared_ptr<render::Material> Paint(const std::string& name, const render::Color& c) {
  return render::Material::Create(name, render::ShaderKind::Lit, c);
}

// Meshes and materials are shared by every copy of a load.
struct Look {
  std::shared_ptr<render::Mesh> mesh;
  std::shared_ptr<render::Material> material, detail, other;
};
const Look& LookOf(int item) {
  static Look looks[CargoLoads::kItems];
  Look& l = looks[item];
  if (l.mesh) return l;
  const LoadKind& k = kLoads[item];
  const std::string name = std::string("Cargo") + k.name;
  switch (k.shape) {
    case Shape::Bottle:
    case Shape::Barrel:
    case Shape::Log:
      l.mesh = render::Mesh::Cylinder(name, 0.5f, 1.0f, 12);
      break;
    case Shape::Rock:
      l.mesh = render::Mesh::Sphere(name, 0.5f, 6, 4);
      break;
    case Shape::Bag:
      l.mesh = render::Mesh::Sphere(name, 0.5f, 10, 6);
      break;
    case Shape::Crate:
    case Shape::Plank:
    case Shape::Tractor:
      l.mesh = render::Mesh::Box(name);
      break;
  }
  l.material = Paint(name, k.color);
  l.detail = Paint(name + "Detail", k.detail);
  l.other = Paint(name + "Other", k.other);
  return l;
}

const std::shared_ptr<render::Mesh>& Cube() {
  static const auto m = render::Mesh::Box("CargoDetail");
  return m;
}
const std::shared_ptr<render::Mesh>& Disc() {
  static const auto m = render::Mesh::Cylinder("CargoDisc", 0.5f, 1.0f, 12);
  return m;
}

engine::GameObject* Visual(engine::Engine& e, engine::GameObject& parent,
                           const std::shared_ptr<render::Mesh>& mesh,
                           const std::shared_ptr<render::Material>& material, const Vec3& position,
                           const Vec3& scale, const engine::Quat& turn = engine::Quat(1, 0, 0, 0)) {
  engine::GameObject* g = e.CreateObject("Look", &parent.transform());
  g->transform().SetLocalPosition(position);
  g->transform().SetLocalRotation(turn);
  g->transform().SetLocalScale(scale);
  g->AddComponent<render::MeshFilter>()->mesh = mesh;
  g->AddComponent<render::MeshRenderer>()->materials = {material};
  return g;
}

// The size of one bundle: its items side by side.
Vec3 BundleSize(const LoadKind& k) {
  return {k.item.x * k.perX, k.item.y, k.item.z * k.perZ};
}

// One item of a bundle, centred at at in the piece's own space; index takes turns between the
// two colours where a load has two.
void DressItem(engine::Engine& e, engine::GameObject& piece, const LoadKind& k, const Look& look,
               const Vec3& at, int index) {
  constexpr float kFill = 0.96f;  // items a little smaller than their slot, so each reads apart
  const Vec3 s = k.item * kFill;
  const float bottom = at.y - s.y * 0.5f;
  const auto& body = index % 2 ? look.other : look.material;
  switch (k.shape) {
    case Shape::Bottle: {  // standing, its shoulder under a steel valve, a white band round it
      static const auto steel = Paint("CargoSteel", kSteelCap);
      const float r = s.x, valve = s.y * 0.14f, tall = s.y - valve;
      Visual(e, piece, look.mesh, body, {at.x, bottom + tall * 0.5f, at.z}, {r, tall, r});
      Visual(e, piece, Disc(), look.detail, {at.x, bottom + tall * 0.62f, at.z},
             {r * 1.03f, tall * 0.1f, r * 1.03f});
      Visual(e, piece, Disc(), steel, {at.x, bottom + tall + valve * 0.5f, at.z},
             {r * 0.4f, valve, r * 0.4f});
      break;
    }
    case Shape::Barrel:  // standing, two dark hoops
      Visual(e, piece, look.mesh, body, at, s);
      for (float h : {-0.22f, 0.24f})
        Visual(e, piece, Disc(), look.detail, at + Vec3(0, s.y * h, 0),
               {s.x * 1.04f, s.y * 0.07f, s.z * 1.04f});
      break;
    case Shape::Log: {  // lying along the truck, the cut ends pale
      const engine::Quat along = engine::QuatFromEuler({90, 0, 0});
      Visual(e, piece, look.mesh, body, at, {s.x, s.z, s.y}, along);
      for (float end : {-0.5f, 0.5f})
        Visual(e, piece, Disc(), look.detail, at + Vec3(0, 0, s.z * end),
               {s.x * 0.94f, 0.02f, s.y * 0.94f}, along);
      break;
    }
    case Shape::Crate:  // dark straps across the top and down the sides, both ways
      Visual(e, piece, look.mesh, body, at, s);
      Visual(e, piece, Cube(), look.detail, at, {s.x * 1.02f, s.y * 1.02f, s.z * 0.16f});
      Visual(e, piece, Cube(), look.detail, at, {s.x * 0.16f, s.y * 1.02f, s.z * 1.02f});
      break;
    case Shape::Plank:  // boards side by side, two shades in turn
      for (int b = 0; b < 4; ++b) {
        const float w = s.x / 4;
        Visual(e, piece, look.mesh, b % 2 ? look.detail : look.material,
               at + Vec3(-s.x * 0.5f + w * (b + 0.5f), 0, 0), {w * 0.96f, s.y, s.z});
      }
      break;
    case Shape::Rock:
      Visual(e, piece, look.mesh, index % 3 ? look.material : look.detail, at, s);
      break;
    case Shape::Bag:  // a rounded sack with its seam along the top
      Visual(e, piece, look.mesh, look.material, at, s);
      Visual(e, piece, Cube(), look.detail, at + Vec3(0, s.y * 0.45f, 0),
             {s.x * 0.08f, s.y * 0.12f, s.z * 0.8f});
      break;
    case Shape::Tractor: {
      static const auto tyre = Paint("TractorTyre", kTyre);
      static const auto hub = Paint("TractorHub", kHub);
      const Vec3 t = k.item;
      // The bonnet in front, the cab behind it with its glass under a roof, big wheels at the
      // back.
      Visual(e, piece, look.mesh, look.material, {0, -0.05f, 0.55f},
             {t.x * 0.55f, t.y * 0.4f, t.z * 0.5f});
      Visual(e, piece, look.mesh, look.material, {0, -0.05f, -0.55f},
             {t.x * 0.65f, t.y * 0.45f, t.z * 0.3f});
      Visual(e, piece, look.mesh, look.detail, {0, t.y * 0.3f, -0.55f},
             {t.x * 0.6f, t.y * 0.3f, t.z * 0.26f});
      Visual(e, piece, look.mesh, look.material, {0, t.y * 0.47f, -0.55f},
             {t.x * 0.7f, 0.06f, t.z * 0.34f});
      const engine::Quat axle = engine::QuatFromEuler({0, 0, 90});
      for (float side : {-1.0f, 1.0f}) {
        const Vec3 rear{side * t.x * 0.38f, -t.y * 0.12f, -0.8f};
        const Vec3 front{side * t.x * 0.38f, -t.y * 0.28f, 0.9f};
        Visual(e, piece, Disc(), tyre, rear, {1.0f, 0.35f, 1.0f}, axle);
        Visual(e, piece, Disc(), tyre, front, {0.65f, 0.3f, 0.65f}, axle);
        Visual(e, piece, Disc(), hub, rear + Vec3(side * 0.18f, 0, 0), {0.4f, 0.02f, 0.4f}, axle);
        Visual(e, piece, Disc(), hub, front + Vec3(side * 0.16f, 0, 0), {0.26f, 0.02f, 0.26f},
               axle);
      }
      break;
    }
  }
}

void Dress(engine::Engine& e, engine::GameObject& piece, int item) {
  const LoadKind& k = kLoads[item];
  const Look& look = LookOf(item);
  const Vec3 bundle = BundleSize(k);
  int index = 0;
  for (int x = 0; x < k.perX; ++x)
    for (int z = 0; z < k.perZ; ++z)
      DressItem(e, piece, k, look,
                {-bundle.x * 0.5f + k.item.x * (x + 0.5f), 0,
                 -bundle.z * 0.5f + k.item.z * (z + 0.5f)},
                index++ + x);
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

#include "content/art/TruckModel.h"

#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

namespace content::art {
namespace {

using engine::Vec3;

struct Look {
  TruckLook look;
  const char* name;
  render::Color body;
  render::Color cabin;
  render::Color trim;
  float wheelBase;  // rear axle distance behind the cab axle
};

// The trucks in truck order.
constexpr Look kLooks[] = {
    {TruckLook::Cargo,
     "Cargo Truck",
     {0.85f, 0.17f, 0.14f},
     {0.92f, 0.92f, 0.94f},
     {0.85f, 0.17f, 0.14f},
     4.2f},
    {TruckLook::Dumper,
     "Dumper",
     {0.98f, 0.70f, 0.10f},
     {0.98f, 0.70f, 0.10f},
     {0.16f, 0.16f, 0.18f},
     3.8f},
    {TruckLook::Timber,
     "Timber Truck",
     {0.20f, 0.45f, 0.78f},
     {0.20f, 0.45f, 0.78f},
     {0.92f, 0.92f, 0.94f},
     4.4f},
    {TruckLook::Tanker,
     "Oil Tanker",
     {0.80f, 0.82f, 0.86f},
     {0.12f, 0.55f, 0.36f},
     {0.98f, 0.80f, 0.16f},
     4.4f},
};

const Look& LookOf(TruckLook look) {
  for (const Look& l : kLooks)
    if (l.look == look) return l;
  return kLooks[0];
}

constexpr render::Color kChassis{0.14f, 0.14f, 0.16f};
constexpr render::Color kTyre{0.08f, 0.08f, 0.09f};
constexpr render::Color kRim{0.72f, 0.74f, 0.78f};
constexpr render::Color kGlass{0.16f, 0.26f, 0.38f};
constexpr render::Color kLamp{1.0f, 0.93f, 0.62f};
constexpr render::Color kTail{0.85f, 0.10f, 0.08f};
constexpr render::Color kCrate{0.66f, 0.45f, 0.22f};
constexpr render::Color kLog{0.55f, 0.36f, 0.20f};
constexpr render::Color kLogEnd{0.86f, 0.70f, 0.45f};

class Builder {
 public:
  Builder(engine::Engine& e, const std::string& name) : e_(e), name_(name) {}

  engine::GameObject* Part(const std::string& part, engine::GameObject* parent,
                           std::shared_ptr<render::Mesh> mesh, std::shared_ptr<render::Material> m,
                           Vec3 position, Vec3 euler = {0, 0, 0}) {
    engine::GameObject* g = e_.CreateObject(part, &parent->transform());
    g->transform().SetLocalPosition(position);
    g->transform().SetLocalEulerAngles(euler);
    g->AddComponent<render::MeshFilter>()->mesh = std::move(mesh);
    g->AddComponent<render::MeshRenderer>()->materials = {std::move(m)};
    return g;
  }
  engine::GameObject* Box(const std::string& part, engine::GameObject* parent, Vec3 size,
                          std::shared_ptr<render::Material> m, Vec3 position,
                          Vec3 euler = {0, 0, 0}) {
    return Part(part, parent, render::Mesh::Box(name_ + part, size), std::move(m), position, euler);
  }
  std::shared_ptr<render::Material> Paint(const std::string& what, const render::Color& c) {
    return render::Material::Create(name_ + what, render::ShaderKind::Lit, c);
  }

 private:
  engine::Engine& e_;
  std::string name_;
};

void Wheels(Builder& b, engine::GameObject* root, float wheelBase, bool doubleRear) {
  auto tyre = b.Paint("Tyre", kTyre);
  auto rim = b.Paint("Rim", kRim);
  const float axles[] = {1.6f, 1.6f - wheelBase, 1.6f - wheelBase - 1.25f};
  const int count = doubleRear ? 3 : 2;
  for (int a = 0; a < count; ++a) {
    for (float side : {-1.0f, 1.0f}) {
      const std::string n = "Wheel" + std::to_string(a) + (side < 0 ? "L" : "R");
      const Vec3 at{side * 1.05f, 0.5f, axles[a]};
      b.Part(n, root, render::Mesh::Cylinder(n, 0.5f, 0.36f, 10), tyre, at, {0, 0, 90});
      b.Part(n + "Rim", root, render::Mesh::Cylinder(n + "Rim", 0.27f, 0.38f, 8), rim, at,
             {0, 0, 90});
    }
  }
}

// The cab at the front: cab box, roof (trim), windscreen, lamps and bumper.
void Cab(Builder& b, TruckParts& parts, const Look& look, std::shared_ptr<render::Material> cabin,
         std::shared_ptr<render::Material> trim) {
  engine::GameObject* root = parts.root;
  parts.cabin = b.Box("Cabin", root, {2.3f, 1.9f, 1.9f}, cabin, {0, 1.95f, 1.75f});
  parts.trim = b.Box("Trim", root, {2.36f, 0.28f, 1.7f}, trim, {0, 3.02f, 1.65f});
  b.Box("Windscreen", root, {2.0f, 0.8f, 0.06f}, b.Paint("Glass", kGlass), {0, 2.35f, 2.71f});
  b.Box("SideWindowL", root, {0.06f, 0.7f, 0.9f}, b.Paint("GlassL", kGlass), {-1.16f, 2.35f, 2.0f});
  b.Box("SideWindowR", root, {0.06f, 0.7f, 0.9f}, b.Paint("GlassR", kGlass), {1.16f, 2.35f, 2.0f});
  b.Box("Grille", root, {1.5f, 0.55f, 0.06f}, b.Paint("Grille", kChassis), {0, 1.45f, 2.71f});
  b.Box("Bumper", root, {2.4f, 0.32f, 0.28f}, b.Paint("Bumper", kChassis), {0, 0.85f, 2.75f});
  auto lamp = b.Paint("Lamp", kLamp);
  b.Box("LampL", root, {0.36f, 0.22f, 0.06f}, lamp, {-0.85f, 1.3f, 2.73f});
  b.Box("LampR", root, {0.36f, 0.22f, 0.06f}, lamp, {0.85f, 1.3f, 2.73f});
  auto tail = b.Paint("Tail", kTail);
  const float rear = 1.6f - look.wheelBase - 1.9f;
  b.Box("TailL", root, {0.3f, 0.18f, 0.06f}, tail, {-1.0f, 1.0f, rear});
  b.Box("TailR", root, {0.3f, 0.18f, 0.06f}, tail, {1.0f, 1.0f, rear});
}

void CargoLoad(Builder& b, TruckParts& parts, std::shared_ptr<render::Material> body, float rear) {
  const float front = 0.65f;
  const float length = front - rear;
  const float mid = (front + rear) / 2;
  parts.body = b.Box("Body", parts.root, {2.4f, 0.3f, length}, body, {0, 1.1f, mid});
  auto rail = b.Paint("Rail", kChassis);
  for (float side : {-1.0f, 1.0f}) {
    b.Box(side < 0 ? "RailL" : "RailR", parts.root, {0.1f, 0.5f, length}, rail,
          {side * 1.15f, 1.5f, mid});
  }
  auto crate = b.Paint("Crate", kCrate);
  const Vec3 crates[] = {{-0.55f, 1.75f, -0.4f}, {0.55f, 1.75f, -0.4f},  {0, 1.75f, -1.6f},
                         {0.0f, 2.75f, -0.4f},   {-0.55f, 1.75f, -2.8f}, {0.55f, 1.75f, -2.8f}};
  int k = 0;
  for (const Vec3& at : crates) {
    b.Box("Crate" + std::to_string(k), parts.root, {1.0f, 1.0f, 1.0f}, crate, at, {0, k * 7.0f, 0});
    ++k;
  }
}

void DumperLoad(Builder& b, TruckParts& parts, std::shared_ptr<render::Material> body, float rear) {
  const float front = 0.55f;
  const float length = front - rear;
  const float mid = (front + rear) / 2;
  // The tipper: a floor, two flared sides, a high front wall, tilted a little back.
  engine::GameObject* tipper =
      b.Box("Body", parts.root, {2.3f, 0.25f, length}, body, {0, 1.25f, mid}, {-4, 0, 0});
  parts.body = tipper;
  auto sides = b.Paint("Tipper", kChassis);
  for (float side : {-1.0f, 1.0f}) {
    b.Box(side < 0 ? "TipperL" : "TipperR", tipper, {0.14f, 1.2f, length}, body,
          {side * 1.2f, 0.6f, 0}, {0, 0, side * -10.0f});
  }
  b.Box("TipperFront", tipper, {2.5f, 1.6f, 0.16f}, body, {0, 0.8f, length / 2});
  b.Box("TipperRib", tipper, {2.6f, 0.14f, 0.2f}, sides, {0, 1.25f, 0});
  b.Box("Gravel", tipper, {2.1f, 0.5f, length - 0.6f}, b.Paint("Gravel", {0.55f, 0.5f, 0.45f}),
        {0, 0.95f, -0.2f}, {2, 0, 0});
}

void TimberLoad(Builder& b, TruckParts& parts, std::shared_ptr<render::Material> body, float rear) {
  const float front = 0.65f;
  const float length = front - rear;
  const float mid = (front + rear) / 2;
  parts.body = b.Box("Body", parts.root, {2.3f, 0.3f, length}, body, {0, 1.1f, mid});
  // Stakes that hold the logs, two pairs, in the body colour.
  for (float z : {front - 0.4f, rear + 0.4f}) {
    for (float side : {-1.0f, 1.0f}) {
      b.Box("Stake" + std::to_string(static_cast<int>(z * 10)) + (side < 0 ? "L" : "R"), parts.root,
            {0.14f, 1.8f, 0.14f}, body, {side * 1.05f, 2.1f, z});
    }
  }
  auto bark = b.Paint("Log", kLog);
  auto cut = b.Paint("LogEnd", kLogEnd);
  const Vec3 logs[] = {{-0.6f, 1.55f, 0}, {0.0f, 1.55f, 0}, {0.6f, 1.55f, 0},
                       {-0.3f, 2.07f, 0}, {0.3f, 2.07f, 0}, {0.0f, 2.58f, 0}};
  int k = 0;
  for (Vec3 at : logs) {
    at.z = mid;
    const std::string n = "Log" + std::to_string(k++);
    b.Part(n, parts.root, render::Mesh::Cylinder(n, 0.29f, length + 0.3f, 7), bark, at, {90, 0, 0});
    b.Part(n + "End", parts.root, render::Mesh::Cylinder(n + "End", 0.24f, length + 0.36f, 7), cut,
           at, {90, 0, 0});
  }
}

void TankerLoad(Builder& b, TruckParts& parts, std::shared_ptr<render::Material> body, float rear) {
  const float front = 0.55f;
  const float length = front - rear;
  const float mid = (front + rear) / 2;
  parts.body = b.Part("Body", parts.root, render::Mesh::Cylinder("TankBody", 1.1f, length, 12),
                      body, {0, 2.0f, mid}, {90, 0, 0});
  auto band = b.Paint("Band", kChassis);
  for (int k = 0; k < 3; ++k) {
    const float z = rear + 0.6f + k * (length - 1.2f) / 2;
    b.Part("Band" + std::to_string(k), parts.root,
           render::Mesh::Cylinder("Band" + std::to_string(k), 1.14f, 0.18f, 12), band, {0, 2.0f, z},
           {90, 0, 0});
  }
  b.Box("Hatch", parts.root, {0.6f, 0.2f, 0.6f}, band, {0, 3.15f, mid});
  b.Box("Saddle", parts.root, {1.6f, 0.4f, length - 0.4f}, band, {0, 1.05f, mid});
}

}  // namespace

TruckParts TruckModel::Build(engine::Engine& e, TruckLook look, const std::string& name,
                             engine::GameObject* parent, std::shared_ptr<render::Material> paint) {
  const Look& l = LookOf(look);
  Builder b(e, name);
  TruckParts parts;
  engine::GameObject* root = e.CreateObject(name, parent ? &parent->transform() : nullptr);
  // The pieces hang under a model object shifted so that the truck's middle is
  // over the root: a truck on a turntable turns about its middle.
  parts.root = e.CreateObject("Model", &root->transform());
  parts.root->transform().SetLocalPosition({0, 0, 1.0f});
  auto body = paint ? paint : b.Paint("BodyPaint", l.body);
  auto cabin = paint ? paint : b.Paint("CabinPaint", l.cabin);
  auto trim = paint ? paint : b.Paint("TrimPaint", l.trim);

  const float rear = 1.6f - l.wheelBase - 1.9f;
  b.Box("Chassis", parts.root, {1.3f, 0.35f, 2.75f - rear}, b.Paint("Chassis", kChassis),
        {0, 0.75f, (2.75f + rear) / 2});
  Cab(b, parts, l, cabin, trim);
  Wheels(b, parts.root, l.wheelBase, look != TruckLook::Cargo);
  using Load = void (*)(Builder&, TruckParts&, std::shared_ptr<render::Material>, float);
  constexpr Load kLoads[] = {&CargoLoad, &DumperLoad, &TimberLoad, &TankerLoad};
  kLoads[static_cast<int>(look) - 1](b, parts, body, rear);
  parts.root = root;
  return parts;
}

render::Color TruckModel::BodyColor(TruckLook look) {
  return LookOf(look).body;
}
const char* TruckModel::DisplayName(TruckLook look) {
  return LookOf(look).name;
}

}  // namespace content::art

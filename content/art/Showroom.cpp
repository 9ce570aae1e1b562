/*
 * Builds a whole outdoor scene from code: global sky and fog settings first, then a camera and a
 * sun, then the ground, a platform and the scenery, the props, hills and trees being read from
 * constant tables. Nearly every visible object is made by Solid, which pairs one mesh with one
 * flat colour. Build keeps no state of its own and hands back just the platform's top disc, the
 * piece a caller needs for placing a truck.
 */
#include "content/art/Showroom.h"

#include <cmath>
#include <string>

#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"

namespace content::art {
namespace {

using engine::Vec3;

// The position and scale are local, so under a parent they are multiplied by the parent's scale;
// with a null parent the object is a root and they are world values. Each call makes its own
// material, so recolouring one object leaves the others alone.
engine::GameObject* Solid(engine::Engine& e, const std::string& name, engine::GameObject* parent,
                          std::shared_ptr<render::Mesh> mesh, const render::Color& color, Vec3 at,
                          Vec3 scale = {1, 1, 1}) {
  engine::GameObject* g = e.CreateObject(name, parent ? &parent->transform() : nullptr);
  g->transform().SetLocalPosition(at);
  g->transform().SetLocalScale(scale);
  g->AddComponent<render::MeshFilter>()->mesh = std::move(mesh);
  g->AddComponent<render::MeshRenderer>()->materials = {
      render::Material::Create(name, render::ShaderKind::Lit, color)};
  return g;
}

// Hills on the horizon behind the platform: x, z, radius, height, shade.
struct Hill {
  float x, z, radius, height, shade;
};
constexpr Hill kHills[] = {
    {-46, 70, 30, 16, 0.9f}, {-8, 85, 36, 22, 0.8f},  {34, 72, 28, 14, 1.0f},
    {70, 90, 40, 26, 0.75f}, {-80, 95, 42, 20, 0.8f},
};

// Trees around the yard: x, z, size.
struct Tree {
  float x, z, size;
};
constexpr Tree kTrees[] = {
    {-14, 14, 1.2f}, {-18, 22, 1.5f}, {-9, 26, 1.1f}, {12, 18, 1.4f}, {17, 10, 1.0f},
    {22, 26, 1.6f},  {6, 34, 1.3f},   {-25, 8, 1.3f}, {28, 14, 1.2f}, {-4, 40, 1.5f},
};

// The yard's dressing: painted bay lines, bollards, crates and barrels, as
// boxes (size) or upright cylinders (radius, height in size.x, size.y).
struct Prop {
  const char* name;
  bool box;
  Vec3 size;
  Vec3 at;
  render::Color color;
};
constexpr render::Color kPaintLine{0.98f, 0.78f, 0.16f};
constexpr render::Color kCrate{0.66f, 0.45f, 0.22f};
constexpr render::Color kRedBarrel{0.78f, 0.16f, 0.12f};
constexpr render::Color kBlueBarrel{0.18f, 0.38f, 0.70f};
const Prop kProps[] = {
    {"BayLineLeft", true, {0.22f, 0.02f, 11.6f}, {-6.3f, 0.02f, -0.8f}, kPaintLine},
    {"BayLineRight", true, {0.22f, 0.02f, 11.6f}, {6.3f, 0.02f, -0.8f}, kPaintLine},
    {"BayLineFront", true, {12.82f, 0.02f, 0.22f}, {0.0f, 0.02f, -6.6f}, kPaintLine},
    {"BollardLeft", false, {0.14f, 1.0f, 0}, {-6.3f, 0.5f, 4.6f}, kPaintLine},
    {"BollardRight", false, {0.14f, 1.0f, 0}, {6.3f, 0.5f, 4.6f}, kPaintLine},
    {"Crate0", true, {1.2f, 1.2f, 1.2f}, {10.2f, 0.6f, 9.0f}, kCrate},
    {"Crate1", true, {1.2f, 1.2f, 1.2f}, {11.5f, 0.6f, 9.6f}, kCrate},
    {"Crate2", true, {1.1f, 1.1f, 1.1f}, {10.8f, 1.75f, 9.3f}, kCrate},
    {"Barrel0", false, {0.45f, 1.2f, 0}, {8.6f, 0.6f, 4.4f}, kRedBarrel},
    {"Barrel1", false, {0.45f, 1.2f, 0}, {9.6f, 0.6f, 5.0f}, kBlueBarrel},
    {"Barrel2", false, {0.45f, 1.2f, 0}, {9.0f, 0.6f, 6.0f}, kRedBarrel},
};

}  // namespace

engine::GameObject* Showroom::Build(engine::Engine& e, const ShowroomView& view) {
  // A reference to the current settings, not a copy: the assignments below replace whatever sky,
  // ambient light and fog were set before.
  render::RenderSettings& rs = render::RenderSettings::Current();
  rs.skybox = render::Material::Create("YardSky", render::ShaderKind::Sky);
  rs.ambientLight = {0.52f, 0.56f, 0.64f, 1.0f};
  rs.fog = true;
  rs.fogColor = {0.74f, 0.84f, 0.95f, 1.0f};
  rs.fogMode = render::FogMode::Linear;
  // The fog only softens the hills: the fields up to them stay green.
  rs.fogStartDistance = 70.0f;
  // With the default eye, the hill at z = 85 is about 96 away, so its centre gets (96 - 70) / 250,
  // roughly a tenth of the fog colour.
  rs.fogEndDistance = 320.0f;

  engine::GameObject* camera = e.CreateObject("ShowroomCamera");
  // Position before aim: LookAt turns the camera from where it stands at that moment.
  camera->transform().SetPosition(view.eye);
  camera->transform().LookAt(view.target);
  auto* cam = camera->AddComponent<render::Camera>();
  cam->fieldOfView = view.fieldOfView;
  cam->backgroundColor = {0.55f, 0.74f, 0.94f, 1.0f};

  engine::GameObject* sun = e.CreateObject("Sun");
  sun->transform().SetEulerAngles({48.0f, 35.0f, 0.0f});
  auto* light = sun->AddComponent<render::Light>();
  light->color = {1.0f, 0.96f, 0.88f, 1.0f};
  light->intensity = 1.05f;

  // In cells of 12 m: the fog is worked out at the corners, and one big cell
  // would take the fog of its far corners all over.
  Solid(e, "Ground", nullptr, render::Mesh::Plane("Ground", 600, 600, 50), {0.42f, 0.62f, 0.32f},
        {0, 0, 0});
  // Raised by 0.01 so that it does not share a plane with the ground, where the two would flicker
  // through each other. The bay lines start at this same height and rise to 0.03.
  Solid(e, "Yard", nullptr, render::Mesh::Plane("Yard", 26, 26, 1), {0.52f, 0.53f, 0.52f},
        {0, 0.01f, 0});
  Solid(e, "PlatformBase", nullptr, render::Mesh::Cylinder("PlatformBase", 5.0f, 0.3f, 28),
        {0.22f, 0.24f, 0.28f}, {0, 0.15f, 0});
  Solid(e, "PlatformRing", nullptr, render::Mesh::Cylinder("PlatformRing", 5.25f, 0.16f, 28),
        {1.0f, 0.62f, 0.11f}, {0, 0.08f, 0});
  // Its upper face is at 0.36 + 0.12 / 2 = 0.42, which is kDeckHeight; change one and the other
  // must follow. The disc's own origin is at 0.36, so a child of it reaches the deck at local y =
  // 0.06.
  engine::GameObject* top =
      Solid(e, "Platform", nullptr, render::Mesh::Cylinder("Platform", 4.7f, 0.12f, 28),
            {0.50f, 0.53f, 0.58f}, {0, 0.36f, 0});

  for (const Prop& p : kProps) {
    Solid(e, p.name, nullptr,
          p.box ? render::Mesh::Box(p.name, p.size)
                : render::Mesh::Cylinder(p.name, p.size.x, p.size.y, 12),
          p.color, p.at);
  }

  int k = 0;
  for (const Hill& h : kHills) {
    // A unit sphere centred on the ground, so the lower half is buried and the scale's y is the
    // height seen above it. The depth is 0.7 of the radius: the first hill, radius 30 at z = 70,
    // comes forward to z = 49.
    Solid(e, "Hill" + std::to_string(k++), nullptr, render::Mesh::Sphere("Hill", 1.0f, 9, 5),
          render::Color{0.30f * h.shade, 0.52f * h.shade, 0.28f * h.shade}, {h.x, 0, h.z},
          {h.radius, h.height, h.radius * 0.7f});
  }
  k = 0;
  for (const Tree& t : kTrees) {
    const std::string n = "Tree" + std::to_string(k++);
    engine::GameObject* tree = e.CreateObject(n);
    tree->transform().SetPosition({t.x, 0, t.z});
    // Scaling the parent sizes trunk and crown together and keeps them joined. At size 1 the trunk
    // ends at y = 2 and the crown starts near 3 - 1.3 * 1.35 = 1.25, so they overlap.
    tree->transform().SetLocalScale({t.size, t.size, t.size});
    Solid(e, n + "Trunk", tree, render::Mesh::Cylinder("Trunk", 0.25f, 2.0f, 6),
          {0.42f, 0.28f, 0.16f}, {0, 1, 0});
    Solid(e, n + "Crown", tree, render::Mesh::Sphere("Crown", 1.3f, 6, 4), {0.18f, 0.45f, 0.2f},
          {0, 3.0f, 0}, {1, 1.35f, 1});
  }
  return top;
}

}  // namespace content::art

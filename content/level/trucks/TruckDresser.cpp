/*
 * Turns a truck's shape data into scene objects under one "Model" child and reports the ones other
 * code needs in a DressedTruck. The static look comes first, then wheels, headlights and cabin,
 * each hung under the model. Wheels and headlights are also registered with the vehicle
 * controller, replacing what its lists held. Where a part must match the body's paint, a
 * PaintFollower ties it to a slot of the body's material list, so repainting that slot is enough
 * to repaint the part.
 */
#include "content/level/trucks/TruckDresser.h"

#include <stdexcept>

#include "content/level/trucks/CabinShape.h"
#include "content/level/trucks/DriverShape.h"
#include "content/level/trucks/ModelParts.h"
#include "content/level/trucks/PaintFollower.h"
#include "content/level/trucks/TruckPaints.h"
#include "content/level/trucks/WheelShape.h"
#include "game/driving/trucktexturesNewBehaviourScript.h"
#include "platform/render/Light.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/vehicle/VehicleController.h"

namespace content::level::trucks {
namespace {

using engine::GameObject;
using engine::Vec3;
using Kind = vehicle::TruckKind;

constexpr float kTrimShade = 0.7f;  // the garage shows truck 1's trim darker than its body

// The people in the cabs of trucks 1 and 2: who sits where, in CameraChange's names, and in
// what: shirt, trousers, hair, skin.
struct Seat {
  const char* name;
  bool driving;  // in the driver's seat, hands on the wheel; else the passenger's
  DriverLook look;
};
struct Crew {
  Kind kind;
  Seat seats[2];
};
constexpr render::Color kSkinLight{0.88f, 0.69f, 0.53f}, kSkinDark{0.6f, 0.43f, 0.3f};
constexpr Crew kCrews[] = {
    {Kind::CargoTruck,
     {{"Driver1",
       true,
       {{0.2f, 0.4f, 0.75f}, {0.2f, 0.24f, 0.38f}, {0.3f, 0.2f, 0.12f}, kSkinLight}},
      {"Driver2",
       false,
       {{0.95f, 0.55f, 0.1f}, {0.3f, 0.3f, 0.32f}, {0.1f, 0.1f, 0.1f}, kSkinDark}}}},
    {Kind::Dumper,
     {{"Driver3",
       true,
       {{0.7f, 0.16f, 0.14f}, {0.22f, 0.26f, 0.4f}, {0.12f, 0.1f, 0.08f}, kSkinDark}},
      {"Driver4",
       false,
       {{0.26f, 0.52f, 0.3f}, {0.35f, 0.3f, 0.24f}, {0.6f, 0.45f, 0.2f}, kSkinLight}}}},
};

// The headlamps' light: a warm point ahead of the nose, lighting the road in front.
constexpr float kBeamAhead = 7.0f, kBeamHeight = 2.6f, kBeamRange = 20.0f, kBeamIntensity = 1.5f;

// Makes a drawable child of parent with a single material in slot 0. The parent must exist, and
// the new object is placed relative to it.
GameObject* Shown(engine::Engine& e, const std::string& name, GameObject* parent,
                  std::shared_ptr<render::Mesh> mesh, std::shared_ptr<render::Material> material,
                  bool shadow = true) {
  GameObject* g = e.CreateObject(name, &parent->transform());
  g->AddComponent<render::MeshFilter>()->mesh = std::move(mesh);
  auto* r = g->AddComponent<render::MeshRenderer>();
  r->materials = {std::move(material)};
  r->castShadows = shadow;
  return g;
}

// Depth first.
GameObject* Below(GameObject& g, const std::string& name) {
  for (engine::Transform* child : g.transform().children()) {
    // A child is tested before its own descendants, and those before the next sibling, so a deep
    // match under the first child wins over a direct child further on. The starting object itself
    // is not tested.
    if (child->gameObject().name == name) return &child->gameObject();
    if (GameObject* found = Below(child->gameObject(), name)) return found;
  }
  return nullptr;
}

// Call this once the body's list is filled and before anything repaints it: the slot's present
// material is recorded as the built one, and the part changes its look when the slot differs from
// that. A slot outside the list makes at() throw.
void Follow(GameObject& part, render::MeshRenderer& body, int slot, float shade) {
  auto* f = part.AddComponent<PaintFollower>();
  f->body = &body;
  f->slot = slot;
  f->shade = shade;
  f->built = body.materials.at(slot);
}

void StaticLook(DressedTruck& out, const TruckShape& shape, const std::string& prefix) {
  engine::Engine& e = out.model->engine();
  std::vector<ModelPart> parts = ModelParts::Of(shape, prefix);
  if (shape.kind() == Kind::OilTanker) {
    // The body lists every slot; each slot is drawn by a part that wears it.
    out.body = e.CreateObject("TankerBody", &out.model->transform());
    // This object gets a renderer but no mesh filter; it holds the list, while the children made
    // below carry the meshes.
    auto* list = out.body->AddComponent<render::MeshRenderer>();
    // The whole list is filled before the first Follow, which reads its slot from it. Slot numbers
    // are positions in parts, so the order ModelParts gives decides which part a repaint of slot
    // 10 reaches.
    for (const ModelPart& p : parts) list->materials.push_back(p.material);
    for (int slot = 0; slot < static_cast<int>(parts.size()); ++slot) {
      GameObject* g = Shown(e, parts[slot].name, out.body, parts[slot].mesh, parts[slot].material);
      Follow(*g, *list, slot, 1.0f);
      if (parts[slot].surface == Surface::Cab) out.cabinBody = g;
    }
    return;
  }
  GameObject* trim = nullptr;
  for (const ModelPart& p : parts) {
    GameObject* g = Shown(e, p.name, out.model, p.mesh, p.material);
    if (p.surface == Surface::Body) out.body = g;
    if (p.surface == Surface::Cab) out.cabinBody = g;
    if (p.surface == Surface::Trim) trim = g;
  }
  // From here on the body, cab and trim objects are dereferenced, so the parts of truck 1 must
  // include all three surfaces.
  if (shape.kind() != Kind::CargoTruck) return;
  // Truck 1 wears the garage's colour on its body, and its cab and trim with it.
  auto* paint = out.body->AddComponent<game::trucktexturesNewBehaviourScript>();
  paint->Tex = TruckPaints::GarageColors();
  auto& body = *out.body->GetComponent<render::MeshRenderer>();
  Follow(*out.cabinBody, body, 0, 1.0f);
  // The trim follows the same slot as the cab but shaded: a body red of 0.82 shows as 0.574 on the
  // trim.
  Follow(*trim, body, 0, kTrimShade);
}

void Wheels(const vehicle::BuiltTruck& built, GameObject* model, const TruckShape& shape,
            const std::string& prefix) {
  const vehicle::TruckTuning& t = shape.tuning();
  auto material = render::Material::Create(prefix + "Wheels");
  // In the controller's order: axle by axle, the left wheel first.
  built.controller->wheels.clear();
  // Two axles give Wheel0L, Wheel0R, Wheel1L, Wheel1R, so axle a has its left wheel at index 2a
  // and its right one at 2a + 1. The list is cleared first to keep these positions true.
  for (int a = 0; a < t.axleCount; ++a) {
    for (float side : {-1.0f, 1.0f}) {
      const std::string name = "Wheel" + std::to_string(a) + (side < 0 ? "L" : "R");
      GameObject* w = Shown(model->engine(), name, model,
                            WheelShape::Wheel(t, a > 0, side).Build(prefix + name), material);
      // Raising the centre by the wheel's radius puts the tyre's lowest point at the model's
      // height zero. Axles after the first get twin tyres.
      w->transform().SetLocalPosition({side * t.halfTrack, t.wheelRadius, t.axles[a].z});
      built.controller->wheels.emplace_back(&w->transform());
    }
  }
}

void Headlights(const vehicle::BuiltTruck& built, GameObject* model, const TruckShape& shape,
                const std::string& prefix) {
  engine::Engine& e = model->engine();
  GameObject* lights =
      Shown(e, "Headlights", model, shape.Glow().Build(prefix + "LampGlow"),
            render::Material::Create(prefix + "LampGlow", render::ShaderKind::Unlit), false);
  // The light is a child of the glow mesh, so switching the one object the controller is given
  // turns both on or off.
  GameObject* beam = e.CreateObject("HeadlightBeam", &lights->transform());
  beam->transform().SetLocalPosition({0, kBeamHeight, shape.cab().front + kBeamAhead});
  auto* light = beam->AddComponent<render::Light>();
  light->type = render::LightType::Point;
  light->color = {1.0f, 0.94f, 0.8f};
  light->intensity = kBeamIntensity;
  light->range = kBeamRange;
  lights->SetActive(false);
  built.controller->lights = {lights};
}

// Builds the inside, switched off until the cabin view needs it, and seats the crew if kCrews has
// an entry for this kind; otherwise drivers stays empty. The instruments hang under the inside and
// so are hidden and shown with it.
void Cabin(DressedTruck& out, const TruckShape& shape, const std::string& prefix) {
  engine::Engine& e = out.model->engine();
  out.cabinInside =
      Shown(e, "CabinInside", out.model, CabinShape::Inside(shape.cab()).Build(prefix + "Cabin"),
            render::Material::Create(prefix + "CabinInside"), false);
  Shown(e, "Instruments", out.cabinInside,
        CabinShape::Instruments(shape.cab()).Build(prefix + "Instruments"),
        render::Material::Create(prefix + "Instruments", render::ShaderKind::Unlit), false);
  out.cabinInside->SetActive(false);
  for (const Crew& crew : kCrews) {
    if (crew.kind != shape.kind()) continue;
    // Both people share this material; their clothes, hair and skin are passed to the mesh builder
    // instead.
    auto material = render::Material::Create(prefix + "Crew");
    for (const Seat& seat : crew.seats) {
      const float x = seat.driving ? shape.cab().driverX : shape.cab().passengerX;
      out.drivers.push_back(
          Shown(e, seat.name, out.model,
                DriverShape::Seated(shape.cab(), x, seat.look, seat.driving).Build(seat.name),
                material, false));
    }
  }
}

}  // namespace

// The truck's name prefixes mesh and material names, so set it before dressing. The built truck
// must have its controller, since the wheels and lights are written into it.
DressedTruck TruckDresser::Dress(const vehicle::BuiltTruck& built, Kind kind) {
  const TruckShape shape(kind);
  const std::string prefix = built.truck->name;
  DressedTruck out;
  out.model = built.truck->engine().CreateObject("Model", &built.truck->transform());
  StaticLook(out, shape, prefix);
  Wheels(built, out.model, shape, prefix);
  Headlights(built, out.model, shape, prefix);
  Cabin(out, shape, prefix);
  return out;
}

GameObject& TruckDresser::Part(GameObject& truck, const std::string& name) {
  if (GameObject* found = Below(truck, name)) return *found;
  throw std::runtime_error("no object named " + name + " under the truck " + truck.name);
}

}  // namespace content::level::trucks

/*
 * Assembles a standing truck from the shared shape code: a root, a shifted model object under it,
 * and under that the surface parts, cabin interior, optional load and wheels. The look is turned
 * into a truck kind once, and that kind picks the shape, the load and the colours alike. Build
 * returns pointers to the paintable parts so that a caller can repaint them later.
 */
#include "content/art/TruckModel.h"

#include <algorithm>

#include "content/level/trucks/CabinShape.h"
#include "content/level/trucks/LoadShape.h"
#include "content/level/trucks/ModelParts.h"
#include "content/level/trucks/WheelShape.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

namespace content::art {
namespace {

namespace trucks = level::trucks;
using engine::Vec3;

// Indexed by truck kind minus one, so the order must follow TruckLook.
constexpr const char* kNames[] = {"Cargo Truck", "Dumper", "Timber Truck", "Oil Tanker"};

// A value outside 1 to 4, such as a bad cast from a saved number, falls back to 1, the cargo
// truck.
vehicle::TruckKind KindOf(TruckLook look) {
  const int k = static_cast<int>(look);
  return static_cast<vehicle::TruckKind>(k >= 1 && k <= 4 ? k : 1);
}

// Unlike the root in Build, a part must have a parent: it is dereferenced unchecked.
engine::GameObject* Part(engine::Engine& e, const std::string& name, engine::GameObject* parent,
                         std::shared_ptr<render::Mesh> mesh,
                         std::shared_ptr<render::Material> material) {
  engine::GameObject* g = e.CreateObject(name, &parent->transform());
  g->AddComponent<render::MeshFilter>()->mesh = std::move(mesh);
  g->AddComponent<render::MeshRenderer>()->materials = {std::move(material)};
  return g;
}

}  // namespace

TruckParts TruckModel::Build(engine::Engine& e, TruckLook look, const std::string& name,
                             engine::GameObject* parent, std::shared_ptr<render::Material> paint) {
  const vehicle::TruckKind kind = KindOf(look);
  const trucks::TruckShape shape(kind);
  const vehicle::TruckTuning& t = shape.tuning();
  TruckParts parts;
  parts.root = e.CreateObject(name, parent ? &parent->transform() : nullptr);
  // The pieces hang under a model object shifted so that the truck's middle is over the root:
  // a truck on a turntable turns about its middle.
  engine::GameObject* model = e.CreateObject("Model", &parts.root->transform());
  const float nose = shape.cab().front, tail = t.chassis.center.z - t.chassis.size.z / 2;
  // For example, a nose at 4 and a tail at -6 have their middle at -1; the shift of +1 makes the
  // truck span -5 to 5.
  model->transform().SetLocalPosition({0, 0, -(nose + tail) / 2});

  using trucks::Surface;
  for (trucks::ModelPart& p : trucks::ModelParts::Of(shape, name)) {
    // Points at the result slot for this surface, or is null for surfaces that keep their own
    // material. That one test decides both who takes the paint and who is reported in parts; a
    // slot stays null if the shape has no such surface.
    engine::GameObject** painted = p.surface == Surface::Body   ? &parts.body
                                   : p.surface == Surface::Cab  ? &parts.cabin
                                   : p.surface == Surface::Trim ? &parts.trim
                                                                : nullptr;
    engine::GameObject* g = Part(e, p.name, model, p.mesh, paint && painted ? paint : p.material);
    if (painted) *painted = g;
  }
  engine::GameObject* inside =
      Part(e, "CabinInside", model, trucks::CabinShape::Inside(shape.cab()).Build(name + "Cabin"),
           render::Material::Create(name + "CabinInside"));
  Part(e, "Instruments", inside,
       trucks::CabinShape::Instruments(shape.cab()).Build(name + "Instruments"),
       render::Material::Create(name + "Instruments", render::ShaderKind::Unlit));
  const trucks::PartMesh load = trucks::LoadShape::ShowLoad(kind);
  // A kind without a separate load gets no Load object at all, so code looking for one must allow
  // for that.
  if (!load.empty())
    Part(e, "Load", model, load.Build(name + "Load"), render::Material::Create(name + "Load"));
  auto wheels = render::Material::Create(name + "Wheels");
  for (int a = 0; a < t.axleCount; ++a) {
    for (float side : {-1.0f, 1.0f}) {
      const std::string n = "Wheel" + std::to_string(a) + (side < 0 ? "L" : "R");
      // The hub is placed one wheel radius up so that the tyre touches y = 0. All the wheels share
      // one material, so changing it changes them together.
      Part(e, n, model, trucks::WheelShape::Wheel(t, a > 0, side).Build(name + n), wheels)
          ->transform()
          .SetLocalPosition({side * t.halfTrack, t.wheelRadius, t.axles[a].z});
    }
  }
  return parts;
}

render::Color TruckModel::BodyColor(TruckLook look) {
  return level::trucks::Surfaces::ColorOf(KindOf(look), level::trucks::Surface::Body);
}

const char* TruckModel::DisplayName(TruckLook look) {
  // KindOf keeps the index within 0 to 3: Tanker is 4 and gives kNames[3], "Oil Tanker".
  return kNames[static_cast<int>(KindOf(look)) - 1];
}

}  // namespace content::art

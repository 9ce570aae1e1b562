// The four trucks in the level director's truck group, dressed in their looks, the follow
// camera, and the camera button's views with the cabin objects.
#include "content/level/LevelParts.h"
#include "content/level/trucks/CrashRumble.h"
#include "content/level/trucks/TruckCameras.h"
#include "content/level/trucks/TruckDresser.h"
#include "content/level/trucks/TruckPaints.h"
#include "game/driving/CameraChange.h"
#include "game/driving/CameraKey.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Button.h"
#include "platform/vehicle/TruckBuilder.h"
#include "platform/vehicle/VehicleController.h"

namespace content::level {
namespace {

using game::CameraChange;
using trucks::TruckDresser;

// The people CameraChange hides in the cabin view: two in truck 1, two in truck 2.
struct Driver {
  int truck;  // index in the truck list
  const char* name;
  CameraChange::ObjectRef CameraChange::*field;
};
constexpr Driver kDrivers[] = {{0, "Driver1", &CameraChange::Driver1},
                               {0, "Driver2", &CameraChange::Driver2},
                               {1, "Driver3", &CameraChange::Driver3},
                               {1, "Driver4", &CameraChange::Driver4}};

}  // namespace

void BuildTrucks(Level& L) {
  engine::Engine& e = L.e;
  engine::GameObject* group = Obj(e, "Trucks", L.director);
  for (int t = 1; t <= kTrucks; ++t) {
    const auto kind = static_cast<vehicle::TruckKind>(t);
    vehicle::BuiltTruck built =
        vehicle::TruckBuilder::Build(e, kind, "Truck" + std::to_string(t), &group->transform());
    const trucks::DressedTruck look = TruckDresser::Dress(built, kind);
    if (kind == vehicle::TruckKind::OilTanker) {
      // The cargo screen paints the tanker's items into slot 10 of its body's list.
      L.gm->TruckBody = {look.body};
      L.gm->mats = look.body->GetComponent<render::MeshRenderer>()->materials;
      L.gm->Tex = trucks::TruckPaints::TankerPaints();
    }
    built.truck->AddComponent<trucks::CrashRumble>();
    built.truck->GetComponent<vehicle::VehicleController>()->controlsShown = L.controls;
    built.truck->SetActive(t == 1);
    L.trucks.emplace_back(built.truck);
  }
  L.gm->cars = L.trucks;
  L.gm->Car = L.trucks.front();
  L.ui->Trucks = L.trucks.front();
  L.camera = trucks::TruckCameras::Follow(e, L.trucks.front()->transform());
  L.gm->cameraa = L.camera;
}

void BuildCameras(Level& L) {
  // The camera button's views: the follow camera, then each truck's cabin view and second view;
  // per truck its cab's body and its inside, and the people in trucks 1 and 2.
  auto* cams = L.cameraButton->AddComponent<CameraChange>();
  L.cameraButton->AddComponent<game::CameraKey>();
  cams->Camera.emplace_back(L.camera);
  for (int t = 1; t <= kTrucks; ++t) {
    engine::GameObject& truck = *L.trucks[t - 1];
    const trucks::TruckViews views =
        trucks::TruckCameras::Views(truck, static_cast<vehicle::TruckKind>(t));
    cams->Camera.emplace_back(views.cabin);
    cams->Camera.emplace_back(views.second);
    cams->Cabin.emplace_back(&TruckDresser::Part(truck, "CabinBody"));
    cams->Cabin.emplace_back(&TruckDresser::Part(truck, "CabinInside"));
  }
  for (const Driver& d : kDrivers) cams->*d.field = &TruckDresser::Part(*L.trucks[d.truck], d.name);
  L.cameraButton->GetComponent<ui::Button>()->AddListener(*cams, "ChangeCamera");
}

}  // namespace content::level

// The four trucks in the level director's truck group, the follow camera and the camera button's
// views with the cabin objects.
#include "content/level/LevelParts.h"
#include "content/scenes/SceneKit.h"
#include "game/driving/CameraChange.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/vehicle/FollowCamera.h"
#include "platform/vehicle/TruckBuilder.h"
#include "platform/vehicle/VehicleController.h"

namespace content::level {
namespace {
constexpr int kTankerSlots = 11;
}  // namespace

void BuildTrucks(Level& L) {
  engine::Engine& e = L.e;
  // The four L.trucks in the L.director's truck group.
  engine::GameObject* group = Obj(e, "Trucks", L.director);
  for (int t = 1; t <= kTrucks; ++t) {
    vehicle::BuiltTruck built = vehicle::TruckBuilder::Build(
        e, static_cast<vehicle::TruckKind>(t), "Truck" + std::to_string(t), &group->transform());
    built.truck->SetActive(t == 1);
    built.controller->wheels = {&Obj(e, "Wheel", built.truck)->transform()};
    built.controller->lights = {Obj(e, "Headlights", built.truck)};
    L.trucks.emplace_back(built.truck);
  }
  L.gm->cars = L.trucks;
  L.gm->Car = L.trucks.front();
  L.ui->Trucks = L.trucks.front();
  L.camera = Obj(e, "MainCamera", nullptr);
  L.camera->AddComponent<vehicle::FollowCamera>()->target = &L.trucks.front()->transform();
  L.gm->cameraa = L.camera;

  // The tanker's body: slot 10 of its material list takes the paint.
  engine::GameObject* tankerBody = Obj(e, "TankerBody", L.trucks[3].get());
  tankerBody->AddComponent<render::MeshFilter>()->mesh =
      render::Mesh::Box("TankerBody", {2.5f, 2.5f, 7});
  auto* tankerRenderer = tankerBody->AddComponent<render::MeshRenderer>();
  for (int s = 0; s < kTankerSlots; ++s)
    tankerRenderer->materials.push_back(Mat("TankerSlot" + std::to_string(s), {0.7f, 0.7f, 0.7f}));
  L.gm->TruckBody = {tankerBody};
  L.gm->mats = tankerRenderer->materials;
  for (int k = 0; k < 8; ++k)
    L.gm->Tex.push_back(Mat("TankerPaint" + std::to_string(k), {0.2f + 0.1f * k, 0.3f, 0.5f}));
}

void BuildCameras(Level& L) {
  engine::Engine& e = L.e;
  // The L.camera button's views: the default view, then each truck's cabin and second view.
  auto* cams = L.cameraButton->AddComponent<game::CameraChange>();
  cams->Camera.emplace_back(L.camera);
  for (const auto& truck : L.trucks) {
    cams->Camera.emplace_back(Obj(e, "CabinCamera", truck.get(), false));
    cams->Camera.emplace_back(Obj(e, "SecondCamera", truck.get(), false));
    cams->Cabin.emplace_back(Obj(e, "CabinBody", truck.get()));
    cams->Cabin.emplace_back(Obj(e, "CabinInside", truck.get(), false));
  }
  cams->Driver1 = Obj(e, "Driver1", L.trucks[0].get());
  cams->Driver2 = Obj(e, "Driver2", L.trucks[0].get(), false);
  cams->Driver3 = Obj(e, "Driver3", L.trucks[1].get());
  cams->Driver4 = Obj(e, "Driver4", L.trucks[1].get(), false);
  L.cameraButton->GetComponent<ui::Button>()->AddListener(*cams, "ChangeCamera");
}

}  // namespace content::level

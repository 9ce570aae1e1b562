#include "content/level/trucks/TruckCameras.h"

#include "content/level/trucks/CabLayout.h"
#include "platform/render/Camera.h"
#include "platform/vehicle/FollowCamera.h"

namespace content::level::trucks {
namespace {

using engine::Vec3;

constexpr float kFarPlane = 1200.0f;
// The follow camera as it starts; the in-level manager sets distance and height per truck at
// level start, and the look point of trucks 3 and 4 stays this one.
constexpr float kFollowDistance = 8.4f, kFollowHeight = 6.1f, kFollowLook = 2.0f;
constexpr float kFollowField = 58.0f;
// The cabin view looks a little down, to take in the dashboard and the road close ahead.
constexpr float kCabinPitch = 6.0f, kCabinField = 62.0f, kCabinNear = 0.05f;
// The second view: high up behind the load, looking at a point ahead of the nose.
constexpr Vec3 kSecondAt{0.0f, 12.0f, -12.0f};
constexpr Vec3 kSecondLooksAt{0.0f, 0.0f, 5.0f};
constexpr float kSecondField = 55.0f;

render::Camera* Lens(engine::GameObject& g, float field, float nearPlane = 0.3f) {
  auto* cam = g.AddComponent<render::Camera>();
  cam->fieldOfView = field;
  cam->nearClipPlane = nearPlane;
  cam->farClipPlane = kFarPlane;
  return cam;
}

}  // namespace

engine::GameObject* TruckCameras::Follow(engine::Engine& e, engine::Transform& target) {
  engine::GameObject* g = e.CreateObject("MainCamera");
  Lens(*g, kFollowField);
  auto* follow = g->AddComponent<vehicle::FollowCamera>();
  follow->target = &target;
  follow->distance = kFollowDistance;
  follow->height = kFollowHeight;
  follow->heightOffset = kFollowLook;
  return g;
}

TruckViews TruckCameras::Views(engine::GameObject& truck, vehicle::TruckKind kind) {
  engine::Engine& e = truck.engine();
  TruckViews v;
  v.cabin = e.CreateObject("CabinCamera", &truck.transform());
  v.cabin->transform().SetLocalPosition(CabLayout::Of(vehicle::TuningFor(kind)).eye());
  v.cabin->transform().SetLocalEulerAngles({kCabinPitch, 0, 0});
  Lens(*v.cabin, kCabinField, kCabinNear);
  v.second = e.CreateObject("SecondCamera", &truck.transform());
  v.second->transform().SetLocalPosition(kSecondAt);
  const Vec3 look = glm::normalize(kSecondLooksAt - kSecondAt);
  v.second->transform().SetLocalRotation(glm::quatLookAtLH(look, engine::kUp));
  Lens(*v.second, kSecondField);
  v.cabin->SetActive(false);
  v.second->SetActive(false);
  return v;
}

}  // namespace content::level::trucks

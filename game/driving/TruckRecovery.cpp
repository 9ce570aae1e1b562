/*
 * Times how long the active truck has been stuck and, while the offer stands, puts it back on the
 * road on request. Each frame Update marks the zones reached, adds to or clears stuckTime,
 * refreshes the offer through Show and then reads the recover input, so a press is judged by that
 * frame's offer. Recover takes the nearest point on the road, holds it back to Limit, which
 * depends on the marks made by MarkReached, and leaves the move to PutBack.
 */
#include "game/driving/TruckRecovery.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/Bindings.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/FollowCamera.h"
#include "platform/vehicle/TruckBuilder.h"
#include "platform/vehicle/VehicleController.h"

namespace game {
namespace {

using engine::Vec3;

constexpr float kZonePad = 1.0f;     // the truck's sensor reaches this far beyond its origin
constexpr float kClearance = 6.0f;   // from the truck's origin to beyond its front bumper
constexpr float kProbe = 4.0f;       // the ground is looked for from this high over the road
constexpr float kLift = 0.05f;       // the truck is set down this far above it

const physics::BoxCollider* BoxOf(const engine::GameObject& zone) {
  return zone.GetComponent<physics::BoxCollider>();
}

}  // namespace

void TruckRecovery::Start() {
  reached_.assign(zones.size(), false);
  stuckTime = 0;
  Show(false);
}

engine::GameObject* TruckRecovery::ActiveTruck() const {
  for (const ObjectRef& t : trucks)
    if (t && t->activeInHierarchy()) return t.get();
  return nullptr;
}

bool TruckRecovery::Blocked() const {
  if (engine::Time::timeScale() == 0) return true;
  // A controls reference that is not set counts as hidden, so nothing is offered without one.
  if (!controls || !controls->activeInHierarchy()) return true;
  for (const ObjectRef& p : panels)
    if (p && p->activeInHierarchy()) return true;
  return false;
}

bool TruckRecovery::Stuck(const engine::GameObject& truck) const {
  const auto* body = truck.GetComponent<physics::Rigidbody>();
  if (!body || body->isKinematic) return false;  // frozen by the game, not stuck
  const float upright = glm::dot(truck.transform().up(), Vec3(0, 1, 0));
  // The dot product is the cosine of the tilt, so a smaller value means a larger angle: cos 70° is
  // about 0.34, and a truck tilted by 80° gives 0.17 and counts as tipped at any speed.
  if (upright < std::cos(glm::radians(kTippedOver))) return true;
  const auto* controller = truck.GetComponent<vehicle::VehicleController>();
  const float speed = controller ? controller->speed : 0.0f;
  // Both conditions are needed: a truck standing 3 m from the centre line is not stuck, one
  // standing 5 m away is.
  return speed < kCrawl && road_.Nearest(truck.transform().position()).distance > kOffRoad;
}

void TruckRecovery::MarkReached(const engine::GameObject& truck) {
  if (reached_.size() != zones.size()) reached_.resize(zones.size(), false);
  const Vec3 p = truck.transform().position();
  for (std::size_t i = 0; i < zones.size(); ++i) {
    const engine::GameObject* zone = zones[i].get();
    if (reached_[i] || !zone || !zone->activeInHierarchy()) continue;
    const physics::BoxCollider* box = BoxOf(*zone);
    if (!box) continue;
    // Testing in the zone's own space lets the box be turned any way. Height is ignored; with
    // size.x = 10 the truck counts within 6 of the centre on that axis.
    const Vec3 local = zone->transform().InverseTransformPoint(p) - box->center;
    reached_[i] = std::fabs(local.x) <= box->size.x * 0.5f + kZonePad &&
                  std::fabs(local.z) <= box->size.z * 0.5f + kZonePad;
  }
}

float TruckRecovery::Limit() const {
  float limit = road_.length();
  for (std::size_t i = 0; i < zones.size(); ++i) {
    const engine::GameObject* zone = zones[i].get();
    if ((i < reached_.size() && reached_[i]) || !zone || !zone->activeInHierarchy()) continue;
    const physics::BoxCollider* box = BoxOf(*zone);
    if (!box) continue;
    const engine::Transform& t = zone->transform();
    // Projects the box's half sizes onto the road direction. A zone 8 wide and 2 deep, square
    // across the road at 100 m, reaches back 1 m, so the limit is 100 - 1 - 6 = 93 m.
    const CentreLine::Foot foot = road_.Nearest(t.TransformPoint(box->center));
    // How far the zone reaches back along the road from its middle.
    const float reach = std::fabs(glm::dot(t.right(), foot.tangent)) * box->size.x * 0.5f +
                        std::fabs(glm::dot(t.forward(), foot.tangent)) * box->size.z * 0.5f;
    limit = std::min(limit, foot.along - reach - kClearance);
  }
  // A zone close to the start can give a negative limit, which becomes the start of the road.
  return std::max(limit, 0.0f);
}

void TruckRecovery::Show(bool offer) {
  offered = offer;
  if (RecoverButton && RecoverButton->activeSelf() != offer) RecoverButton->SetActive(offer);
}

void TruckRecovery::Update() {
  engine::GameObject* truck = ActiveTruck();
  if (!truck || road_.empty()) {
    Show(false);
    return;
  }
  MarkReached(*truck);
  if (!Blocked() && Stuck(*truck)) {
    stuckTime += static_cast<float>(engine::Time::deltaTime());
  } else {
    // One frame that is blocked or not stuck restarts the count, so the time must be unbroken.
    stuckTime = 0;
  }
  Show(stuckTime >= kStuckFor);

  const engine::InputState& in = gameObject().engine().input();
  if (engine::Bindings::Current().Pressed(in, engine::Action::Recover)) Recover();
}

void TruckRecovery::Recover() {
  // The HUD button and the input in Update both come here, so this check covers both.
  if (!offered) return;
  engine::GameObject* truck = ActiveTruck();
  if (!truck || road_.empty()) return;
  const CentreLine::Foot foot = road_.Nearest(truck->transform().position());
  // The limit can only move the truck back: nearest point 120 m and limit 93 m give 93 m.
  const float along = std::min(foot.along, Limit());
  PutBack(*truck, road_.At(along));
  stuckTime = 0;
  Show(false);
  engine::Log::Info("TruckRecovery: " + truck->name + " back on the road at " +
                    std::to_string(static_cast<int>(std::lround(along))) + " m");
}

void TruckRecovery::PutBack(engine::GameObject& truck, const CentreLine::Foot& at) {
  const auto* controller = truck.GetComponent<vehicle::VehicleController>();
  const auto kind = static_cast<vehicle::TruckKind>(
      controller ? controller->kind : static_cast<int>(vehicle::TruckKind::CargoTruck));
  // The load on the bed rides along as the truck's children; what has fallen off is put back
  // where it lies once the truck has moved.
  struct Lying {
    engine::Transform* t;
    Vec3 position;
    engine::Quat rotation;
  };
  std::vector<Lying> spilled;
  std::vector<physics::Rigidbody*> onBed;
  // World poses must be saved before the move, because children travel with the truck.
  for (physics::Rigidbody* piece : truck.GetComponentsInChildren<physics::Rigidbody>()) {
    engine::GameObject& g = piece->gameObject();
    if (&g == &truck) continue;
    if (vehicle::TruckBuilder::OnBed(truck, kind, g)) {
      onBed.push_back(piece);
    } else {
      spilled.push_back({&g.transform(), g.transform().position(), g.transform().rotation()});
    }
  }

  Vec3 place = at.point;
  physics::RaycastHit hit;
  // The ray covers 4 m above to 4 m below the road point; without a hit the centre line's own
  // height is used.
  if (physics::Physics::Raycast(at.point + Vec3(0, kProbe, 0), Vec3(0, -1, 0), 2 * kProbe, &hit,
                                false, &truck.transform()))
    place.y = hit.point.y;
  place.y += kLift;
  // Yaw 0 faces along +z, so a tangent along +x gives 90°. Pitch and roll are zero, which sets the
  // truck upright.
  const float yaw = glm::degrees(std::atan2(at.tangent.x, at.tangent.z));
  truck.transform().SetPositionAndRotation(place, engine::QuatFromEuler({0, yaw, 0}));
  if (auto* body = truck.GetComponent<physics::Rigidbody>()) {
    // Clears the old motion so that the truck does not carry it on from its new place.
    body->velocity = body->angularVelocity = Vec3(0.0f);
  }
  for (physics::Rigidbody* piece : onBed) piece->velocity = piece->angularVelocity = Vec3(0.0f);
  for (const Lying& l : spilled) l.t->SetPositionAndRotation(l.position, l.rotation);
  if (followCamera) {
    if (auto* camera = followCamera->GetComponent<vehicle::FollowCamera>()) camera->Snap();
  }
}

}  // namespace game

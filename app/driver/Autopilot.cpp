#include "app/driver/Autopilot.h"

#include <algorithm>
#include <cmath>

#include "app/driver/CommandError.h"
#include "app/driver/Numbers.h"
#include "app/driver/Targets.h"
#include "platform/ui/Button.h"
#include "platform/vehicle/VehicleController.h"

namespace driver {
namespace {

// How a careful player drives: km/h on the straight, in the sharpest bend, and
// when rolling into the delivery zone.
constexpr float kCruise = 40.0f;
constexpr float kBend = 15.0f;
constexpr float kArrival = 8.0f;
constexpr float kFullBend = 45.0f;  // degrees of bend ahead that call for kBend
constexpr float kFullLock = 30.0f;  // degrees off the line for a full turn of the wheel
constexpr float kSlack = 4.0f;      // km/h over the wanted speed before braking
constexpr double kHold = 1.0;       // game seconds each frame's inputs are held for

}  // namespace

// What shows on screen ends the drive: an object one of these fields holds,
// active in the hierarchy. The first row is success; the others are failures.
struct Autopilot::Sign {
  const char* cls;
  const char* field;
  const char* meaning;
};

namespace {
constexpr Autopilot::Sign kDelivered = {"LevelComplete", "LvlCompImage", "the level-complete image shows"};
constexpr Autopilot::Sign kFailures[] = {
    {"LevelFail", "rewardedvideoPanel", "a revive offer shows"},
    {"LevelFailCube", "rewardedvideoPanel", "a revive offer shows"},
    {"LevelFail", "levelFailPanel", "the level failed"},
    {"LevelFailCube", "levelFailPanel", "the level failed"},
    {"gamemanag", "LevelFailPanel", "the level failed"},
    {"PetrolIndiactor", "PetrolFinished", "the level failed: the tank ran dry"},
};
constexpr Autopilot::Sign kRefuelled = {"PetrolIndiactor", "PetrolFilledPanel", "the refuelled panel shows"};

}  // namespace

// The object the sign's field holds when it shows, else nullptr. The component holding the
// field is looked up once per drive: a scan of the scenes every frame would cost more than
// the drive itself.
engine::GameObject* Autopilot::Showing(const Sign& s) {
  const engine::Engine& e = session_.run();
  const engine::TypeInfo* type = engine::TypeRegistry::Find(s.cls);
  if (!type) return nullptr;
  const engine::FieldInfo* field = type->FindField(s.field);
  engine::Ref<engine::Component>& cached = owners_[&s];
  if (!cached) {
    engine::Component* found = Targets(e).FindComponent(*type, Reach::LiveOrInactive);
    if (found) cached = engine::Ref<engine::Component>(*found);
  }
  engine::Component* owner = cached.get();
  if (!field || !field->targets || !owner) return nullptr;
  for (engine::Object* o : field->targets(*owner)) {
    engine::GameObject* g = ObjectOf(o);
    if (g && g->activeInHierarchy()) return g;
  }
  return nullptr;
}

namespace {

engine::Vec2 Flat(const engine::Vec3& v) {
  return {v.x, v.z};
}

float Cross(const engine::Vec2& a, const engine::Vec2& b) {
  return a.x * b.y - a.y * b.x;
}

float AngleBetween(const engine::Vec2& a, const engine::Vec2& b) {
  if (glm::length(a) < 1e-4f || glm::length(b) < 1e-4f) return 0.0f;
  return glm::degrees(std::atan2(std::fabs(Cross(a, b)), glm::dot(a, b)));
}


}  // namespace

Autopilot::Inputs Autopilot::Steer(const engine::Vec3& position, const engine::Vec3& forward,
                                   float speedKmh) {
  const std::vector<engine::Vec3>& line = route_.centreLine;
  const engine::Vec2 p = Flat(position);
  const auto foot = [&](std::size_t i) {
    const engine::Vec2 a = Flat(line[i]), b = Flat(line[i + 1]);
    const engine::Vec2 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    const float t = len2 > 0 ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return a + t * ab;
  };
  // The truck's segment: the nearest from the current one on, never going back.
  while (segment_ + 2 < line.size() &&
         glm::distance(p, foot(segment_ + 1)) <= glm::distance(p, foot(segment_))) {
    ++segment_;
  }
  // Walks `distance` along the line from the truck's foot point.
  const engine::Vec2 start = foot(segment_);
  const auto along = [&](float distance) {
    engine::Vec2 at = start;
    for (std::size_t i = segment_; i + 1 < line.size(); ++i) {
      const engine::Vec2 next = Flat(line[i + 1]);
      const float step = glm::distance(at, next);
      if (step >= distance) return at + (next - at) * (step > 0 ? distance / step : 0.0f);
      distance -= step;
      at = next;
    }
    return at;
  };
  float remaining = glm::distance(start, Flat(line[segment_ + 1]));
  for (std::size_t i = segment_ + 1; i + 1 < line.size(); ++i) {
    remaining += glm::distance(Flat(line[i]), Flat(line[i + 1]));
  }
  const float lookahead = std::clamp(6.0f + speedKmh * 0.25f, 8.0f, 20.0f);
  const engine::Vec2 target = along(lookahead);
  const engine::Vec2 far = along(lookahead * 2.5f);

  Inputs in;
  // Off the line by this much: positive when the target lies to the truck's right.
  const engine::Vec2 ahead =
      glm::length(Flat(forward)) > 0 ? glm::normalize(Flat(forward)) : engine::Vec2(0, 1);
  const engine::Vec2 toTarget = target - p;
  const engine::Vec2 rightward(ahead.y, -ahead.x);
  const float off =
      glm::degrees(std::atan2(glm::dot(toTarget, rightward), glm::dot(toTarget, ahead)));
  in.steer = std::clamp(off / kFullLock, -1.0f, 1.0f);

  const float bend = std::min(AngleBetween(target - start, far - target) / kFullBend, 1.0f);
  float wanted = kCruise - (kCruise - kBend) * bend;
  wanted = std::max(kArrival, std::min(wanted, kArrival + remaining));
  if (speedKmh < wanted) {
    in.throttle = std::clamp(0.3f + (wanted - speedKmh) / 15.0f, 0.0f, 1.0f);
  } else if (speedKmh > wanted + kSlack) {
    in.brake = std::clamp((speedKmh - wanted) / 15.0f, 0.2f, 1.0f);
  }
  return in;
}

std::string Autopilot::Check(bool& delivered) {
  delivered = Showing(kDelivered) != nullptr;
  if (delivered) return {};
  if (const engine::StaticInfo* fail = engine::TypeRegistry::FindStatic("gamemanag.Levelfail");
      fail && fail->print() != "0") {
    return "the level failed";
  }
  for (const Sign& s : kFailures) {
    if (Showing(s)) return s.meaning;
  }
  return {};
}

void Autopilot::TapRefuelledPanel() {
  engine::GameObject* panel = Showing(kRefuelled);
  const bool shown = panel != nullptr;
  if (shown && !refuelledShown_) {
    for (ui::Button* b : panel->GetComponentsInChildren<ui::Button>()) {
      if (b->Press()) break;
    }
  }
  refuelledShown_ = shown;
}

void Autopilot::Drive(double maxGameSeconds) {
  if (route_.centreLine.size() < 2) throw CommandError("the route has fewer than two points");
  engine::Engine& e = session_.run();
  const double start = e.time();
  double clock = e.time(), stillSince = e.unscaledTime();
  engine::Ref<vehicle::VehicleController> truck;
  const auto release = [&] {
    if (truck) truck->SetScriptedInput(0, 0, 0, 0);
  };
  try {
    while (true) {
      bool delivered = false;
      const std::string why = Check(delivered);
      if (delivered) break;
      if (!why.empty()) throw CommandError("autopilot stopped: " + why);
      if (e.time() - start >= maxGameSeconds) {
        throw CommandError("autopilot stopped: the delivery zone was not reached in " +
                           FormatNumber(maxGameSeconds) + " seconds of game time");
      }
      if (e.time() != clock) {
        clock = e.time();
        stillSince = e.unscaledTime();
      } else if (e.unscaledTime() - stillSince >= kStillLimit) {
        throw CommandError("autopilot stopped: the game clock has stood still for 5 seconds");
      }
      TapRefuelledPanel();
      if (!truck || !truck->isActiveAndEnabled()) {
        truck = &static_cast<vehicle::VehicleController&>(
            Targets(e).Component("VehicleController", Reach::LiveOnly));
      }
      const engine::Transform& t = truck->transform();
      const Inputs in = Steer(t.position(), t.forward(), truck->speed);
      truck->SetScriptedInput(in.throttle, in.steer, in.brake, kHold);
      session_.Step(kFrame);
    }
  } catch (...) {
    release();
    throw;
  }
  release();
}

}  // namespace driver

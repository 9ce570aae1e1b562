#include "content/level/hud/RouteGuide.h"

#include <algorithm>
#include <cmath>

#include "content/level/hud/CrossingMark.h"
#include "content/level/hud/PointerSprites.h"

namespace content::level::hud {
namespace {

constexpr float kAhead = 30.0f;      // metres along the road the arrow looks ahead
constexpr float kKeepWindow = 40.0f;  // metres around its last place the truck is looked for
constexpr float kJumpSlack = 10.0f;   // metres nearer elsewhere that move it there at once
constexpr float kOnRoad = 20.0f;      // metres from the centre line the fuel-bay notice needs
constexpr int kFullBars = 5;

// The icon and caption of each kind of goal.
struct Look {
  const char* icon;
  const char* caption;
};
constexpr Look kLooks[] = {{"fuel", "FUEL"}, {"flag", "CHECKPOINT"}, {"map-pin", "DELIVERY"}};

engine::Vec2 Flat(const engine::Vec3& v) {
  return {v.x, v.z};
}

// The clockwise turn, in degrees, from heading to direction, both level.
float TurnBetween(const engine::Vec3& heading, const engine::Vec3& direction) {
  const engine::Vec2 a = Flat(heading), b = Flat(direction);
  if (glm::length(a) < 1e-5f || glm::length(b) < 1e-5f) return 0.0f;
  // A turn to the driver's right is clockwise seen from above.
  const float cross = a.y * b.x - a.x * b.y;
  return glm::degrees(std::atan2(cross, glm::dot(a, b)));
}

}  // namespace

void RouteGuide::SetRoute(RouteLine line, std::vector<Goal> goals) {
  line_ = std::move(line);
  goals_ = std::move(goals);
  placed_ = false;
}

bool RouteGuide::Open(const Goal& g) {
  if (!g.zone) return false;
  if (g.kind == Kind::Station) return g.zone->activeInHierarchy();
  const auto* mark = g.zone->GetComponent<CrossingMark>();
  return !mark || !mark->crossed;
}

engine::GameObject* RouteGuide::ActiveTruck() const {
  for (const ObjectRef& t : trucks)
    if (t && t->activeInHierarchy()) return t.get();
  return nullptr;
}

int RouteGuide::Bars() const {
  for (std::size_t i = 0; i < gauge.size(); ++i)
    if (gauge[i] && gauge[i]->activeSelf()) return std::max(0, kFullBars - static_cast<int>(i) - 1);
  return kFullBars;
}

const RouteGuide::Goal* RouteGuide::Choose(float along) const {
  const bool delivered = std::any_of(goals_.begin(), goals_.end(), [](const Goal& g) {
    return g.kind == Kind::Delivery && !Open(g);
  });
  if (delivered) return nullptr;
  if (Bars() <= kLowBars) {
    for (const Goal& g : goals_)
      if (g.kind == Kind::Station && Open(g) && g.along + g.reach >= along) return &g;
  }
  // The first checkpoint still to cross after the last one crossed.
  const Goal* next = nullptr;
  for (const Goal& g : goals_) {
    if (g.kind != Kind::Checkpoint) continue;
    if (!Open(g)) {
      next = nullptr;
    } else if (!next) {
      next = &g;
    }
  }
  if (next) return next;
  for (const Goal& g : goals_)
    if (g.kind == Kind::Delivery) return &g;
  return nullptr;
}

void RouteGuide::Update() {
  engine::GameObject* truck = ActiveTruck();
  if (!truck || !line()) {
    goal.clear();
    goalMetres = 0;
    if (panel && panel->activeSelf()) panel->SetActive(false);
    return;
  }
  const engine::Vec3 p = truck->transform().position();
  RouteLine::Foot foot = line_.Nearest(p);
  if (placed_) {
    // A road that bends back near itself: keep to the stretch the truck is on unless it has
    // plainly moved (a refuel, a revive).
    const RouteLine::Foot kept = line_.NearestAround(p, along_, kKeepWindow);
    if (kept.distance <= foot.distance + kJumpSlack) foot = kept;
  }
  placed_ = true;
  along_ = foot.along;
  offroad = foot.distance;
  const Goal* g = Choose(along_);
  Show(g, *truck, foot);
  Notices(along_, Bars() <= kLowBars);
}

void RouteGuide::Show(const Goal* g, const engine::GameObject& truck, const RouteLine::Foot& foot) {
  if (!g) {
    goal.clear();
    goalMetres = 0;
    if (panel && panel->activeSelf()) panel->SetActive(false);
    return;
  }
  const engine::Vec3 p = truck.transform().position();
  const engine::Vec3 target = g->zone->transform().position();
  const float ahead = g->along - foot.along;
  engine::Vec3 aim;
  float metres;
  if (ahead >= -g->reach) {
    // Along the road: to a point a little way on, or the goal itself once near; once there is
    // no road left (a truck gone on past its end), the straight way back.
    metres = ahead > 0 ? ahead : glm::distance(Flat(p), Flat(target));
    aim = ahead > kAhead ? line_.At(foot.along + kAhead).point : target;
    if (foot.distance > kAhead) aim = line_.At(foot.along + std::min(ahead, kAhead * 0.5f)).point;
  } else {
    // Behind on the road (driven past without crossing it): straight back to it.
    metres = glm::distance(Flat(p), Flat(target));
    aim = target;
  }
  goal = g->zone->name;
  goalMetres = static_cast<int>(std::lround(metres));
  arrowDegrees = TurnBetween(truck.transform().forward(), aim - p);
  if (panel && !panel->activeSelf()) panel->SetActive(true);
  if (arrow) arrow->sprite = PointerSprites::Guide(arrowDegrees);
  if (distance) distance->text = std::to_string(goalMetres) + " m";
  const Look& look = kLooks[static_cast<int>(g->kind)];
  if (caption) caption->text = look.caption;
  if (goalIcon && (!goalIcon->sprite || goalIcon->sprite->shape != look.icon))
    goalIcon->sprite = ui::Sprite::FromShape(look.icon, look.icon);
}

void RouteGuide::Notices(float along, bool low) {
  // The nearest open station ahead, and how far along the road its bay begins.
  const Goal* station = nullptr;
  for (const Goal& g : goals_)
    if (g.kind == Kind::Station && Open(g) && g.along + g.reach >= along) {
      station = &g;
      break;
    }
  const float toBay = station ? std::max(0.0f, station->along - station->reach - along) : 0.0f;
  const bool near = station && toBay <= kBayNotice && offroad <= kOnRoad;
  if (bayNotice && bayNotice->activeSelf() != near) bayNotice->SetActive(near);
  if (!lowFuelText) return;
  std::string text = "LOW FUEL";
  if (low && station) {
    const int metres = static_cast<int>(std::lround(std::max(0.0f, station->along - along)));
    text += ": STATION IN " + std::to_string(metres) + " M";
  }
  lowFuelText->text = text;
}

}  // namespace content::level::hud

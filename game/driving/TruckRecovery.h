#pragma once
// The way back to the road for a truck that is stuck: off the road (more than kOffRoad metres
// from the centre line) and slower than kCrawl, or tipped over anywhere, for kStuckFor seconds
// of game time, with the driving controls up and no panel over them. The offer shows the HUD
// button (RecoverButton); the button, the player's keys and pad button for recover ask for
// Recover, which puts the truck upright and stopped on the centre line at its nearest point,
// facing along the road. It never puts the truck past a route zone (checkpoint, station, gauge or
// delivery zone) that the truck has not reached; the load still on the bed goes with the truck,
// and what has fallen off stays where it lies.
#include <vector>

#include "game/driving/CentreLine.h"
#include "platform/engine/Engine.h"

namespace game {

class TruckRecovery : public engine::Component {
  ENGINE_COMPONENT(TruckRecovery)
 public:
  static constexpr float kOffRoad = 4.0f;     // metres from the centre line
  static constexpr float kCrawl = 2.0f;       // km/h
  static constexpr float kStuckFor = 3.0f;    // game seconds
  static constexpr float kTippedOver = 70.0f;  // degrees from upright

  using ObjectRef = engine::Ref<engine::GameObject>;
  using ObjectList = std::vector<ObjectRef>;

  // True while the recover action is offered; what the HUD's hints read.
  static inline engine::RunStatic<bool> offered{false};
  ENGINE_STATICS(offered)

  ObjectList trucks;         // the four trucks; the active one is the one recovered
  ObjectRef RecoverButton;   // shown while the offer stands
  ObjectRef controls;        // the driving controls: nothing is offered while they are hidden
  ObjectList panels;         // the fail, revive, refuelled, complete and pause panels
  ObjectList zones;          // the route's zones, each with a BoxCollider
  ObjectRef followCamera;    // snapped behind the truck after a recovery
  float stuckTime = 0;       // game seconds the active truck has been stuck
  ENGINE_FIELDS(trucks, RecoverButton, controls, panels, zones, followCamera, stuckTime)

  // The route's road, in driving order.
  void SetRoad(std::vector<engine::Vec3> points) { road_ = CentreLine(std::move(points)); }
  const CentreLine& road() const { return road_; }

  // Recovers the active truck while the offer stands; does nothing otherwise.
  void Recover();
  ENGINE_HANDLERS(Recover)

  void Start() override;
  void Update() override;

 private:
  engine::GameObject* ActiveTruck() const;
  bool Stuck(const engine::GameObject& truck) const;
  bool Blocked() const;
  void MarkReached(const engine::GameObject& truck);
  // The farthest arc length the truck may be put at: short of every zone not reached.
  float Limit() const;
  void Show(bool offer);
  void PutBack(engine::GameObject& truck, const CentreLine::Foot& at);

  CentreLine road_;
  std::vector<bool> reached_;
};

}  // namespace game

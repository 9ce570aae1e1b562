#pragma once
// Drives the active truck along the level's route to its delivery zone as a
// careful player would: it keeps to the centre line, slows for bends and near
// the end, and taps the refuelled panel's button to bring the controls back
// (and touches nothing else).
//
// It ends when the level-complete image shows. It fails at once when the level
// fails or a revive offer shows, when MAX seconds of game time have passed, or
// when the game clock has stood still for 5 seconds of real time.
#include <map>

#include "app/driver/Route.h"
#include "app/driver/Session.h"

namespace driver {

class Autopilot {
 public:
  // A careful player's reaction: the inputs change twenty times a second.
  static constexpr double kFrame = 1.0 / 20;
  static constexpr double kStillLimit = 5.0;  // real seconds of a clock that does not move

  Autopilot(Session& session, Route route) : session_(session), route_(std::move(route)) {}
  // Drives until the end; throws CommandError saying why it failed.
  void Drive(double maxGameSeconds);

  // The inputs for a truck at `position` facing `forward` at `speedKmh`, heading
  // for the route from segment `segment` on (advanced as the truck goes).
  struct Inputs {
    float throttle = 0, steer = 0, brake = 0;
  };
  Inputs Steer(const engine::Vec3& position, const engine::Vec3& forward, float speedKmh);

  // A panel whose showing ends the drive or calls for a tap.
  struct Sign;

 private:
  engine::GameObject* Showing(const Sign& s);
  // Why the drive must stop now, or empty; sets delivered when it is done.
  std::string Check(bool& delivered);
  void TapRefuelledPanel();

  Session& session_;
  Route route_;
  std::size_t segment_ = 0;
  bool refuelledShown_ = false;
  std::map<const Sign*, engine::Ref<engine::Component>> owners_;
};

}  // namespace driver

#pragma once
// One route of the level scene as its data file describes it. Positions are world
// coordinates in metres (Y up); yaws are degrees about the vertical axis.
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Math.h"

namespace content {

// Where something stands and which way it faces.
struct Pose {
  engine::Vec3 position{0.0f};
  float yaw = 0.0f;
};

// An axis-aligned box: a trigger zone or a solid block.
struct Box {
  engine::Vec3 position{0.0f};  // centre
  engine::Vec3 size{1.0f};      // full extents, all above zero
};

// A fuel gauge zone: entering it steps the gauge to step (1 to 5), tag "PetrolCube<step>".
struct GaugeZone {
  int step = 1;
  Box zone;
};

// A refuelling station of one of the level director's fuel-station sets.
struct Station {
  std::string set;     // "Lvl1Gasoline" ... "Lvl34Gasoline"; the set fixes the variant
  Box zone;            // the refuelling zone
  Pose exit;           // where the trucks stand when refuelling ends
  engine::Vec3 marker{0.0f};  // the station's approach marker
  std::vector<GaugeZone> gaugeAhead;  // gauge zones after the station, hidden with it
  std::optional<Box> stopAhead;  // the stop zone after the station, hidden with it
};

// A zone that darkens the look while a truck is in it.
struct Atmosphere {
  std::string kind;  // "tunnel" or "forest"
  Box zone;
};

struct Route {
  int group = 0;       // 1 to 8 or 21 to 30: the level director's object group
  std::string file;    // the file it came from, for messages
  float roadWidth = 8.0f;
  std::vector<engine::Vec3> road;  // control points of the road's centre line, in driving order
  Pose start;
  std::vector<Box> checkpoints;  // in crossing order
  std::vector<Pose> picks;       // revive point after each checkpoint, same count
  std::vector<GaugeZone> gauge;  // gauge zones not hidden by a station, by step
  std::optional<Box> stop;       // "Rukja": the tank runs dry here, for routes without a station
  std::vector<Station> stations;
  std::vector<Box> failObjects;  // solid: cargo touching them fails the drive
  std::vector<Box> failZones;    // triggers: the truck entering them fails the drive
  Box delivery;
  std::optional<Box> advance;    // the level-advance zone (levels 20 to 24)
  std::vector<Atmosphere> atmosphere;
  std::vector<engine::Vec3> arrows;  // spinning guidance arrows
  std::vector<engine::Vec3> markers;  // point markers that drop a copy when passed
};

}  // namespace content

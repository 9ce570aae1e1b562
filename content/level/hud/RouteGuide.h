#pragma once
// The way to the next goal along the level's road, for the guidance arrow, the route map and the
// fuel notices. The goal is the next fuel station while the gauge shows two bars or fewer and an
// unused station lies ahead; otherwise the next checkpoint not yet crossed; otherwise the
// delivery zone. The arrow points along the road towards it (at a point a little way ahead on
// the road, or at the goal once it is that near), turned from the truck's heading, and the
// distance is measured along the road.
#include <string>
#include <vector>

#include "content/RouteLine.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace content::level::hud {

class RouteGuide : public engine::Component {
  ENGINE_COMPONENT(RouteGuide)
 public:
  using ObjectRef = engine::Ref<engine::GameObject>;
  using ObjectList = std::vector<ObjectRef>;

  static constexpr float kBayNotice = 80.0f;  // metres: "Drive into the fuel bay" from here
  static constexpr int kLowBars = 2;          // the gauge at this many bars or fewer asks for fuel

  enum class Kind { Station, Checkpoint, Delivery };
  // A goal of the level's route: its zone (a station's refuelling zone, a checkpoint, the
  // delivery zone) and where it lies on the road. A station is open while its zone is active; a
  // checkpoint or the delivery zone is reached when its CrossingMark says so.
  struct Goal {
    Kind kind = Kind::Checkpoint;
    ObjectRef zone;
    float along = 0;
    float reach = 0;  // metres of road the zone covers either side of along
  };

  ObjectList trucks;    // the four trucks; the active one is followed
  ObjectList gauge;     // the gauge step images, step 1 first
  ObjectRef panel;      // the arrow's card, shown while there is a goal
  engine::Ref<ui::Image> arrow, goalIcon;
  engine::Ref<ui::Text> distance, caption;
  ObjectRef bayNotice;  // "Drive into the fuel bay"
  engine::Ref<ui::Text> lowFuelText;
  // What the guide found this frame, for the HUD and the scripted driver.
  std::string goal;  // the name of the object the arrow points at; empty: none
  int goalMetres = 0;
  float offroad = 0;  // the active truck's distance from the road's centre line
  float arrowDegrees = 0;  // clockwise from the truck's heading
  ENGINE_FIELDS(trucks, gauge, panel, arrow, goalIcon, distance, caption, bayNotice, lowFuelText,
                goal, goalMetres, offroad, arrowDegrees)

  // The level's road and its goals in driving order (set by the scene's builder).
  void SetRoute(RouteLine line, std::vector<Goal> goals);
  const RouteLine* line() const { return line_.points().empty() ? nullptr : &line_; }
  const std::vector<Goal>& goals() const { return goals_; }
  // Whether the goal is still to be reached.
  static bool Open(const Goal& g);
  // The truck followed now, or nullptr.
  engine::GameObject* ActiveTruck() const;
  // How many of the five bars the gauge shows.
  int Bars() const;
  // Where the active truck is along the road (after this frame's Update).
  float truckAlong() const { return along_; }

  void Update() override;

 private:
  const Goal* Choose(float along) const;
  void Show(const Goal* g, const engine::GameObject& truck, const RouteLine::Foot& foot);
  void Notices(float along, bool low);

  RouteLine line_{{}};
  std::vector<Goal> goals_;
  float along_ = 0;
  bool placed_ = false;
};

}  // namespace content::level::hud

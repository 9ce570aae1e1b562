#pragma once
// The driving HUD: the read-outs (fuel gauge, speed, level) and the driving controls, laid out
// for two thumbs. The left thumb steers (wheel, arrows or tilt hint, as the truck's mode is),
// the right one works the pedals, the hand brake and the gear; pause, camera and light sit in
// the top corners, the steering-mode button over the steering.
#include <string>

#include "content/level/hud/FuelGauge.h"
#include "content/level/hud/TruckSwitches.h"
#include "game/driving/Speed.h"
#include "game/level/PlayUI.h"
#include "game/level/gamemanag.h"

namespace content::level::hud {

using ObjectList = game::LevelManger::ObjectList;

struct DrivingInfo {
  engine::GameObject* root = nullptr;
  FuelGauge gauge;
  game::Speed* speed = nullptr;
};

struct DrivingControls {
  engine::GameObject* handBrake = nullptr;       // shown by the next button of the cargo screen
  engine::GameObject* handBrakeImage = nullptr;  // its image is switched on with it
  engine::GameObject* cameraButton = nullptr;    // bound to the views with the trucks
  ui::Button* modeButton = nullptr;
  ui::Button* lightButton = nullptr;
  ObjectList pads;        // steering pads in vehicle::SteeringMode order
  ObjectList modeIcons;   // for the sprites Steer, Tilt, Touch
  ObjectList lightIcons;  // for the sprites a, b
};

// The read-outs under parent, hidden until the cargo screen closes; the low-fuel badge blinks
// while sound is active.
DrivingInfo MakeDrivingInfo(engine::Engine& e, engine::GameObject* parent,
                            engine::GameObject* sound, int level);
// The controls inside panel (the in-level manager's CarControllPanel).
DrivingControls MakeDrivingControls(engine::Engine& e, engine::GameObject* panel,
                                    game::gamemanag& gm, game::PlayUI& ui, TruckSwitches& switches);

}  // namespace content::level::hud

#pragma once
#include <vector>

#include "game/level/PlayUI.h"
#include "game/level/gamemanag.h"
#include "platform/engine/Engine.h"

namespace content::level::hud {

// Keeps the HUD's looks in step with the game, which only switches the objects it owns:
// - the driving read-outs (gauge, speed, level) show once no cargo screen is up, and the
//   coin-video offer only while one is;
// - the steering control on screen is the one of the truck's mode, whatever set it (the
//   steering-mode button, the pause, a revive), and the pause panel marks that mode;
// - the steering-mode and light buttons show the composed icon of the sprite the game gave them.
class HudView : public engine::Component {
  ENGINE_COMPONENT(HudView)
 public:
  using ObjectRef = engine::Ref<engine::GameObject>;
  using ObjectList = std::vector<ObjectRef>;

  engine::Ref<game::gamemanag> manager;
  engine::Ref<game::PlayUI> playUi;
  ObjectRef drivingInfo, shopBar;
  // In vehicle::SteeringMode order (wheel, tilt, arrows): the steering pads, the pause panel's
  // marks, and the mode button's icons for the sprites Steer, Tilt and Touch.
  ObjectList pads, modeMarks, modeIcons;
  ObjectList lightIcons;  // for the sprites a (lights on) and b (off)
  ENGINE_FIELDS(manager, playUi, drivingInfo, shopBar, pads, modeMarks, modeIcons, lightIcons)

  void Update() override;

 private:
  bool CargoScreenUp() const;
  void ShowSteering();
  void ShowIcons();
};

}  // namespace content::level::hud

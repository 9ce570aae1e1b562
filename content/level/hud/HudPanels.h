#pragma once
// The level's dialogs, each a dimmed full screen that shields the HUD under it with one opaque
// card: pause, level failed, the revive offer, out of fuel, refuelled, the delivery notice with
// its reward button, level complete, not enough coins, and the tanker's paint overlay.
#include <string>

#include "content/scenes/SceneKit.h"
#include "game/ads/RewardedVideo.h"
#include "game/ads/RewardedVideoCoins.h"
#include "game/level/LevelManger.h"
#include "game/level/PlayUI.h"
#include "game/level/gamemanag.h"

namespace content::level::hud {

// The pause panel: resume, replay, garage, home, and the three steering modes set directly.
struct PausePanel {
  engine::GameObject* panel = nullptr;
  game::LevelManger::ObjectList modeMarks;  // in vehicle::SteeringMode order
  ui::Button* settingsButton = nullptr;     // opens the settings screen
};
PausePanel MakePausePanel(engine::Engine& e, engine::GameObject* canvas, game::gamemanag& gm,
                          game::PlayUI& ui);
engine::GameObject* MakeFailPanel(engine::Engine& e, engine::GameObject* canvas,
                                  game::gamemanag& gm, game::PlayUI& ui);
// The revive offer, with the reward component its buttons are bound to.
engine::GameObject* MakeRevivePanel(engine::Engine& e, engine::GameObject* canvas,
                                    game::RewardedVideo*& reward);
engine::GameObject* MakeOutOfFuelPanel(engine::Engine& e, engine::GameObject* canvas);
// Its one button brings the driving controls back, which the end of refuelling hides.
engine::GameObject* MakeRefuelledPanel(engine::Engine& e, engine::GameObject* canvas,
                                       engine::GameObject& controls);
// The delivery notice (the level-complete image) with the button that claims the reward.
engine::GameObject* MakeDeliveredImage(engine::Engine& e, engine::GameObject* canvas,
                                       game::gamemanag& gm);
// The level-complete panel; its reward label goes into the in-level manager's scoretxt.
engine::GameObject* MakeCompletePanel(engine::Engine& e, engine::GameObject* canvas,
                                      game::gamemanag& gm, game::PlayUI& ui);
engine::GameObject* MakeLessCashPanel(engine::Engine& e, engine::GameObject* canvas,
                                      game::RewardedVideoCoins& coins);
engine::GameObject* MakeDarkOverlay(engine::Engine& e, engine::GameObject* canvas);
// A notice under parent that hides itself a moment after it is shown.
engine::GameObject* MakeToast(engine::Engine& e, engine::GameObject* parent, std::string name,
                              std::string text, kit::Vec2 anchor, kit::Vec2 position,
                              kit::Vec2 size, float seconds);

}  // namespace content::level::hud

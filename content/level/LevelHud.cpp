// The HUD of the level scene: the driving controls, the gauge, the cargo screens and the panels.
#include "content/level/LevelParts.h"
#include "content/scenes/SceneKit.h"
#include "game/level/CargoFamily.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace content::level {
void BuildHud(Level& L) {
  engine::Engine& e = L.e;
  // The HUD and its panels.
  L.canvas = kit::Canvas(e, "LevelCanvas");
  L.ui = L.canvas->AddComponent<game::PlayUI>();
  engine::GameObject* manager = Obj(e, "GameManager", nullptr);
  L.gm = manager->AddComponent<game::gamemanag>();
  L.controls = Obj(e, "CarControllPanel", L.canvas);
  engine::GameObject* handBrake = Obj(e, "HandBrake", L.canvas);
  L.lm->CarControllPAnel = L.gm->CarControllPanel = L.controls;
  L.lm->HandBrake = L.gm->HandBrake = handBrake;
  L.gm->HandBrakeImage = Obj(e, "HandBrakeImage", handBrake);
  L.gm->HandBrakeImage->AddComponent<ui::Image>();
  L.failPanel = Obj(e, "LevelFailPanel", L.canvas, false);
  L.lm->LvlFailPanel = L.gm->LevelFailPanel = L.failPanel;
  kit::Button(e, "FailHomeButton", L.failPanel, *L.ui, "onHomeBtnClick");
  kit::Button(e, "FailReplayButton", L.failPanel, *L.ui, "onrply");
  L.revive = Obj(e, "RevivePanel", L.canvas, false);
  kit::Button(e, "ReviveAcceptButton", L.revive, *L.gm, "rewardedVideoComplete");
  kit::BindPanelSwitch(*kit::Button(e, "ReviveDeclineButton", L.revive), *L.failPanel, true);
  engine::GameObject* complete = Obj(e, "LevelCompletePanel", L.canvas, false);
  L.gm->LevelCompletePanel = complete;
  kit::Label(e, "RewardLabel", complete, "Reward");
  kit::Button(e, "NextButton", complete, *L.ui, "onNextBtnClick");
  kit::Button(e, "CompleteReplayButton", complete, *L.ui, "OnLevelCompleteReplay");
  kit::Button(e, "CompleteHomeButton", complete, *L.gm, "HomeBtn");
  L.compImage = Obj(e, "LevelCompleteImage", L.canvas, false);
  kit::Button(e, "LevelCompleteButton", L.compImage, *L.gm, "lvlCompBtn");
  engine::GameObject* pause = Obj(e, "PausePanel", L.canvas, false);
  L.ui->pausePanel = pause;
  kit::Button(e, "ResumeButton", pause, *L.ui, "OnResumeClick");
  kit::Button(e, "PauseHomeButton", pause, *L.ui, "onHomeBtnClick");
  kit::Button(e, "PauseButton", L.controls, *L.ui, "OnPauseClick");
  L.ui->TiltSteerTouch =
      kit::Button(e, "SteeringModeButton", L.controls, *L.ui, "OnTitlSteertouchClick");
  L.ui->lightBtn = kit::Button(e, "LightButton", L.controls, *L.ui, "onLightBtnClick");
  L.ui->Tilt = ui::Sprite::FromShape("Tilt", "tilt");
  L.ui->Touch = ui::Sprite::FromShape("Touch", "arrows");
  L.ui->Steer = ui::Sprite::FromShape("Steer", "wheel");
  L.ui->a = ui::Sprite::FromShape("LightOn", "light-on");
  L.ui->b = ui::Sprite::FromShape("LightOff", "light-off");
  L.gm->score = kit::Label(e, "Coins", L.canvas, "0");
  L.gm->scoretxt = kit::Label(e, "RewardText", complete, "0");
  L.gm->LowFuelIndicator = Obj(e, "LowFuelIndicator", L.canvas, false);
  L.gm->CargoItems = Obj(e, "CargoItems", L.canvas, false);
  L.gm->LessCashPanel = Obj(e, "LessCashPanel", L.canvas, false);
  kit::BindPanelSwitch(*kit::Button(e, "LessCashOkButton", L.gm->LessCashPanel.get()),
                       *L.gm->LessCashPanel, false);
  L.gm->DarkImage = Obj(e, "DarkImage", L.canvas, false);
  L.gm->SpeedBreaker = Obj(e, "SpeedBreaker", nullptr);
  L.gm->vtm = kit::Music(e, "LevelMusic");
  Obj(e, "SpeedText", L.canvas)->AddComponent<ui::Text>();

  // The fuel gauge: five images, the refuelled and out-of-fuel panels.
  L.gaugePanel = Obj(e, "FuelGauge", L.canvas);
  for (int i = 1; i <= 5; ++i)
    L.gaugeImages.emplace_back(Obj(e, "Fuel" + std::to_string(i), L.gaugePanel, i == 1));
  L.refuelled = Obj(e, "PetrolFilledPanel", L.canvas, false);
  kit::BindPanelSwitch(*kit::Button(e, "DriveOnButton", L.refuelled), *L.controls, true);
  L.outOfFuel = Obj(e, "PetrolFinished", L.canvas, false);
  kit::Button(e, "OutOfFuelReplayButton", L.outOfFuel, *L.ui, "onrply");
  L.lowFuelSound = Obj(e, "LowFuelSound", nullptr, false);

  // The cargo screens, one per truck, with their item locks, buy and next buttons.
  engine::Ref<engine::GameObject>* screens[] = {&L.gm->CargoCanvas, &L.gm->DumperCanvas,
                                                &L.gm->ScaniaCanvas, &L.gm->TankerCanvas};
  for (int f = 0; f < game::CargoFamily::kCount; ++f) {
    const auto& family = game::CargoFamily::Get(static_cast<game::CargoFamily::Id>(f));
    engine::GameObject* screen = Obj(e, "CargoScreen" + std::to_string(f + 1), L.canvas, false);
    *screens[f] = screen;
    L.gm->*family.buyButton = Obj(e, "BuyButton", screen, false);
    L.gm->*family.nextButton = kit::Button(e, "CargoNextButton", screen, *L.gm, "ClickNext");
    for (int k = 0; k < family.items; ++k)
      (L.gm->*family.lockImages)
          .emplace_back(Obj(e, "Lock" + std::to_string(k + 1), screen, k > 0));
  }
  kit::Button(e, "SteeringCycleButton", L.controls, *L.gm, "SteeringControl");
  L.cameraButton = Obj(e, "CameraButton", L.controls);
  L.cameraButton->AddComponent<ui::Image>();
  L.cameraButton->AddComponent<ui::Button>();
}

}  // namespace content::level

// The HUD of the level scene on its canvas, in drawing order: the driving read-outs and controls,
// the coin counter, the four cargo screens and the coin offer, then the dialogs from the least to
// the most pressing, and the short notices over everything.
#include "content/art/MusicTracks.h"
#include "content/level/LevelParts.h"
#include "content/level/hud/CargoScreens.h"
#include "content/level/hud/DrivingHud.h"
#include "content/level/hud/HudPanels.h"
#include "content/level/hud/HudStyle.h"
#include "content/level/hud/HudView.h"
#include "content/level/hud/LowFuelWarning.h"
#include "content/level/hud/TruckSwitches.h"
#include "content/level/hud/TruckWiring.h"
#include "content/scenes/SceneKit.h"
#include "content/scenes/SettingsPanel.h"
#include "game/ads/RewardedVideoCoins.h"
#include "game/state/Keys.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Image.h"

namespace content::level {
namespace {

// The low-fuel warning's sound: an object that sounds while active.
engine::GameObject* LowFuelSound(engine::Engine& e) {
  engine::GameObject* g = Obj(e, "LowFuelSound", nullptr, false);
  auto* beep = g->AddComponent<audio::AudioSource>();
  beep->clip = hud::LowFuelWarning::Beep();
  beep->loop = true;
  beep->volume = 0.6f;
  return g;
}

// The in-level UI's icons. Steer first: before any press the next one selects the wheel.
void SetIcons(game::PlayUI& ui, const hud::DrivingControls& c) {
  ui.Tilt = ui::Sprite::FromShape("Tilt", "tilt");
  ui.Touch = ui::Sprite::FromShape("Touch", "arrow-right");
  ui.Steer = ui::Sprite::FromShape("Steer", "steering-wheel");
  ui.a = ui::Sprite::FromShape("LightOn", "headlight");
  ui.b = ui::Sprite::FromShape("LightOff", "headlight");
  ui.TiltSteerTouch = c.modeButton;
  ui.lightBtn = c.lightButton;
  c.modeButton->image()->sprite = ui.Steer;
  c.lightButton->image()->sprite = ui.a;
}

}  // namespace

void BuildHud(Level& L) {
  engine::Engine& e = L.e;
  L.canvas = kit::Canvas(e, "LevelCanvas");
  L.ui = L.canvas->AddComponent<game::PlayUI>();
  engine::GameObject* manager = Obj(e, "GameManager", nullptr);
  L.gm = manager->AddComponent<game::gamemanag>();
  game::gamemanag& gm = *L.gm;
  auto* switches = L.canvas->AddComponent<hud::TruckSwitches>();
  switches->manager = L.gm;
  switches->playUi = L.ui;
  gm.SpeedBreaker = Obj(e, "SpeedBreaker", nullptr);
  gm.vtm = kit::Music(e, "LevelMusic", kit::SceneMixer("LevelMixer"));
  gm.vtm->clip = music::TuneFor(music::Screen::Level);
  L.lowFuelSound = LowFuelSound(e);

  // The read-outs and the driving controls.
  hud::DrivingInfo info =
      hud::MakeDrivingInfo(e, L.canvas, L.lowFuelSound, engine::Prefs::GetInt(game::keys::Level));
  L.gaugePanel = info.gauge.panel;
  L.gaugeImages = info.gauge.steps;
  gm.LowFuelIndicator = info.gauge.lowFuel;
  L.guidance = hud::MakeGuidance(e, L.canvas, info.root, info.gauge.lowFuelText);
  L.controls = Obj(e, "CarControllPanel", L.canvas);
  L.lm->CarControllPAnel = gm.CarControllPanel = L.controls;
  hud::DrivingControls controls = hud::MakeDrivingControls(e, L.controls, gm, *L.ui, *switches);
  L.lm->HandBrake = gm.HandBrake = controls.handBrake;
  gm.HandBrakeImage = controls.handBrakeImage;
  L.cameraButton = controls.cameraButton;
  SetIcons(*L.ui, controls);

  // Coins, the cargo screens and the coin offer.
  gm.score = kit::CoinCounter(e, L.canvas);
  auto* coins = Obj(e, "CoinReward", L.canvas)->AddComponent<game::RewardedVideoCoins>();
  coins->scoretxt = gm.score;
  hud::MakeCargoScreens(e, L.canvas, gm);
  engine::GameObject* shopBar = hud::MakeShopBar(e, L.canvas, *coins);
  gm.CargoItems = Obj(e, "CargoItems", L.canvas, false);  // the game only ever hides it

  // The dialogs, the most pressing last so that it shows on top.
  L.outOfFuel = hud::MakeOutOfFuelPanel(e, L.canvas);
  L.refuelled = hud::MakeRefuelledPanel(e, L.canvas, *L.controls);
  L.guidance.hints =
      hud::MakeHints(e, info.root, *L.guidance.guide, L.controls, L.refuelled);
  L.compImage = hud::MakeDeliveredImage(e, L.canvas, gm);
  game::RewardedVideo* reward = nullptr;
  L.revive = hud::MakeRevivePanel(e, L.canvas, reward);
  L.failPanel = hud::MakeFailPanel(e, L.canvas, gm, *L.ui);
  L.lm->LvlFailPanel = gm.LevelFailPanel = L.failPanel;
  gm.LevelCompletePanel = hud::MakeCompletePanel(e, L.canvas, gm, *L.ui);
  hud::PausePanel pause = hud::MakePausePanel(e, L.canvas, gm, *L.ui);
  L.ui->pausePanel = pause.panel;
  // Over the pause card: its back button returns to it.
  pause.settingsButton->AddListener(*BuildSettingsPanel(e, L.canvas), "Open");
  gm.LessCashPanel = hud::MakeLessCashPanel(e, L.canvas, *coins);
  gm.DarkImage = hud::MakeDarkOverlay(e, L.canvas);
  // On the shop bar, so that it goes with the cargo screen and never lies over the speed.
  coins->NetWorkError = hud::MakeToast(e, shopBar, "CoinsAdded", "+100 COINS!", kit::kTopRight,
                                       {-hud::kMargin, -96}, {230, 48}, 1.8f);
  reward->NetWorkError = hud::MakeToast(e, L.canvas, "Revived", "BACK ON THE ROAD!", kit::kTop,
                                        {0, -150}, {440, 64}, 2.5f);

  auto* view = L.canvas->AddComponent<hud::HudView>();
  view->manager = L.gm;
  view->playUi = L.ui;
  view->drivingInfo = info.root;
  view->shopBar = shopBar;
  view->pads = controls.pads;
  view->modeMarks = pause.modeMarks;
  view->modeIcons = controls.modeIcons;
  view->lightIcons = controls.lightIcons;
  auto* wiring = L.canvas->AddComponent<hud::TruckWiring>();
  wiring->manager = L.gm;
  wiring->reward = reward;
  wiring->speed = info.speed;
}

}  // namespace content::level

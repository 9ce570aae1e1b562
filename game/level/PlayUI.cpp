#include "game/level/PlayUI.h"

#include <array>
#include <stdexcept>

#include "game/level/Adverts.h"
#include "game/level/LevelTable.h"
#include "game/level/SteeringModes.h"
#include "game/menus/LevelSelection.h"
#include "game/state/Keys.h"
#include "game/state/SceneNames.h"
#include "platform/ui/Image.h"

namespace game {
namespace {

// The icon cycle of the steering-mode button: the icon shown and the position after each press.
struct IconStep {
  std::shared_ptr<ui::Sprite> PlayUI::*icon;
  int after;
};
constexpr std::array<IconStep, 3> kIconCycle{{
    {&PlayUI::Tilt, 1},
    {&PlayUI::Touch, 2},
    {&PlayUI::Steer, 0},
}};

}  // namespace

void PlayUI::Awake() {
  isLightOn = true;
  j = 0;
  engine::Time::SetTimeScale(1);
  nextLevel = 0;
}

void PlayUI::Start() {
  Trucks = engine::GameObject::FindWithTag("Player");
}

void PlayUI::ShowIcon(ui::Button& button, const std::shared_ptr<ui::Sprite>& icon) {
  ui::Image* image = button.image();
  if (!image) {
    throw std::runtime_error("PlayUI: the button " + button.gameObject().name + " has no Image");
  }
  image->sprite = icon;
}

void PlayUI::OnPauseClick() {
  pausePanel->SetActive(true);
  SteeringModes::SetWheel(*Trucks, false);
  engine::Time::SetTimeScale(0);
}

void PlayUI::OnResumeClick() {
  // The steering wheel stays off until the next press of the steering-mode button.
  pausePanel->SetActive(false);
  engine::Time::SetTimeScale(1);
  Adverts::RequestRewardedVideo();
}

void PlayUI::OnTitlSteertouchClick() {
  if (j < 0 || j >= static_cast<int>(kIconCycle.size())) return;
  const IconStep& step = kIconCycle[j];
  ShowIcon(*TiltSteerTouch, this->*step.icon);
  j = step.after;
}

void PlayUI::onLightBtnClick() {
  ShowIcon(*lightBtn, isLightOn ? b : a);
  isLightOn = !isLightOn;
}

void PlayUI::onHomeBtnClick() {
  engine::Scenes::Load(scenes::Loading);
}

void PlayUI::onrply() {
  LevelSelection::restart = 1;
  engine::Scenes::Load(scenes::LevelSelection);
  Adverts::RequestInterstitial();
}

void PlayUI::onNextBtnClick() {
  IsNextLevelButtonClick = true;
  engine::Scenes::Load(scenes::LevelSelection);
  Adverts::RequestInterstitial();
}

void PlayUI::OnLevelCompleteReplay() {
  // Levels 2 to 30 step the saved level back by one; level 1 and any other value stay.
  const int level = engine::Prefs::GetInt(keys::Level);
  if (level > LevelTable::kFirstLevel && level <= LevelTable::kLastLevel) {
    engine::Prefs::SetInt(keys::Level, level - 1);
  }
  engine::Scenes::Load(scenes::Testing);
  Adverts::RequestRewardedVideo();
}

}  // namespace game

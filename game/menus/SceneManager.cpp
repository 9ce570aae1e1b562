#include "game/menus/SceneManager.h"

#include <stdexcept>
#include <string>

#include "game/level/Adverts.h"
#include "game/level/PlayUI.h"
#include "game/menus/StoreLinks.h"
#include "game/state/Keys.h"
#include "game/state/SceneNames.h"
#include "platform/ui/Image.h"

namespace game {

namespace {

// The two states of the music switch, as "Sound" saves them; the mixer's levels
// are decibels of attenuation.
struct MusicState {
  int sound;
  float musicDb;
  bool on;
};
constexpr MusicState kMusicStates[] = {{1, -80.0f, false}, {2, 0.0f, true}};
const MusicState& StateOf(bool on) {
  return kMusicStates[on ? 1 : 0];
}
constexpr std::string_view kMusicParameter = "Music";
constexpr int kFirstTruck = 1;
constexpr int kLastTruck = 4;

}  // namespace

void SceneManager::ApplyMusic(bool on) {
  const MusicState& state = StateOf(on);
  if (!audi) {
    throw std::logic_error("SceneManager on \"" + ObjectName() + "\" has no mixer in audi");
  }
  if (!audi->SetFloat(kMusicParameter, state.musicDb)) {
    throw std::logic_error("SceneManager on \"" + ObjectName() + "\": the mixer \"" + audi->name +
                           "\" exposes no parameter \"Music\"");
  }
  ui::Image* face = sound->image();
  if (!face) {
    throw std::logic_error("SceneManager: the music switch \"" + sound->ObjectName() +
                           "\" has no Image");
  }
  face->sprite = state.on ? soundOn : soundOff;
  isSoundon = state.on;
}

void SceneManager::Awake() {
  engine::Time::SetTimeScale(1);
  MainMenuPanel->SetActive(true);
  if (PlayUI::IsNextLevelButtonClick) PlayUI::IsNextLevelButtonClick = false;
  // Any other value (0 before the first press) leaves the scene's own setting.
  const int saved = engine::Prefs::GetInt(keys::Sound);
  for (const MusicState& state : kMusicStates) {
    if (state.sound == saved) ApplyMusic(state.on);
  }
}

void SceneManager::Start() {
  score->text = std::to_string(engine::Prefs::GetInt(keys::Score));
}

void SceneManager::Update() {
  // The music follows the slider one frame late, as the volume is taken before the copy.
  volumeAudio->volume = BgMusicVal;
  BgMusicVal = volumeSlider->value;
}

void SceneManager::onPlayClick() {
  engine::Scenes::Load(scenes::Garage);
  Adverts::RequestInterstitial();
}

void SceneManager::onbackClick() {
  ColorSelectionPanel->SetActive(true);
}

void SceneManager::OnColorsPanelBackClick() {
  Truck->SetActive(false);
  ColorSelectionPanel->SetActive(false);
  MainMenuPanel->SetActive(true);
}

void SceneManager::OnColorsPanelNextClick() {
  // This path skips the garage, where "Car" is first stored; a level needs a truck.
  const int car = engine::Prefs::GetInt(keys::Car);
  if (car < kFirstTruck || car > kLastTruck) engine::Prefs::SetInt(keys::Car, kFirstTruck);
  engine::Scenes::Load(scenes::LevelSelection);
}

void SceneManager::onMusicOnOffClick() {
  const bool on = !isSoundon;
  ApplyMusic(on);
  engine::Prefs::SetInt(keys::Sound, StateOf(on).sound);
}

void SceneManager::OnRateUsClick() {
  StoreLinks::OpenStorePage();
}
void SceneManager::OnMoreBtnClick() {
  StoreLinks::OpenStorePage();
}
void SceneManager::onStoreClick() {
  StoreLinks::OpenStorePage();
}

void SceneManager::YesNoClick(int i) {
  if (i == 1) engine::App::Quit();
  if (i == 0) QuitPanel->SetActive(false);
}

}  // namespace game

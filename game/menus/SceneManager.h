#pragma once
#include <memory>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

namespace game {

// The main menu: coins, the way to the garage, the colour panel that leads
// straight to level selection, the music switch and volume, store links and
// the quit dialog.
class SceneManager : public engine::Component {
  ENGINE_COMPONENT(SceneManager)
 public:
  // Music volume 0 to 1, copied from the main menu's slider every frame the menu shows.
  static inline engine::RunStatic<float> BgMusicVal{0.0f};
  ENGINE_STATICS(BgMusicVal)

  engine::Ref<engine::GameObject> MainMenuPanel;
  engine::Ref<engine::GameObject> QuitPanel;
  engine::Ref<engine::GameObject> ColorSelectionPanel;
  engine::Ref<engine::GameObject> Truck;
  // Exposes "Music", in decibels.
  std::shared_ptr<audio::AudioMixer> audi;
  engine::Ref<ui::Button> sound;
  std::shared_ptr<ui::Sprite> soundOn;
  std::shared_ptr<ui::Sprite> soundOff;
  bool isSoundon = true;
  engine::Ref<ui::Text> score;
  engine::Ref<ui::Slider> volumeSlider;
  engine::Ref<audio::AudioSource> volumeAudio;
  ENGINE_FIELDS(MainMenuPanel, QuitPanel, ColorSelectionPanel, Truck, audi, sound, soundOn,
                soundOff, isSoundon, score, volumeSlider, volumeAudio)

  void Awake() override;
  void Start() override;
  void Update() override;

  void onPlayClick();
  void onbackClick();
  void OnColorsPanelBackClick();
  void OnColorsPanelNextClick();
  void onMusicOnOffClick();
  void OnRateUsClick();
  void OnMoreBtnClick();
  void onStoreClick();
  void YesNoClick(int i);
  void onExitClick() {}
  void onExitBackClick() {}
  ENGINE_HANDLERS(onPlayClick, onbackClick, OnColorsPanelBackClick, OnColorsPanelNextClick,
                  onMusicOnOffClick, OnRateUsClick, OnMoreBtnClick, onStoreClick, YesNoClick,
                  onExitClick, onExitBackClick)

 private:
  // Sets the mixer, the switch's face and isSoundon for music on or off.
  void ApplyMusic(bool on);
};

}  // namespace game

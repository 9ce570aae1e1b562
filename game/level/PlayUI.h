#pragma once
#include <memory>

#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Sprite.h"

namespace game {

// The in-level UI: the pause panel, the steering-mode and light buttons' icons, and the level's
// navigation buttons (home, replay, next level, replay after completion).
class PlayUI : public engine::Component {
  ENGINE_COMPONENT(PlayUI)
 public:
  static inline engine::RunStatic<bool> IsNextLevelButtonClick{false};
  static inline engine::RunStatic<int> nextLevel{0};
  ENGINE_STATICS(IsNextLevelButtonClick, nextLevel)

  engine::Ref<engine::GameObject> pausePanel;
  engine::Ref<ui::Button> TiltSteerTouch;  // the steering-mode button
  std::shared_ptr<ui::Sprite> Tilt, Touch, Steer;
  engine::Ref<ui::Button> lightBtn;
  std::shared_ptr<ui::Sprite> a, b;  // light icons: a while the lights are on, b while off
  bool isLightOn = true;
  int j = 0;                               // position in the icon cycle
  engine::Ref<engine::GameObject> Trucks;  // the object tagged "Player", found on the first frame

  ENGINE_FIELDS(pausePanel, TiltSteerTouch, Tilt, Touch, Steer, lightBtn, a, b, isLightOn, j,
                Trucks)

  void OnPauseClick();
  void OnResumeClick();
  void OnTitlSteertouchClick();
  void onLightBtnClick();
  void onHomeBtnClick();
  void onrply();
  void onNextBtnClick();
  void OnLevelCompleteReplay();
  ENGINE_HANDLERS(OnPauseClick, OnResumeClick, OnTitlSteertouchClick, onLightBtnClick,
                  onHomeBtnClick, onrply, onNextBtnClick, OnLevelCompleteReplay)

  // When created: the game clock runs, and the level-selection screen's next-level request is
  // cleared.
  void Awake() override;
  // First frame: finds the active truck.
  void Start() override;

 private:
  void ShowIcon(ui::Button& button, const std::shared_ptr<ui::Sprite>& icon);
};

}  // namespace game

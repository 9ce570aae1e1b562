#pragma once
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

// The settings screen, from the main menu and from the pause menu: five
// sections of rows, each row a setting with - and + buttons. Every press saves
// the value at once and the game applies it at once (SettingsApplier).
class SettingsScreen : public engine::Component {
  ENGINE_COMPONENT(SettingsScreen)
 public:
  engine::Ref<engine::GameObject> panel;                  // shown while the screen is open
  std::vector<engine::Ref<engine::GameObject>> sections;  // Sound, Graphics, Camera, Controls, Game
  std::vector<engine::Ref<ui::Image>> tabs;               // the section buttons' faces, in order
  std::vector<engine::Ref<ui::Text>> values;              // the rows' values, in row order
  std::vector<int> valueIds;                              // the settings::Id of each of them
  engine::Ref<ui::Text> fps;                              // the frame rate now
  ENGINE_FIELDS(panel, sections, tabs, values, fps)

  void Open();
  void Close();
  void ShowSection(int section);
  // Steps the setting of that settings::Id down or up.
  void Decrease(int id);
  void Increase(int id);
  // The device held level now: the tilt that steers and drives nothing.
  void Calibrate();
  ENGINE_HANDLERS(Open, Close, ShowSection, Decrease, Increase, Calibrate)

  void Update() override;

 private:
  void Step(int id, int direction);
  void Refresh();
  int shownRevision_ = -1;
  double fpsTime_ = 0;
  int fpsFrames_ = 0;
};

}  // namespace game

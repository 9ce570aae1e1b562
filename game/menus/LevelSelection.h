#pragma once
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"

namespace game {

// The level-selection screen: the three level groups, the thirty level buttons
// with their locks, and the loading panel before the level scene. Entered for a
// replay, it goes straight on to the level scene.
class LevelSelection : public engine::Component {
  ENGINE_COMPONENT(LevelSelection)
 public:
  static inline engine::RunStatic<int> restart{0};
  static inline engine::RunStatic<int> mode{0};
  ENGINE_STATICS(restart, mode)

  // Buttons of levels 2 to 30 (entry i is level i + 2) and their lock images.
  static constexpr int kLockableLevels = 29;

  std::vector<engine::Ref<engine::GameObject>> Levellocks;
  std::vector<engine::Ref<ui::Button>> Levels;
  engine::Ref<engine::GameObject> levelpanel;
  engine::Ref<engine::GameObject> loadingscreen;
  engine::Ref<engine::GameObject> MudLvl;
  engine::Ref<engine::GameObject> ForestLvl;
  engine::Ref<engine::GameObject> CityLvl;
  engine::Ref<engine::GameObject> LvlMode;
  engine::Ref<audio::AudioSource> levelvolume;
  ENGINE_FIELDS(Levellocks, Levels, levelpanel, loadingscreen, MudLvl, ForestLvl, CityLvl, LvlMode,
                levelvolume)

  void Start() override;
  void Update() override;

  // Shows the loading panel, then loads "Testing" 2 seconds of game clock later.
  engine::Sequence LoadingPanel();

  void ClickMud() { ShowGroup(1); }
  void ClickForest() { ShowGroup(2); }
  void ClickCity() { ShowGroup(3); }
  void Back();
  // One behaviour for the thirty level buttons: each stores its own number.
  void Level1() { PickLevel(1); }
  void Level2() { PickLevel(2); }
  void Level3() { PickLevel(3); }
  void Level4() { PickLevel(4); }
  void Level5() { PickLevel(5); }
  void Level6() { PickLevel(6); }
  void Level7() { PickLevel(7); }
  void Level8() { PickLevel(8); }
  void Level9() { PickLevel(9); }
  void Level10() { PickLevel(10); }
  void Level11() { PickLevel(11); }
  void Level12() { PickLevel(12); }
  void Level13() { PickLevel(13); }
  void Level14() { PickLevel(14); }
  void Level15() { PickLevel(15); }
  void Level16() { PickLevel(16); }
  void Level17() { PickLevel(17); }
  void Level18() { PickLevel(18); }
  void Level19() { PickLevel(19); }
  void Level20() { PickLevel(20); }
  void Level21() { PickLevel(21); }
  void Level22() { PickLevel(22); }
  void Level23() { PickLevel(23); }
  void Level24() { PickLevel(24); }
  void Level25() { PickLevel(25); }
  void Level26() { PickLevel(26); }
  void Level27() { PickLevel(27); }
  void Level28() { PickLevel(28); }
  void Level29() { PickLevel(29); }
  void Level30() { PickLevel(30); }
  ENGINE_HANDLERS(ClickMud, ClickForest, ClickCity, Back, Level1, Level2, Level3, Level4, Level5,
                  Level6, Level7, Level8, Level9, Level10, Level11, Level12, Level13, Level14,
                  Level15, Level16, Level17, Level18, Level19, Level20, Level21, Level22, Level23,
                  Level24, Level25, Level26, Level27, Level28, Level29, Level30)

  // The completion mark ("Level" followed by it) that unlocks Levels entry i.
  static int UnlockedByLevel(int entry);

 private:
  void PickLevel(int level);
  // mode = group; shows that group's grid and hides the other two.
  void ShowGroup(int group);
  void UnlockLevels();
};

}  // namespace game

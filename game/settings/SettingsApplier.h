#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace game {

// Puts the player's saved settings to work, from the first frame of a run and
// again whenever one changes: the music and effects volumes, the graphics, the
// frame cap, vsync and full screen, the cameras and the steering. It also keeps
// the music setting in step with the main menu's volume slider. One persistent
// object of the run carries it.
class SettingsApplier : public engine::Component {
  ENGINE_COMPONENT(SettingsApplier)
  // Before the menus and the level read what it sets.
  ENGINE_ORDER(-100)
 public:
  // Makes the run's one, when there is none yet.
  static void Ensure(engine::Engine& e);

  void Awake() override;
  void Update() override;

 private:
  void Apply();
  void ApplyCameras();

  int revision_ = -1;
  int musicShown_ = -1;  // the music volume last put in BgMusicVal, in per cent
  // A camera of the level the field of view was last given to (gone with that level), and the
  // settings' revision then.
  engine::Ref<engine::GameObject> camerasApplied_;
  int camerasRevision_ = -1;
};

}  // namespace game

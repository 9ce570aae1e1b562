#pragma once
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/engine/Engine.h"

namespace content::level::hud {

// The low-fuel warning under the gauge: its badge blinks while the low-fuel sound is on (the
// fuel gauge switches the sound object, and nothing else, at its fourth step). The beep keeps
// quiet while the game clock stands still (pause, a failure) and once the warning is put away
// at the level's end.
class LowFuelWarning : public engine::Component {
  ENGINE_COMPONENT(LowFuelWarning)
 public:
  static constexpr double kBlink = 0.8;  // seconds of one on-and-off
  engine::Ref<engine::GameObject> sound;
  engine::Ref<engine::GameObject> badge;
  ENGINE_FIELDS(sound, badge)

  void Update() override;
  void OnDisable() override;

  // The warning's sound: two short high beeps a second, looping.
  static std::shared_ptr<audio::AudioClip> Beep();

 private:
  void Mute(bool quiet);
};

}  // namespace content::level::hud

#pragma once
#include "game/menus/SceneManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"

namespace content {

// For a scene whose own components do not set their music's volume (the
// loading scene): follows the run's music volume from the main menu's slider
// every frame, as the menus do.
class MusicVolume : public engine::Component {
  ENGINE_COMPONENT(MusicVolume)
 public:
  engine::Ref<audio::AudioSource> source;
  ENGINE_FIELDS(source)

  void Update() override { source->volume = game::SceneManager::BgMusicVal; }
};

}  // namespace content

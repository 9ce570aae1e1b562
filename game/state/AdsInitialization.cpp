/*
 * Sets the clock to normal speed before starting the sequence, whose waits count game time and
 * would stall at scale 0.
 */
#include "game/state/AdsInitialization.h"

#include "game/state/SceneNames.h"

namespace game {

void AdsInitialization::Start() {
  engine::Time::SetTimeScale(1);
  StartSequence(Loading());
}

engine::Sequence AdsInitialization::Loading() {
  co_await engine::Seconds{2};
  co_await engine::Seconds{3};
  co_await engine::Seconds{2};
  engine::Scenes::Load(scenes::LevelScene);
}

}  // namespace game

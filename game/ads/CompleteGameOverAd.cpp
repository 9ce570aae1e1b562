/*
 * Logs aaa on the object named LevelCompletePanel, a2aa on others.
 */
#include "game/ads/CompleteGameOverAd.h"

namespace game {

void CompleteGameOverAd::Awake() {
  engine::Log::Info(gameObject().name == "LevelCompletePanel" ? "aaa" : "a2aa");
}

}  // namespace game

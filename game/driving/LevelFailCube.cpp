#include "game/driving/LevelFailCube.h"

#include "game/driving/TruckGroup.h"
#include "game/level/gamemanag.h"

namespace game {

// A guard left set by an earlier level must not make this level's zones inert.
void LevelFailCube::Start() {
  adFlag = false;
}

void LevelFailCube::OnTriggerEnter(physics::Collider& other) {
  if (!other.gameObject().CompareTag("Player") || adFlag) return;
  // The clock stays paused in both stages: the panels take over.
  engine::Time::SetTimeScale(0);
  if (gamemanag::rewardedVideoStatus != 0) {
    levelFailPanel->SetActive(true);
    gamemanag::Levelfail = 1;
  } else {
    for (std::size_t i = 0; i < Trucks.size(); ++i) engine::Log::Info("KinematicsOn");
    TruckGroup::Freeze(Trucks, "LevelFailCube.Trucks");
    rewardedvideoPanel->SetActive(true);
    gamemanag::rewardedVideoStatus = 1;
  }
  adFlag = true;
}

}  // namespace game

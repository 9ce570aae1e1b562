#include "game/driving/LevelFail.h"

#include "game/driving/TruckGroup.h"
#include "game/level/gamemanag.h"

namespace game {

namespace {
constexpr std::string_view kTrucks = "LevelFail.Trucks";
}  // namespace

void LevelFail::Start() {
  adFlag = true;
  once = true;
}

// Runs on every physics step of a contact. A contact reported before the level director's first
// per-frame step meets adFlag still set, is swallowed, and disarms `once` for the whole level.
void LevelFail::OnCollisionStay(physics::Collision& contact) {
  if (!once) return;
  if (!contact.gameObject || !contact.gameObject->CompareTag("Box")) return;
  once = false;
  if (adFlag) return;
  if (gamemanag::rewardedVideoStatus != 0) {
    // The revive offer was already shown in this level: the drive ends.
    engine::Log::Info("adflag2");
    levelFailPanel->SetActive(true);
    gamemanag::Levelfail = 1;
    engine::Log::Info("dosralvlfail");
  } else {
    for (std::size_t i = 0; i < Trucks.size(); ++i) engine::Log::Info("adflag");
    TruckGroup::Freeze(Trucks, kTrucks);
    rewardedvideoPanel->SetActive(true);
    gamemanag::rewardedVideoStatus = 1;
    gameObject().GetComponent<LevelFail>()->SetEnabled(false);
  }
  adFlag = true;
}

void LevelFail::KinematicsOff() {
  engine::Log::Info("KinematicsOff");
  TruckGroup::Release(Trucks, kTrucks);
}

}  // namespace game

#include "game/ads/RewardedVideo.h"

#include "game/ads/FacebookadManagervideo.h"
#include "game/level/LevelManger.h"
#include "game/level/gamemanag.h"
#include "platform/physics/Rigidbody.h"

namespace game {

namespace {
constexpr std::size_t kTrucks = 4;
}

void RewardedVideo::ShowRewardedAd1() {
  NetWorkError->SetActive(true);
  LevelManger::OneChance = 1;  // the level director puts the truck back on its next frame
  LvlFailPanel->SetActive(false);
  // The clock may be stopped now; the delay runs once the level director restarts it.
  Invoke(&RewardedVideo::KinematicsOff, kReleaseDelay);
  engine::Log::Info("The ad was successfully shown.");
  if (auto* video = FacebookadManagervideo::instance.value().get()) video->ShowRewardedVideo();
}

void RewardedVideo::LvlFailed() {
  engine::Time::SetTimeScale(0);
  NetWorkError->SetActive(false);
  gamemanag::Levelfail = 1;
}

void RewardedVideo::KinematicsOff() {
  engine::Log::Info("KinematicsOff");
  if (Trucks.size() < kTrucks) {
    throw engine::BuildError("RewardedVideo on " + gameObject().name + ": Trucks holds " +
                             std::to_string(Trucks.size()) +
                             " objects; the four trucks are needed");
  }
  for (std::size_t i = 0; i < kTrucks; ++i) {
    auto* body = Trucks[i]->GetComponent<physics::Rigidbody>();
    if (!body) {
      throw engine::BuildError("RewardedVideo on " + gameObject().name + ": truck " +
                               Trucks[i]->name + " has no Rigidbody");
    }
    body->isKinematic = false;
  }
}

}  // namespace game

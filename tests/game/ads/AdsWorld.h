#pragma once
// A headless run with the advertising objects of the start-up scene: the switch
// store, the configuration holder and the fourteen wrappers, over the simulated
// ad network with every load pending until a test settles it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/ads/AdmobInt.h"
#include "game/ads/AdmobVdo.h"
#include "game/ads/Datamanager.h"
#include "game/ads/FacebookAdManagerInt.h"
#include "game/ads/FacebookadManagervideo.h"
#include "game/ads/ServerDataManager.h"
#include "game/ads/VistraIntAds.h"
#include "game/ads/VistraVideoAds.h"
#include "game/state/Keys.h"
#include "platform/ads/SimulatedNetwork.h"
#include "tests/support/Recorder.h"

namespace ads_testing {

// What each of the seven links of a chain logs when it asks for a fresh ad.
inline constexpr const char* kAdmobUnit = "admob-int-unit";
inline constexpr const char* kAdxUnit = "/adx-int-unit";

struct WorldOptions {
  bool network = true;
  bool interstitials = true;
  bool rewarded = true;
  int isads = 1;  // stored after Datamanager has zeroed it
  std::function<void(engine::Engine&)> extra = nullptr;
};

class AdsWorld {
 public:
  explicit AdsWorld(WorldOptions options = {}) : options_(std::move(options)) {
    ads::SimulatedNetwork::Get().ResetSettings();
    harness_ =
        std::make_unique<testing_support::EngineHarness>([this](engine::Engine& e) { Build(e); });
    engine::DontDestroyOnLoad(wrappers_);  // (already so when the interstitial wrappers are there)
    app().networkUp = options_.network;
    engine::Prefs::SetInt(game::keys::isads, options_.isads);
    Frames(2);  // first frames: every wrapper makes its first request, events go out
  }
  ~AdsWorld() { ads::SimulatedNetwork::Get().ResetSettings(); }

  engine::Engine& engine() { return harness_->engine; }
  engine::TestApp& app() { return dynamic_cast<engine::TestApp&>(engine().app()); }
  void Frames(int n, double dt = 1.0 / 60) { harness_->Frames(n, dt); }
  void GameSeconds(double s, double dt = 1.0 / 60) { harness_->GameSeconds(s, dt); }
  const std::vector<std::string>& log() { return engine().log().lines(); }
  void ClearLog() { engine().log().Clear(); }
  ads::SimulatedNetwork& network() { return ads::SimulatedNetwork::Get(); }

 private:
  void Build(engine::Engine& e) {
    engine::Prefs::SetInt(game::keys::FirstTime, 1);  // no registration upload here
    e.CreateObject("Datamanager")->AddComponent<game::Datamanager>();
    auto* ids = e.CreateObject("ServerDataManager")->AddComponent<game::ServerDataManager>();
    // One unit per list, so the identifier each request logs is known.
    for (std::string* u : {&ids->AdmobIntId1, &ids->AdmobIntId2, &ids->AdmobIntId3,
                           &ids->AdmobIntId4, &ids->AdmobIntId5})
      *u = kAdmobUnit;
    for (std::string* u :
         {&ids->AdxInt1, &ids->AdxInt2, &ids->AdxInt3, &ids->AdxInt4, &ids->AdxInt5})
      *u = kAdxUnit;
    // All fourteen on one object of the start-up scene, which the interstitial
    // wrappers make persistent as they are created.
    wrappers_ = e.CreateObject("AdsManager");
    engine::GameObject* g = wrappers_;
    if (options_.interstitials) {
      g->AddComponent<game::FacebookAdManagerInt>();
      g->AddComponent<game::FacebookAdManagerInt1>();
      g->AddComponent<game::AdmobInt>();
      g->AddComponent<game::AdmobInt1>();
      g->AddComponent<game::Adxint>();
      g->AddComponent<game::Adxint1>();
      g->AddComponent<game::VistraIntAds>();
    }
    if (options_.rewarded) {
      g->AddComponent<game::FacebookadManagervideo>();
      g->AddComponent<game::FacebookadManagervideo1>();
      g->AddComponent<game::AdmobVdo>();
      g->AddComponent<game::AdmobVdo1>();
      g->AddComponent<game::Adxvdo>();
      g->AddComponent<game::Adxvdo1>();
      g->AddComponent<game::VistraVideoAds>();
    }
    if (options_.extra) options_.extra(e);
  }

  WorldOptions options_;
  engine::GameObject* wrappers_ = nullptr;
  std::unique_ptr<testing_support::EngineHarness> harness_;
};

// The registered wrapper of each link of a chain, as an AdSlot.
inline std::vector<game::AdSlot*> InterstitialLinks() {
  return {game::FacebookAdManagerInt::Instance().get(),
          game::FacebookAdManagerInt1::Instance().get(),
          game::AdmobInt::Instance().get(),
          game::AdmobInt1::Instance().get(),
          game::Adxint::Instance().get(),
          game::Adxint1::Instance().get(),
          game::VistraIntAds::Instance().get()};
}
inline std::vector<game::AdSlot*> RewardedLinks() {
  return {game::FacebookadManagervideo::instance.value().get(),
          game::FacebookadManagervideo1::instance.value().get(),
          game::AdmobVdo::Instance.value().get(),
          game::AdmobVdo1::Instance.value().get(),
          game::Adxvdo::Instance.value().get(),
          game::Adxvdo1::Instance.value().get(),
          game::VistraVideoAds::Instance().get()};
}

// The serial of the ad each link holds (0: none), to see which links refilled.
inline std::vector<uint64_t> HeldSerials(const std::vector<game::AdSlot*>& links) {
  std::vector<uint64_t> out;
  for (game::AdSlot* l : links) out.push_back(l && l->heldAd() ? l->heldAd()->serial() : 0);
  return out;
}

}  // namespace ads_testing

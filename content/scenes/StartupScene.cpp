// The start-up scene (build index 0): the splash, the configuration objects,
// both advert chains, and the hand-over to the main menu 7 seconds later.
#include "content/art/KeepForRun.h"
#include "content/art/MusicTracks.h"
#include "content/art/Palette.h"
#include "content/scenes/SceneBuilders.h"
#include "content/scenes/SceneKit.h"
#include "game/ads/APIManager.h"
#include "game/ads/AdmobInt.h"
#include "game/ads/AdmobVdo.h"
#include "game/ads/Datamanager.h"
#include "game/ads/FacebookAdManagerInt.h"
#include "game/ads/FacebookadManagervideo.h"
#include "game/ads/ServerDataManager.h"
#include "game/ads/VistraIntAds.h"
#include "game/ads/VistraVideoAds.h"
#include "game/state/AdsInitialization.h"

namespace content {

namespace {

// The splash's bar ends with the start-up scene's own 2 + 3 + 2 second wait.
constexpr float kSplashSeconds = 7.0f;

// The configuration objects first: every wrapper reads the holder's
// identifiers on its first frame, and the switch store zeroes the switches
// before any answer can come.
void BuildConfiguration(engine::Engine& e) {
  e.CreateObject("Datamanager")->AddComponent<game::Datamanager>();
  e.CreateObject("ServerDataManager")->AddComponent<game::ServerDataManager>();
  // Found by Singleton::Instance; it makes itself persistent on its first frame.
  e.CreateObject("APIManager")->AddComponent<game::APIManager>();
}

// The interstitial chain, links 1 to 7; each wrapper keeps its own object for the run.
void BuildInterstitials(engine::Engine& e) {
  e.CreateObject("FacebookAdManagerInt")->AddComponent<game::FacebookAdManagerInt>();
  e.CreateObject("FacebookAdManagerInt1")->AddComponent<game::FacebookAdManagerInt1>();
  e.CreateObject("AdmobInt")->AddComponent<game::AdmobInt>();
  e.CreateObject("AdmobInt1")->AddComponent<game::AdmobInt1>();
  e.CreateObject("Adxint")->AddComponent<game::Adxint>();
  e.CreateObject("Adxint1")->AddComponent<game::Adxint1>();
  e.CreateObject("VistraIntAds")->AddComponent<game::VistraIntAds>();
}

// The rewarded chain, links 1 to 7. Links 1 to 6 do not outlive their scene
// by themselves, and the level scene, the garage's coin button and every scene
// after it call the chain, so they sit on one object kept for the run.
void BuildRewarded(engine::Engine& e) {
  engine::GameObject* videos = e.CreateObject("RewardedVideos");
  videos->AddComponent<KeepForRun>();
  videos->AddComponent<game::FacebookadManagervideo>();
  videos->AddComponent<game::FacebookadManagervideo1>();
  videos->AddComponent<game::AdmobVdo>();
  videos->AddComponent<game::AdmobVdo1>();
  videos->AddComponent<game::Adxvdo>();
  videos->AddComponent<game::Adxvdo1>();
  e.CreateObject("VistraVideoAds")->AddComponent<game::VistraVideoAds>();
}

void BuildSplash(engine::Engine& e) {
  engine::GameObject* canvas = kit::Canvas(e, "SplashCanvas");
  kit::Panel(e, "Backdrop", canvas, palette::kScreen);
  kit::Landscape(e, "Landscape", canvas);
  // The painting dimmed, so that the emblem and the title stand out.
  kit::Panel(e, "Shade", canvas, {0.03f, 0.04f, 0.09f, 0.5f})
      ->GetComponent<ui::Image>()
      ->raycastTarget = false;

  // The emblem: the truck on an orange badge with a white rim.
  engine::GameObject* emblem =
      kit::Pin(kit::Object(e, "Emblem", canvas), kit::kCenter, {0, 150}, {220, 220});
  kit::Icon(e, "Badge", emblem, "circle", palette::kAction);
  kit::Icon(e, "Rim", emblem, "ring", {1, 1, 1, 0.9f});
  kit::Icon(e, "Truck", kit::Stretch(kit::Object(e, "TruckBox", emblem), 44), "truck",
            palette::kText);
  engine::GameObject* title =
      kit::Pin(kit::Object(e, "TitleBox", canvas), kit::kCenter, {0, -20}, {1000, 120});
  kit::Caption(e, "Title", title, "TRELVANE", 104);
  engine::GameObject* sub =
      kit::Pin(kit::Object(e, "SubtitleBox", canvas), kit::kCenter, {0, -96}, {1000, 50});
  kit::Caption(e, "Subtitle", sub, "CARGO TRUCK DRIVER", 36)->color = palette::kGold;

  kit::ProgressBar(e, canvas, kit::kBottom, {0, 84}, {560, 24}, kSplashSeconds);
  engine::GameObject* hint =
      kit::Pin(kit::Object(e, "HintBox", canvas), kit::kBottom, {0, 122}, {800, 40});
  kit::Caption(e, "Hint", hint, "Warming up the engine...", 24, ui::TextAnchor::MiddleCenter, false)
      ->color = palette::kTextSoft;

  // The splash's jingle plays at full volume: the run's music volume comes from
  // the main menu's slider, which has not been shown yet.
  audio::AudioSource* jingle = kit::Music(e, "SplashMusic", kit::SceneMixer("SplashMixer"));
  jingle->clip = music::TuneFor(music::Screen::Splash);
}

}  // namespace

void BuildStartupScene(engine::Engine& e) {
  BuildConfiguration(e);
  BuildInterstitials(e);
  BuildRewarded(e);
  e.CreateObject("AdsInitialization")->AddComponent<game::AdsInitialization>();
  BuildSplash(e);
}

}  // namespace content

#include "platform/ads/SimulatedNetwork.h"

#include <algorithm>

#include "platform/ads/AdEventPump.h"
#include "platform/ads/AdPanel.h"
#include "platform/ads/vistra/Listener.h"
#include "platform/ads/vistra/Placement.h"

namespace ads {
namespace {

// False again at every new run of the app (a new Engine).
engine::RunStatic<bool> runSeen{false};

constexpr const char* kNoFill = "No fill";

}  // namespace

SimulatedNetwork& SimulatedNetwork::Get() {
  static SimulatedNetwork network;
  return network;
}

SimulatedNetwork::SimulatedNetwork() {
  ResetSettings();
}

void SimulatedNetwork::ResetSettings() {
  for (int i = 0; i < kServiceCount; ++i) {
    settings_[i] = ServiceSettings{};
    draws_[i].seed(settings_[i].seed);
  }
  showSeconds_ = 5;
  panels_ = false;
}

void SimulatedNetwork::FillLikeRealServices() {
  // A second or two from request to ready, and now and then no fill, as real
  // services answer; the seeds keep a run's draws the same every time.
  struct Live {
    Service service;
    double latency;
    double fillRate;
  };
  constexpr Live kLive[] = {{Service::AdMob, 1.2, 0.9},
                            {Service::AdX, 1.6, 0.85},
                            {Service::Audience, 1.4, 0.85},
                            {Service::Vistra, 1.8, 0.9}};
  for (const Live& l : kLive) {
    SetFill(l.service, FillMode::Ready);
    SetLatency(l.service, l.latency);
    SetFillRate(l.service, l.fillRate);
  }
}

void SimulatedNetwork::SetSeed(Service s, uint32_t seed) {
  settings_[Index(s)].seed = seed;
  draws_[Index(s)].seed(seed);
}

void SimulatedNetwork::SyncRun() {
  if (runSeen) return;
  runSeen = true;
  now_ = 0;
  pending_.clear();
  held_.clear();
  events_.clear();
  showing_.reset();
  countdown_ = 0;
  shown_ = 0;
  loads_.clear();
  vistra_ = Vistra{};
  audienceTestDevices_.clear();
  pump_ = nullptr;
  panel_ = nullptr;
}

void SimulatedNetwork::EnsurePump() {
  if (pump_ || !engine::Engine::HasCurrent()) return;
  engine::GameObject* object = engine::NewObject("AdNetwork");
  engine::DontDestroyOnLoad(object);
  pump_ = engine::Ref<AdEventPump>(object->AddComponent<AdEventPump>());
}

void SimulatedNetwork::Post(std::function<void()> event) {
  // No pump is made here: a post may come from an OnDestroy while the engine
  // ends. Every event follows a load or a show, and those make the pump.
  SyncRun();
  events_.push_back(std::move(event));
}

void SimulatedNetwork::PostTo(const std::shared_ptr<AdUnit>& ad,
                              std::function<void(AdUnit&)> hook) {
  Post([ad, hook = std::move(hook)] {
    if (!ad->disposed()) hook(*ad);
  });
}

void SimulatedNetwork::StartLoad(const std::shared_ptr<AdUnit>& ad,
                                 std::optional<double> startedAt) {
  SyncRun();
  EnsurePump();
  std::erase_if(pending_, [&](const PendingLoad& p) { return p.ad == ad; });
  ad->state_ = AdState::Loading;
  loads_.push_back({ad->service(), ad->unit(), ad->serial()});
  const ServiceSettings& s = settings_[Index(ad->service())];
  PendingLoad load{ad, s.fill != FillMode::Pending, startedAt.value_or(now_) + s.latency, false};
  if (s.fill == FillMode::Ready) {
    load.filled =
        std::uniform_real_distribution<double>(0, 1)(draws_[Index(ad->service())]) < s.fillRate;
  }
  if (startedAt && load.timed && load.due <= now_) return Finish(*ad, load.filled);
  pending_.push_back(std::move(load));
}

bool SimulatedNetwork::Settle(AdUnit& ad, bool filled) {
  SyncRun();
  const AdState st = ad.state();
  if (ad.disposed() || (st != AdState::Loading && st != AdState::Ready && st != AdState::Failed)) {
    return false;
  }
  const std::shared_ptr<AdUnit> keep =
      ad.shared_from_this();  // pending_ may hold the last reference
  std::erase_if(pending_, [&](const PendingLoad& p) { return p.ad.get() == &ad; });
  if (st != (filled ? AdState::Ready : AdState::Failed)) Finish(ad, filled);
  return true;
}

void SimulatedNetwork::Finish(AdUnit& ad, bool filled) {
  ad.state_ = filled ? AdState::Ready : AdState::Failed;
  if (settleObserver_) settleObserver_(ad, filled);
  PostTo(ad.shared_from_this(),
         [filled](AdUnit& a) { a.OnLoadSettled(filled, filled ? "" : kNoFill); });
}

bool SimulatedNetwork::Show(const std::shared_ptr<AdUnit>& ad) {
  SyncRun();
  EnsurePump();
  if (showing_ || ad->state() != AdState::Ready || ad->disposed()) return false;
  ad->state_ = AdState::Showing;
  showing_ = ad;
  countdown_ = showSeconds_;
  ++shown_;
  PostTo(ad, [](AdUnit& a) { a.OnOpened(); });
  if (panels_ && engine::Engine::HasCurrent()) panel_ = engine::Ref<AdPanel>(AdPanel::Open(*ad));
  return true;
}

AdUnit* SimulatedNetwork::showing() {
  SyncRun();
  return showing_.get();
}

void SimulatedNetwork::CloseShown() {
  SyncRun();
  if (!showing_) return;
  std::shared_ptr<AdUnit> ad = std::move(showing_);
  const bool completed = countdown_ <= 0;
  ad->state_ = AdState::Closed;
  ClosePanel();
  PostTo(ad, [completed](AdUnit& a) { a.OnClosed(completed); });
}

void SimulatedNetwork::TearDownShown() {
  SyncRun();
  if (!showing_) return;
  std::shared_ptr<AdUnit> ad = std::move(showing_);
  ad->state_ = AdState::Closed;
  ClosePanel();
  PostTo(ad, [](AdUnit& a) { a.OnTornDown(); });
}

void SimulatedNetwork::ClosePanel() {
  AdPanel* panel = panel_.get();
  panel_ = nullptr;  // first, so that the panel's own OnDestroy finds nothing left to tear down
  if (panel) engine::Destroy(&panel->gameObject());
}

void SimulatedNetwork::PanelGone(const AdPanel& panel) {
  if (panel_.get() != &panel) return;
  panel_ = nullptr;
  TearDownShown();
}

int SimulatedNetwork::shownCount() {
  SyncRun();
  return shown_;
}

const std::vector<LoadRecord>& SimulatedNetwork::loads() {
  SyncRun();
  return loads_;
}

void SimulatedNetwork::Hold(const std::shared_ptr<AdUnit>& ad,
                            engine::Ref<engine::GameObject> owner) {
  SyncRun();
  Release(*ad);
  held_.push_back({ad, std::move(owner)});
}

void SimulatedNetwork::Release(const AdUnit& ad) {
  std::erase_if(held_, [&](const Held& h) { return h.ad.get() == &ad; });
}

void SimulatedNetwork::Dispose(AdUnit& ad) {
  SyncRun();
  const std::shared_ptr<AdUnit> keep = ad.shared_from_this();
  ad.MarkDisposed();
  std::erase_if(pending_, [&](const PendingLoad& p) { return p.ad.get() == &ad; });
  Release(ad);
}

SimulatedNetwork::Vistra& SimulatedNetwork::vistra() {
  SyncRun();
  return vistra_;
}

std::vector<std::string>& SimulatedNetwork::audienceTestDevices() {
  SyncRun();
  return audienceTestDevices_;
}

vistra::Placement& SimulatedNetwork::VistraPlacement(const std::string& id) {
  SyncRun();
  for (auto& p : vistra_.placements)
    if (p->unit() == id) return *p;
  auto made = std::make_shared<vistra::Placement>(id);
  vistra_.placements.push_back(made);
  // The service began loading every placement of the game when it was
  // initialised; this one is only now asked about.
  if (vistra_.initialized) StartLoad(made, vistra_.initializedAt);
  return *made;
}

void SimulatedNetwork::SetPlacementReady(const std::string& placement, bool ready) {
  vistra::Placement& p = VistraPlacement(placement);
  if (p.state() == AdState::Idle || p.state() == AdState::Closed) StartLoad(p.shared_from_this());
  Settle(p, ready);
}

double SimulatedNetwork::time() {
  SyncRun();
  return now_;
}

void SimulatedNetwork::Pump(double dt) {
  SyncRun();
  now_ += dt;
  // Loads whose time has come end, in the order they started.
  std::vector<PendingLoad> due;
  for (auto it = pending_.begin(); it != pending_.end();) {
    if (it->timed && it->due <= now_ + 1e-9) {
      due.push_back(std::move(*it));
      it = pending_.erase(it);
    } else {
      ++it;
    }
  }
  for (PendingLoad& p : due) Finish(*p.ad, p.filled);

  if (showing_ && countdown_ > 0) {
    countdown_ -= dt;
    if (countdown_ <= 1e-9) {
      countdown_ = 0;
      if (!panel_) CloseShown();  // headless (or the panel is gone): the advert ends by itself
    }
  }
  // An ad registered with a scene object goes with it.
  for (Held& h : held_)
    if (!h.owner) h.ad->MarkDisposed();
  std::erase_if(held_, [](const Held& h) { return !h.owner; });

  // Events raised while these run go out in the next frame.
  std::vector<std::function<void()>> out;
  out.swap(events_);
  for (auto& event : out) {
    // One failing callback must not swallow the events behind it.
    try {
      event();
    } catch (const std::exception& e) {
      engine::Log::Error(std::string("AdNetwork: an ad callback failed: ") + e.what());
    }
  }
}

}  // namespace ads

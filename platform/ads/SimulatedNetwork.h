#pragma once
// The one ad network that stands behind the three SDK interfaces on the desktop.
//
// Loads: each load of a service ends as that service's settings say when it
// starts: filled or failed once its latency (real time) has passed, or never
// (pending) until Settle() says how this very ad ends. Headless default:
// pending for every service, so nothing is ever ready unless told.
// Shows: one advert at a time is on screen for a countdown (real time). In the
// window it is a full-screen panel naming its service and unit, whose close
// button appears when the countdown ends; headless, the advert closes by itself
// then. Closing before the countdown ends counts as skipped.
// Events: every SDK callback is queued and delivered on the main thread by the
// network's pump component, in the frame after the event, in order.
// Settings hold for the process; everything else belongs to one run of the app
// and is dropped when a new run starts.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/ads/AdUnit.h"
#include "platform/ads/Service.h"
#include "platform/engine/Engine.h"

namespace ads {

class AdEventPump;
class AdPanel;
namespace vistra {
class Listener;
class Placement;
}  // namespace vistra

struct ServiceSettings {
  FillMode fill = FillMode::Pending;
  double latency = 0;   // seconds from the load to its end
  double fillRate = 1;  // in Ready mode, the share of loads that fill (seeded draws)
  uint32_t seed = 1;
};

struct LoadRecord {
  Service service;
  std::string unit;
  uint64_t serial;  // the AdUnit's
};

class SimulatedNetwork {
 public:
  static SimulatedNetwork& Get();

  // Settings.
  void SetFill(Service s, FillMode mode) { settings_[Index(s)].fill = mode; }
  void SetLatency(Service s, double seconds) { settings_[Index(s)].latency = seconds; }
  void SetFillRate(Service s, double rate) { settings_[Index(s)].fillRate = rate; }
  // Restarts that service's draws from the seed.
  void SetSeed(Service s, uint32_t seed);
  const ServiceSettings& settings(Service s) const { return settings_[Index(s)]; }
  void SetShowSeconds(double seconds) { showSeconds_ = seconds; }
  double showSeconds() const { return showSeconds_; }
  // Full-screen panels (the window) or adverts that close themselves (headless).
  void SetPanels(bool on) { panels_ = on; }
  bool panels() const { return panels_; }
  // Back to the headless defaults.
  void ResetSettings();
  // The played game's settings: every service fills after a short latency,
  // with an occasional no-fill.
  void FillLikeRealServices();
  // Told of every load as it ends, filled or failed (a recorder of the run);
  // empty: nobody listens.
  void SetSettleObserver(std::function<void(const AdUnit&, bool filled)> observer) {
    settleObserver_ = std::move(observer);
  }

  // This ad's load ends now, filled or failed, whatever the service's settings.
  // False when the ad is not loading, filled or failed (idle, on screen, gone).
  bool Settle(AdUnit& ad, bool filled);
  // A Vistra placement is ready, or not, from now on.
  void SetPlacementReady(const std::string& placement, bool ready);

  // The advert on screen, or nullptr.
  AdUnit* showing();
  double countdown() { return showing() ? countdown_ : 0; }
  // The player closes the advert on screen.
  void CloseShown();
  // The advert's screen goes away without a close.
  void TearDownShown();
  // Adverts shown in this run.
  int shownCount();
  // Every load started in this run, in order.
  const std::vector<LoadRecord>& loads();

  // --- for the SDK classes ---
  // startedAt: when the load began on the service's side (default: now); a load
  // whose time has already come ends at once.
  void StartLoad(const std::shared_ptr<AdUnit>& ad, std::optional<double> startedAt = std::nullopt);
  // False when the ad is not filled or another advert is on screen.
  bool Show(const std::shared_ptr<AdUnit>& ad);
  // Keeps an ad alive and its events flowing while owner lives (an Audience
  // Network ad registered with a scene object).
  void Hold(const std::shared_ptr<AdUnit>& ad, engine::Ref<engine::GameObject> owner);
  void Release(const AdUnit& ad);
  // Makes sure the network is pumped in this run (its clock runs from then on).
  void EnsurePump();
  // Runs event on the main thread in the next pump.
  void Post(std::function<void()> event);
  // Marks an SDK object gone: it gets no more events and its load is dropped.
  void Dispose(AdUnit& ad);
  // The panel is being destroyed; if it still showed the advert on screen, that
  // advert is torn down.
  void PanelGone(const AdPanel& panel);

  // The Vistra service of this run.
  struct Vistra {
    bool initialized = false;
    double initializedAt = 0;  // network time
    std::string appId;
    bool testMode = false;
    std::vector<vistra::Listener*> listeners;
    std::vector<std::shared_ptr<vistra::Placement>> placements;
  };
  Vistra& vistra();
  // The Audience Network test devices registered in this run.
  std::vector<std::string>& audienceTestDevices();
  // The placement of that id, made (and, once initialised, loading) on first use.
  vistra::Placement& VistraPlacement(const std::string& id);

  // One frame of real time: due loads end, the countdown runs, events go out.
  void Pump(double dt);
  // Real time pumped in this run.
  double time();

 private:
  struct PendingLoad {
    std::shared_ptr<AdUnit> ad;
    bool timed;  // false: pending until settled
    double due;
    bool filled;
  };
  struct Held {
    std::shared_ptr<AdUnit> ad;
    engine::Ref<engine::GameObject> owner;
  };

  SimulatedNetwork();
  static int Index(Service s) { return static_cast<int>(s); }
  // Drops the last run's state when a new run has started.
  void SyncRun();
  void Finish(AdUnit& ad, bool filled);
  void PostTo(const std::shared_ptr<AdUnit>& ad, std::function<void(AdUnit&)> hook);
  void ClosePanel();

  ServiceSettings settings_[kServiceCount];
  std::mt19937 draws_[kServiceCount];
  double showSeconds_ = 5;
  bool panels_ = false;
  std::function<void(const AdUnit&, bool)> settleObserver_;

  // Run state.
  double now_ = 0;
  std::vector<PendingLoad> pending_;
  std::vector<Held> held_;
  std::vector<std::function<void()>> events_;
  std::shared_ptr<AdUnit> showing_;
  double countdown_ = 0;
  int shown_ = 0;
  std::vector<LoadRecord> loads_;
  Vistra vistra_;
  std::vector<std::string> audienceTestDevices_;
  engine::Ref<AdEventPump> pump_;
  engine::Ref<AdPanel> panel_;
};

}  // namespace ads

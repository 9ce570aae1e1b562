#pragma once
// What the simulated network knows of one ad object of any SDK: its service and
// unit, where its load stands, and the hooks through which the SDK object turns
// the network's events into its own callbacks. The network calls the hooks on
// the main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/ads/Service.h"

namespace ads {

enum class AdState {
  Idle,     // created, no load asked for
  Loading,  // a load is under way
  Ready,    // filled, can be shown
  Failed,   // the load failed
  Showing,  // on screen
  Closed,   // shown and gone
};

class AdUnit : public std::enable_shared_from_this<AdUnit> {
 public:
  AdUnit(Service service, std::string unit);
  virtual ~AdUnit() = default;
  AdUnit(const AdUnit&) = delete;
  AdUnit& operator=(const AdUnit&) = delete;

  Service service() const { return service_; }
  const std::string& unit() const { return unit_; }
  AdState state() const { return state_; }
  // A number of its own, in creation order within the process.
  uint64_t serial() const { return serial_; }
  // An SDK object that was disposed or destroyed gets no further events.
  bool disposed() const { return disposed_; }
  // A short description for the panel ("interstitial", "rewarded video").
  virtual std::string kind() const = 0;

 protected:
  friend class SimulatedNetwork;
  virtual void OnLoadSettled(bool filled, const std::string& error) = 0;
  virtual void OnOpened() {}
  // completed: the countdown had ended when it closed.
  virtual void OnClosed(bool /*completed*/) {}
  // Its screen went away without a close.
  virtual void OnTornDown() {}

  void MarkDisposed() { disposed_ = true; }

 private:
  Service service_;
  std::string unit_;
  AdState state_ = AdState::Idle;
  uint64_t serial_;
  bool disposed_ = false;
};

}  // namespace ads

#pragma once

namespace ads {
class AdUnit;
}

namespace game {

// Every ad wrapper of both chains: the scripted driver and the tests decide how
// the ad a wrapper holds right now ends ("ads ready CLASS yes|no").
class AdSlot {
 public:
  // The ad this wrapper holds completes now as ready (filled) or failed; for the
  // Vistra wrappers, their placement becomes ready or not. False when the
  // wrapper holds no ad, or its ad can no longer change (on screen, gone).
  virtual bool SettleHeldAd(bool ready) = 0;
  // The ad object the wrapper holds now; nullptr before its first request and
  // for the Vistra wrappers, whose placements belong to the service.
  virtual const ads::AdUnit* heldAd() const = 0;

 protected:
  ~AdSlot() = default;
};

}  // namespace game

#pragma once
// A small seeded generator for the scenery's placements: the same seed always gives the same
// numbers, so every run dresses the map alike.
#include <cstdint>

namespace content::scenery {

// Each call gives the next number, 0..1.
class Dice {
 public:
  explicit Dice(std::uint32_t seed) : state_(seed * 2654435761u + 0x9e3779b9u) {}
  float Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_ & 0xffffffu) / static_cast<float>(0x1000000);
  }
  float Range(float lo, float hi) { return lo + (hi - lo) * Next(); }

 private:
  std::uint32_t state_;
};

}  // namespace content::scenery

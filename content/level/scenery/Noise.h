#pragma once
// Deterministic lattice noise for the map's textures, paint and scenery placement: the same seed
// always gives the same map, so screenshots and tests see one world.
#include <cmath>
#include <cstdint>

namespace content::scenery {

class Noise {
 public:
  // A hash of a lattice point to 0..1.
  static float Hash(int x, int y, std::uint32_t seed) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 0x8da6b343u ^
                      static_cast<std::uint32_t>(y) * 0xd8163841u ^ seed * 0xcb1ab31fu;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return static_cast<float>(h & 0xffffffu) / static_cast<float>(0xffffff);
  }

  // Smooth value noise at (x, y), 0..1. With a period above 0 the lattice wraps every period
  // cells (periodY along y when given), so a texture made from it tiles without a seam.
  static float Value(float x, float y, std::uint32_t seed, int period = 0, int periodY = -1) {
    if (periodY < 0) periodY = period;
    const float fx = std::floor(x), fy = std::floor(y);
    const int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
    const float tx = Smooth(x - fx), ty = Smooth(y - fy);
    auto at = [&](int i, int j) {
      if (period > 0) i = ((i % period) + period) % period;
      if (periodY > 0) j = ((j % periodY) + periodY) % periodY;
      return Hash(i, j, seed);
    };
    const float a = at(x0, y0), b = at(x0 + 1, y0), c = at(x0, y0 + 1), d = at(x0 + 1, y0 + 1);
    return (a + (b - a) * tx) * (1 - ty) + (c + (d - c) * tx) * ty;
  }

  // Octaves of value noise, each twice as fine and half as strong; 0..1. The period (in cells
  // of the first octave) doubles with each octave so the sum still tiles.
  static float Fbm(float x, float y, std::uint32_t seed, int octaves = 4, int period = 0,
                   int periodY = -1) {
    if (periodY < 0) periodY = period;
    float sum = 0, weight = 0, amplitude = 1;
    for (int o = 0; o < octaves; ++o) {
      sum += Value(x, y, seed + static_cast<std::uint32_t>(o) * 101u, period, periodY) * amplitude;
      weight += amplitude;
      amplitude *= 0.5f;
      x *= 2;
      y *= 2;
      period *= 2;
      periodY *= 2;
    }
    return sum / weight;
  }

 private:
  static float Smooth(float t) { return t * t * (3 - 2 * t); }
};

}  // namespace content::scenery

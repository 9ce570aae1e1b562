#include "content/level/scenery/RoadSurfaces.h"

#include <algorithm>
#include <cmath>

#include "content/level/scenery/Noise.h"

namespace content::scenery {
namespace {

using render::Color;

constexpr int kAcross = 128, kAlong = 256;
// Where the road's edges and the lanes' wheel tracks lie across the strip, for an 8 m road
// with its shoulders.
constexpr float kEdge = RoadSurfaces::kShoulder / (8.0f + 2 * RoadSurfaces::kShoulder);
constexpr float kTracks[] = {0.19f, 0.38f, 0.62f, 0.81f};

// Tiling noise over the texture: u across (one period), v along.
float Grain(float u, float v, float scale, std::uint32_t seed, int octaves = 3) {
  const int period = static_cast<int>(scale);
  return Noise::Fbm(u * scale, v * scale * 2, seed, octaves, period, period * 2);
}

// 1 on a wheel track, fading over its width.
float Track(float u, float halfWidth) {
  float best = 0;
  for (float t : kTracks)
    best = std::max(best, 1 - std::clamp(std::abs(u - t) / halfWidth, 0.0f, 1.0f));
  return best;
}

bool Shoulder(float u) {
  return u < kEdge || u > 1 - kEdge;
}

Color Shade(const Color& a, const Color& b, float t) {
  return Color::Lerp(a, b, std::clamp(t, 0.0f, 1.0f));
}

Color Asphalt(float u, float v, int x, int y) {
  const float n = Grain(u, v, 16, 3);
  if (Shoulder(u)) {
    const float stone = Noise::Hash(x / 2, y / 2, 5);
    return Shade({0.34f, 0.32f, 0.28f}, {0.5f, 0.48f, 0.43f}, n * 0.7f + stone * 0.4f);
  }
  const float metres = v * RoadSurfaces::kTileLength;
  const float edgeLine = std::abs(std::min(u, 1 - u) - (kEdge + 0.018f));
  if (edgeLine < 0.009f) return {0.88f, 0.88f, 0.86f};
  if (std::abs(u - 0.5f) < 0.009f && std::fmod(metres, 8.0f) < 4.0f) return {0.95f, 0.74f, 0.12f};
  const float speck = Noise::Hash(x, y, 7) > 0.9f ? 0.05f : 0.0f;
  const float worn = Track(u, 0.05f) * 0.05f;
  const float k = 0.19f + 0.09f * n + speck - worn;
  return {k, k, k * 1.06f};
}

Color PackedSnow(float u, float v, int, int) {
  const float n = Grain(u, v, 16, 11);
  if (Shoulder(u)) return Shade({0.86f, 0.9f, 0.96f}, {0.98f, 0.99f, 1.0f}, n);
  const float streak = Noise::Fbm(u * 64, v * 4, 13, 2, 64, 4);
  const float rut = Track(u, 0.045f) * (0.7f + 0.3f * streak);
  const Color snow = Shade({0.74f, 0.78f, 0.84f}, {0.9f, 0.92f, 0.96f}, n);
  return Shade(snow, {0.48f, 0.46f, 0.45f}, rut * 0.85f);
}

// 0 below lo, 1 above hi, smooth between.
float Ramp(float lo, float hi, float x) {
  const float t = std::clamp((x - lo) / (hi - lo), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

Color Mud(float u, float v, int, int) {
  const float n = Grain(u, v, 16, 17);
  if (Shoulder(u)) return Shade({0.24f, 0.3f, 0.14f}, {0.4f, 0.42f, 0.22f}, n);
  const Color earth = Shade({0.3f, 0.21f, 0.13f}, {0.46f, 0.34f, 0.22f}, n);
  const float rut = Track(u, 0.05f);
  const Color ground = Shade(earth, {0.2f, 0.14f, 0.09f}, rut * 0.8f);
  // Puddles in the ruts' hollows: a dark wet rim, then water with the sky in it.
  const float puddle = Grain(u, v, 8, 19, 2) + rut * 0.1f;
  const Color rim = Shade(ground, {0.16f, 0.12f, 0.08f}, Ramp(0.66f, 0.7f, puddle));
  return Shade(rim, {0.25f, 0.28f, 0.31f}, Ramp(0.71f, 0.74f, puddle) * 0.9f);
}

// Stones a few centimetres across, from fine noise: rounded, not blocky.
float Stones(float u, float v, std::uint32_t seed) {
  return Ramp(0.45f, 0.7f, Noise::Fbm(u * 32, v * 64, seed, 2, 32, 64));
}

Color LooseRock(float u, float v, int, int) {
  const float n = Grain(u, v, 16, 23);
  const float stone = Stones(u, v, 25);
  if (Shoulder(u))
    return Shade({0.32f, 0.3f, 0.27f}, {0.55f, 0.52f, 0.47f}, stone * 0.6f + n * 0.4f);
  const float rut = Track(u, 0.05f);
  const Color gravel = Shade({0.36f, 0.33f, 0.29f}, {0.54f, 0.5f, 0.44f}, stone * 0.5f + n * 0.5f);
  return Shade(gravel, {0.48f, 0.45f, 0.4f}, rut * 0.6f);
}

struct Recipe {
  const char* name;
  Color (*paint)(float u, float v, int x, int y);
};

// By surface.
constexpr Recipe kRecipes[RoadSurfaces::kSurfaces] = {
    {"RoadAsphalt", Asphalt},
    {"RoadSnow", PackedSnow},
    {"RoadMud", Mud},
    {"RoadRock", LooseRock},
};

}  // namespace

std::shared_ptr<render::Material> RoadSurfaces::Make(Surface surface) {
  const Recipe& r = kRecipes[surface];
  auto m = render::Material::Create(r.name, render::ShaderKind::Lit, Color{1, 1, 1});
  m->texture = render::Texture::Create(
      std::string(r.name) + "Texture", kAcross, kAlong, [paint = r.paint](int x, int y) {
        return paint((x + 0.5f) / kAcross, (y + 0.5f) / kAlong, x, y);
      });
  return m;
}

}  // namespace content::scenery

#include "content/art/Backdrop.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Texture.h"

namespace content::art {
namespace {

using render::Color;

constexpr int kHeight = 640;
constexpr int kWidth = static_cast<int>(kHeight * kLandscapeAspect);

constexpr Color kSkyTop{0.13f, 0.20f, 0.42f};
constexpr Color kSkyMid{0.55f, 0.42f, 0.58f};
constexpr Color kSkyLow{0.99f, 0.68f, 0.42f};
constexpr Color kSun{1.0f, 0.93f, 0.70f};
constexpr Color kCloud{0.98f, 0.76f, 0.66f};
constexpr Color kFarHills{0.42f, 0.38f, 0.60f};
constexpr Color kMidHills{0.24f, 0.36f, 0.42f};
constexpr Color kNearHills{0.17f, 0.35f, 0.25f};
constexpr Color kPine{0.10f, 0.24f, 0.18f};
constexpr Color kFieldNear{0.14f, 0.28f, 0.19f};
constexpr Color kRoad{0.21f, 0.21f, 0.25f};
constexpr Color kKerb{0.86f, 0.86f, 0.84f};
constexpr Color kLine{0.99f, 0.84f, 0.36f};

// Where the road meets the hills, as a fraction of the height.
constexpr float kHorizon = 0.25f;
// The sun: its centre (u across, v up) and radius in units of the height; it
// sets right of the middle, where the screens' cards leave it in view.
constexpr float kSunU = 0.83f, kSunV = 0.5f, kSunR = 0.06f;

// Soft clouds: centre u, v and half sizes in units of the height.
struct Cloud {
  float u, v, rx, ry;
};
constexpr Cloud kClouds[] = {
    {0.22f, 0.80f, 0.16f, 0.035f}, {0.31f, 0.84f, 0.10f, 0.03f},  {0.55f, 0.74f, 0.20f, 0.03f},
    {0.80f, 0.86f, 0.14f, 0.035f}, {0.88f, 0.79f, 0.10f, 0.025f},
};

// Lays top over base where d, a signed distance in pixels (inside > 0), says
// so, with a one-pixel soft edge so that nothing looks stepped when scaled up.
Color Over(const Color& base, const Color& top, float d, float alpha = 1.0f) {
  return Color::Lerp(base, top, std::clamp(d + 0.5f, 0.0f, 1.0f) * alpha);
}

// Heights of the three ranges at u, as fractions of the height.
float FarRidge(float u) {
  return 0.50f + 0.06f * std::sin(u * 11.0f + 1.3f) + 0.03f * std::sin(u * 29.0f + 0.2f);
}
float MidRidge(float u) {
  return 0.40f + 0.045f * std::sin(u * 7.0f + 0.4f) + 0.02f * std::sin(u * 19.0f + 2.0f);
}
float NearRidge(float u) {
  return 0.31f + 0.035f * std::sin(u * 5.0f + 2.1f) + 0.012f * std::sin(u * 23.0f);
}

// A row of pines on the near range, one every kPineStep across, each a
// triangle whose size and offset come from its index.
constexpr float kPineStep = 0.018f;
float PineCover(float u, float v) {
  const int k = static_cast<int>(std::floor(u / kPineStep));
  float best = -1e9f;
  for (int i = k - 1; i <= k + 1; ++i) {
    const float jitter = std::fmod(std::abs(std::sin(i * 12.9898f) * 43758.545f), 1.0f);
    if (jitter < 0.35f) continue;  // gaps in the row
    const float cu = (i + 0.5f) * kPineStep + (jitter - 0.5f) * kPineStep * 0.6f;
    const float base = NearRidge(cu) - 0.01f;
    const float h = 0.035f + 0.04f * jitter;
    const float halfW = h * 0.32f;
    const float up = (v - base) / h;  // 0 at the foot, 1 at the tip
    const float across = std::abs(u - cu) * kLandscapeAspect;
    // Inside when below the tip, above the foot and within the slanted sides.
    const float d = std::min({(1.0f - up) * h, up * h, halfW * (1.0f - up) - across});
    best = std::max(best, d);
  }
  return best * kHeight;
}

// v runs 0 at the bottom to 1 at the top, u 0 to 1 across.
Color Pixel(int x, int y) {
  const float u = (x + 0.5f) / kWidth;
  const float v = (y + 0.5f) / kHeight;
  const float sky = std::clamp((v - 0.42f) / 0.58f, 0.0f, 1.0f);
  Color c = sky < 0.45f ? Color::Lerp(kSkyLow, kSkyMid, sky / 0.45f)
                        : Color::Lerp(kSkyMid, kSkyTop, (sky - 0.45f) / 0.55f);

  const float sdx = (u - kSunU) * kLandscapeAspect, sdy = v - kSunV;
  const float sunDist = std::sqrt(sdx * sdx + sdy * sdy);
  c = Color::Lerp(c, kSun, 0.45f * std::exp(-std::pow(sunDist / (kSunR * 2.6f), 2.0f)));
  c = Over(c, kSun, (kSunR - sunDist) * kHeight);

  for (const Cloud& cl : kClouds) {
    const float dx = (u - cl.u) * kLandscapeAspect / cl.rx, dy = (v - cl.v) / cl.ry;
    const float r = std::sqrt(dx * dx + dy * dy);
    c = Color::Lerp(c, kCloud, 0.55f * std::clamp(1.2f - r, 0.0f, 1.0f));
  }

  // Each range fades towards the sky with distance.
  c = Over(c, Color::Lerp(kFarHills, kSkyLow, 0.25f), (FarRidge(u) - v) * kHeight);
  c = Over(c, kMidHills, (MidRidge(u) - v) * kHeight);
  c = Over(c, kNearHills, (NearRidge(u) - v) * kHeight);
  c = Over(c, kPine, PineCover(u, v));

  if (v < kHorizon + 0.01f) {
    const float depth = std::clamp(1.0f - v / kHorizon, 0.0f, 1.0f);  // 1 at the bottom
    // The fields run on from the near hills without a seam.
    c = Over(c, Color::Lerp(kNearHills, kFieldNear, depth), (kHorizon - v) * kHeight);
    // The road: a band narrowing towards the horizon, bending to the right.
    const float centre =
        0.5f + 0.07f * (1.0f - depth) * (1.0f - depth) + 0.025f * std::sin(depth * 3.0f);
    const float half = (0.004f + 0.11f * depth * depth) / kLandscapeAspect * 2.4f;
    const float off = std::abs(u - centre);
    const float inside = (half - off) * kWidth;
    c = Over(c, kKerb, inside);
    c = Over(c, kRoad, inside - std::max(1.0f, half * kWidth * 0.06f));
    // The dashed centre line, its dashes shorter towards the horizon.
    const bool dash = std::fmod(std::pow(depth, 0.55f) * 16.0f, 1.0f) < 0.5f;
    if (dash) c = Over(c, kLine, half * kWidth * 0.035f + 0.3f - off * kWidth);
  }
  return c;
}

}  // namespace

std::shared_ptr<ui::Sprite> LandscapeSprite() {
  // One painting for the run: its pixels are made once, when first drawn, and
  // the three screens that show it share them (and their copy on the GPU).
  static const std::shared_ptr<render::Texture> painting =
      render::Texture::Create("Landscape", kWidth, kHeight, &Pixel);
  return ui::Sprite::FromTexture("Landscape", painting);
}

}  // namespace content::art

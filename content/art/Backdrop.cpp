#include "content/art/Backdrop.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Texture.h"

namespace content::art {
namespace {

using render::Color;

constexpr int kWidth = 640;
constexpr int kHeight = 360;

constexpr Color kSkyTop{0.16f, 0.25f, 0.48f};
constexpr Color kSkyLow{0.98f, 0.66f, 0.40f};
constexpr Color kSun{1.0f, 0.90f, 0.62f};
constexpr Color kFarHills{0.36f, 0.36f, 0.55f};
constexpr Color kNearHills{0.20f, 0.38f, 0.30f};
constexpr Color kGround{0.16f, 0.30f, 0.22f};
constexpr Color kRoad{0.22f, 0.22f, 0.26f};
constexpr Color kLine{0.98f, 0.85f, 0.4f};

// v runs 0 at the bottom to 1 at the top, u 0 to 1 across.
Color Pixel(int x, int y) {
  const float u = x / static_cast<float>(kWidth);
  const float v = y / static_cast<float>(kHeight);
  Color c =
      Color::Lerp(kSkyLow, kSkyTop, std::pow(std::clamp((v - 0.35f) / 0.65f, 0.0f, 1.0f), 0.8f));
  const float dx = (u - 0.7f) * 16.0f / 9.0f, dy = v - 0.52f;
  const float sun = std::sqrt(dx * dx + dy * dy);
  if (sun < 0.09f)
    c = kSun;
  else if (sun < 0.2f)
    c = Color::Lerp(kSun, c, (sun - 0.09f) / 0.11f * 0.6f + 0.4f);
  const float far = 0.5f + 0.05f * std::sin(u * 9.0f + 1.3f) + 0.03f * std::sin(u * 23.0f);
  if (v < far)
    c = Color::Lerp(kFarHills, kSkyLow, std::clamp((v - far + 0.12f) * 2.0f, 0.0f, 0.35f));
  const float near = 0.36f + 0.06f * std::sin(u * 5.0f + 0.4f) + 0.02f * std::sin(u * 17.0f + 2.0f);
  if (v < near) c = kNearHills;
  if (v < 0.3f) c = Color::Lerp(kGround, kNearHills, v / 0.3f);
  // The road: a band narrowing towards the horizon, bending to the right.
  if (v < 0.3f) {
    const float depth = 1.0f - v / 0.3f;  // 1 at the bottom
    const float centre =
        0.45f + 0.12f * (1.0f - depth) * (1.0f - depth) + 0.05f * std::sin(depth * 3.0f);
    const float half = 0.02f + 0.22f * depth * depth;
    const float off = std::abs(u - centre);
    if (off < half) {
      c = kRoad;
      const bool dash = std::fmod(std::pow(depth, 0.6f) * 14.0f, 1.0f) < 0.5f;
      if (off < half * 0.04f + 0.001f && dash) c = kLine;
    }
  }
  return c;
}

}  // namespace

std::shared_ptr<ui::Sprite> LandscapeSprite() {
  return ui::Sprite::FromTexture("Landscape",
                                 render::Texture::Create("Landscape", kWidth, kHeight, &Pixel));
}

}  // namespace content::art

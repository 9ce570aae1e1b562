/*
 * Paints an arrow and a dart as sprites, one picture per heading step. Guide and Dart each hold
 * their own static array and hand it to Cached, which turns the angle into a slot through StepOf
 * and calls Make only when that slot is empty. Make samples the outline through Depth for each
 * texel. Filled slots are never cleared, so callers asking for the same step share one sprite.
 */
#include "content/level/hud/PointerSprites.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace content::level::hud {
namespace {

constexpr int kSide = 96;     // texels
constexpr int kSamples = 3;   // per texel and axis, for smooth edges
constexpr float kRim = 0.045f;  // of the side: the dark outline

struct Point {
  float x, y;
};
// Outlines pointing up (y up), in a unit square centred on the origin.
const std::vector<Point> kArrow = {{0.0f, 0.46f},   {0.36f, 0.06f},  {0.14f, 0.06f},
                                   {0.14f, -0.42f}, {-0.14f, -0.42f}, {-0.14f, 0.06f},
                                   {-0.36f, 0.06f}};
const std::vector<Point> kDart = {{0.0f, 0.44f}, {0.32f, -0.38f}, {0.0f, -0.2f}, {-0.32f, -0.38f}};

// Projects p onto the segment and clamps t to 0..1, so beyond an end the distance is to that end
// point. The length test keeps a zero-length edge from dividing by zero.
float SegmentDistance(Point p, Point a, Point b) {
  const float dx = b.x - a.x, dy = b.y - a.y;
  const float len2 = dx * dx + dy * dy;
  const float t = len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0f, 1.0f) : 0;
  const float ex = p.x - (a.x + t * dx), ey = p.y - (a.y + t * dy);
  return std::sqrt(ex * ex + ey * ey);
}

// Signed distance to a polygon's outline: negative inside (even-odd rule).
float Depth(const std::vector<Point>& poly, Point p) {
  bool inside = false;
  float nearest = 1e9f;
  for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    const Point a = poly[i], b = poly[j];
    // Only an edge whose ends lie on opposite sides of p's height counts, so b.y - a.y cannot be
    // zero here. The strict comparison on both ends also skips level edges.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
      inside = !inside;
    nearest = std::min(nearest, SegmentDistance(p, a, b));
  }
  return inside ? -nearest : nearest;
}

std::shared_ptr<ui::Sprite> Make(const char* name, const std::vector<Point>& poly, int step) {
  // Step 18 of 72 is a quarter turn: c is 0 and s is 1, so a sample at the right edge (0.46, 0)
  // reads the upright arrow's tip at (0, 0.46), and the picture points right.
  const float turn = step * 2 * std::numbers::pi_v<float> / PointerSprites::kSteps;
  const float c = std::cos(turn), s = std::sin(turn);
  auto texture = render::Texture::Create(
      std::string(name) + std::to_string(step), kSide, kSide, [&poly, c, s](int x, int y) {
        float ink = 0, rim = 0;
        for (int i = 0; i < kSamples; ++i)
          for (int j = 0; j < kSamples; ++j) {
            const float u = (x + (i + 0.5f) / kSamples) / kSide - 0.5f;
            const float v = (y + (j + 0.5f) / kSamples) / kSide - 0.5f;
            // Turned clockwise on the screen: sample the upright outline turned back.
            const Point p{u * c - v * s, u * s + v * c};
            const float d = Depth(poly, p);
            if (d < 0) {
              ink += 1;
            } else if (d < kRim) {
              rim += 1;
            }
          }
        const float n = kSamples * kSamples;
        const float a = (ink + rim) / n;
        // Colour comes from the covered samples alone, coverage goes into alpha. With 3 ink, 3 rim
        // and 3 empty samples, white is 0.5 and alpha 0.67.
        const float white = a > 0 ? ink / (ink + rim) : 0;
        return render::Color{white, white, white, a};
      });
  return ui::Sprite::FromTexture(std::string(name) + std::to_string(step), texture);
}

int StepOf(float degrees) {
  // fmod keeps the sign of its input, so the added turn brings negative angles into range: -90
  // becomes 270, step 54.
  const float wrapped = std::fmod(std::fmod(degrees, 360.0f) + 360.0f, 360.0f);
  // Rounding can reach kSteps itself: 359 degrees gives 72, which the remainder brings back to
  // slot 0.
  return static_cast<int>(std::lround(wrapped / (360.0f / PointerSprites::kSteps))) %
         PointerSprites::kSteps;
}

std::shared_ptr<ui::Sprite> Cached(std::array<std::shared_ptr<ui::Sprite>, PointerSprites::kSteps>& all,
                                   const char* name, const std::vector<Point>& poly,
                                   float degrees) {
  const int step = StepOf(degrees);
  if (!all[step]) all[step] = Make(name, poly, step);
  return all[step];
}

}  // namespace

std::shared_ptr<ui::Sprite> PointerSprites::Guide(float degrees) {
  static std::array<std::shared_ptr<ui::Sprite>, kSteps> all;
  return Cached(all, "GuideArrow", kArrow, degrees);
}

std::shared_ptr<ui::Sprite> PointerSprites::Dart(float degrees) {
  static std::array<std::shared_ptr<ui::Sprite>, kSteps> all;
  return Cached(all, "MapDart", kDart, degrees);
}

}  // namespace content::level::hud

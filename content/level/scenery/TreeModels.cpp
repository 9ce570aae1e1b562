/*
 * Builds each plant or rock from a few cones, tapered trunks and beams appended to the caller's
 * merged mesh. A model first draws its size from the dice and then scales nearly all its parts by
 * it, so proportions hold at any size. Foliage shades vary by one further draw, and parts overlap
 * on purpose to hide the joins between them.
 */
#include "content/level/scenery/TreeModels.h"

#include <cmath>

#include "content/level/scenery/SceneryAtlas.h"

namespace content::scenery {
namespace {

using engine::Vec3;
using render::Color;

constexpr Color kBark{0.34f, 0.23f, 0.14f};
constexpr Color kGreyBark{0.38f, 0.34f, 0.3f};
constexpr Color kSnow{0.92f, 0.95f, 1.0f};

// One factor scales all three channels, so the brightness changes but the hue stays: an amount of
// 0.15 gives 0.85 to 1.15 times the colour.
Color Vary(const Color& c, Dice& dice, float amount) {
  const float k = 1 + dice.Range(-amount, amount);
  return {c.r * k, c.g * k, c.b * k};
}

// A double cone: a low-poly blob of leaves.
void Blob(MeshMerger& m, const Vec3& centre, float radius, float height, const Color& c,
          float turn) {
  // The centre is the widest level, not the middle: 60% of the height rises above it and 40% hangs
  // below, the lower cone darker as if in shade.
  m.Frustum(centre, radius, 0, height * 0.6f, 6, c, {}, turn, false);
  m.Frustum(centre, radius, 0, -height * 0.4f, 6, c * 0.85f, {}, turn, false);
}

}  // namespace

void TreeModels::Pine(MeshMerger& m, Dice& dice) {
  const float h = dice.Range(6.5f, 10.0f);
  const float turn = dice.Range(0, 60);
  const Color leaves = Vary({0.12f, 0.34f, 0.16f}, dice, 0.15f);
  m.Frustum({0, 0, 0}, 0.24f, 0.16f, h * 0.32f, 5, kBark, {}, turn, false);
  const float radius[] = {0.26f, 0.2f, 0.13f}, base[] = {0.2f, 0.42f, 0.62f},
              tall[] = {0.42f, 0.36f, 0.38f};
  // Tiers overlap and the last ends at the full height, 0.62 + 0.38 = 1. For h = 10 the trunk
  // stops at 3.2, inside the lowest tier (2 to 6.2), whose radius of 2.6 matches kCrownRadius.
  for (int k = 0; k < 3; ++k)
    m.Frustum({0, h * base[k], 0}, h * radius[k], 0, h * tall[k], 7, leaves * (1 + 0.1f * k), {},
              turn + 20 * k, false);
}

void TreeModels::SnowyPine(MeshMerger& m, Dice& dice) {
  const float h = dice.Range(6.0f, 9.5f);
  const float turn = dice.Range(0, 60);
  const Color leaves = Vary({0.1f, 0.26f, 0.16f}, dice, 0.15f);
  m.Frustum({0, 0, 0}, 0.24f, 0.16f, h * 0.32f, 5, kBark, {}, turn, false);
  const float radius[] = {0.26f, 0.2f, 0.13f}, base[] = {0.2f, 0.42f, 0.62f},
              tall[] = {0.42f, 0.36f, 0.38f};
  for (int k = 0; k < 3; ++k) {
    const Vec3 at{0, h * base[k], 0};
    m.Frustum(at, h * radius[k], 0, h * tall[k], 7, leaves, {}, turn + 20 * k, false);
    // The snow: a paler cone over the upper part of the tier, its rim just outside the green.
    const float from = 0.45f;
    // At 45% up, the green cone has narrowed to 55% of its radius; the 1.08 puts the snow 8%
    // outside that and the extra 0.05 lifts its tip clear. The same sides and turn keep the facets
    // aligned.
    m.Frustum(at + Vec3(0, h * tall[k] * from, 0), h * radius[k] * (1 - from) * 1.08f, 0,
              h * tall[k] * (1 - from) + 0.05f, 7, kSnow, {}, turn + 20 * k, false);
  }
}

void TreeModels::Broadleaf(MeshMerger& m, Dice& dice) {
  const float h = dice.Range(5.0f, 7.5f);
  const float turn = dice.Range(0, 60);
  const Color leaves = Vary({0.24f, 0.48f, 0.14f}, dice, 0.18f);
  // The trunk ends at 0.55 h, hidden in the main blob, which spans about 0.37 h to 0.99 h.
  m.Frustum({0, 0, 0}, 0.26f, 0.18f, h * 0.55f, 5, kBark, {}, turn, false);
  Blob(m, {0, h * 0.62f, 0}, h * 0.34f, h * 0.62f, leaves, turn);
  Blob(m, {h * 0.18f, h * 0.5f, h * 0.08f}, h * 0.22f, h * 0.4f, leaves * 1.1f, turn + 30);
  Blob(m, {-h * 0.14f, h * 0.54f, -h * 0.12f}, h * 0.2f, h * 0.36f, leaves * 0.92f, turn + 15);
}

void TreeModels::BareTree(MeshMerger& m, Dice& dice) {
  const float h = dice.Range(4.5f, 6.5f);
  m.Frustum({0, 0, 0}, 0.2f, 0.08f, h, 5, kGreyBark, {}, dice.Range(0, 60), false);
  for (int k = 0; k < 4; ++k) {
    // The angle is in radians for cos and sin, unlike the turns in degrees. Branches start at 0.45
    // h to 0.84 h, inside the trunk's height, and climb 0.21 h.
    const float y = h * (0.45f + 0.13f * k), a = dice.Range(0, 6.283f), reach = h * 0.3f;
    m.Beam({0, y, 0}, {reach * std::cos(a), y + reach * 0.7f, reach * std::sin(a)}, 0.09f, 0.09f,
           kGreyBark);
  }
}

void TreeModels::Bush(MeshMerger& m, Dice& dice, bool snowy) {
  const float r = dice.Range(0.8f, 1.4f);
  const Color leaves =
      Vary(snowy ? Color{0.16f, 0.28f, 0.18f} : Color{0.22f, 0.42f, 0.12f}, dice, 0.2f);
  // The blob's lower tip reaches 0.03 r below the ground, so the bush doesn't float.
  Blob(m, {0, r * 0.45f, 0}, r, r * 1.2f, leaves, dice.Range(0, 60));
  if (snowy) m.Frustum({0, r * 0.75f, 0}, r * 0.6f, 0, r * 0.45f, 6, kSnow, {}, 0, false);
}

void TreeModels::Rock(MeshMerger& m, Dice& dice, float size) {
  const Color stone = Vary({0.55f, 0.53f, 0.5f}, dice, 0.15f);
  const UvRect grain = SceneryAtlas::Rect(Decal::Rock);
  const float turn = dice.Range(0, 72);
  // Both stones start below y = 0 so that no gap shows under them; the larger tops out at 0.7 of
  // size.
  m.Frustum({0, -0.2f * size, 0}, size, size * 0.55f, size * 0.9f, 5, stone, grain, turn);
  m.Frustum({size * 0.5f, -0.1f * size, size * 0.3f}, size * 0.55f, size * 0.25f, size * 0.55f, 5,
            stone * 0.9f, grain, turn + 30);
}

}  // namespace content::scenery

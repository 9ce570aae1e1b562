/*
 * Paints the ground textures texel by texel from seeded noise. Make picks a look's four recipes
 * and gives each texture a painter; the painter asks Shade for a lightness and blends the recipe's
 * dark and light colours by it. Shade starts from a shared noise base and adds each pattern's
 * detail, with Pebble supplying the stones. Everything must repeat across the texture's width and
 * height, or seams would show where it tiles.
 */
#include "content/level/scenery/GroundTextures.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "content/level/scenery/Noise.h"

namespace content::scenery {
namespace {

using render::Color;

enum class Pattern { Grass, Dirt, Snow, Strata, Gravel, Mud };

struct Recipe {
  const char* name;
  Color dark, light;
  Pattern pattern;
};

// By look, then by layer: open ground, verge, patches, slopes.
constexpr Recipe kRecipes[GroundTextures::kLooks][GroundTextures::kLayers] = {
    {{"GrassOpen", {0.2f, 0.4f, 0.12f}, {0.36f, 0.58f, 0.2f}, Pattern::Grass},
     {"GrassVerge", {0.42f, 0.36f, 0.22f}, {0.6f, 0.52f, 0.34f}, Pattern::Dirt},
     {"GrassMeadow", {0.15f, 0.32f, 0.1f}, {0.32f, 0.5f, 0.16f}, Pattern::Grass},
     {"GrassHill", {0.3f, 0.36f, 0.22f}, {0.5f, 0.54f, 0.4f}, Pattern::Strata}},
    {{"SnowOpen", {0.8f, 0.85f, 0.92f}, {0.98f, 0.99f, 1.0f}, Pattern::Snow},
     {"SnowVerge", {0.48f, 0.47f, 0.48f}, {0.72f, 0.72f, 0.74f}, Pattern::Mud},
     {"SnowDrift", {0.68f, 0.78f, 0.9f}, {0.9f, 0.94f, 0.99f}, Pattern::Snow},
     {"SnowHill", {0.42f, 0.44f, 0.48f}, {0.86f, 0.88f, 0.92f}, Pattern::Strata}},
    {{"Grass2Open", {0.46f, 0.46f, 0.2f}, {0.66f, 0.62f, 0.32f}, Pattern::Grass},
     {"Grass2Verge", {0.52f, 0.28f, 0.16f}, {0.7f, 0.42f, 0.26f}, Pattern::Dirt},
     {"Grass2Scrub", {0.3f, 0.36f, 0.14f}, {0.46f, 0.5f, 0.22f}, Pattern::Grass},
     {"Grass2Hill", {0.52f, 0.4f, 0.26f}, {0.72f, 0.6f, 0.42f}, Pattern::Strata}},
    {{"BlackSnowOpen", {0.24f, 0.24f, 0.27f}, {0.44f, 0.44f, 0.48f}, Pattern::Snow},
     {"BlackSnowVerge", {0.1f, 0.1f, 0.11f}, {0.24f, 0.23f, 0.23f}, Pattern::Mud},
     {"BlackSnowDrift", {0.46f, 0.48f, 0.52f}, {0.66f, 0.68f, 0.72f}, Pattern::Snow},
     {"BlackSnowHill", {0.14f, 0.14f, 0.15f}, {0.34f, 0.33f, 0.33f}, Pattern::Strata}},
    {{"RockOpen", {0.6f, 0.48f, 0.33f}, {0.76f, 0.64f, 0.46f}, Pattern::Dirt},
     {"RockVerge", {0.7f, 0.62f, 0.48f}, {0.86f, 0.78f, 0.62f}, Pattern::Dirt},
     {"RockStones", {0.46f, 0.3f, 0.2f}, {0.66f, 0.44f, 0.3f}, Pattern::Gravel},
     {"RockHill", {0.56f, 0.4f, 0.28f}, {0.78f, 0.6f, 0.44f}, Pattern::Strata}},
    {{"HardRockOpen", {0.27f, 0.2f, 0.13f}, {0.42f, 0.32f, 0.22f}, Pattern::Mud},
     {"HardRockVerge", {0.17f, 0.13f, 0.09f}, {0.3f, 0.23f, 0.15f}, Pattern::Mud},
     {"HardRockGravel", {0.36f, 0.34f, 0.32f}, {0.56f, 0.53f, 0.49f}, Pattern::Gravel},
     {"HardRockHill", {0.24f, 0.23f, 0.22f}, {0.44f, 0.42f, 0.39f}, Pattern::Strata}},
};

// One cell covers 128 / 8 = 16 texels. Wherever the coordinates are scaled, the period passed to
// the noise must be scaled alike, or opposite edges stop matching.
constexpr int kPeriod = 8;  // noise cells across one texture

// A pebble field that tiles: cells of `cell` texels each hold one pebble; returns the pebble's
// shade (0..1) where one covers the texel, or -1 between them.
float Pebble(int x, int y, int cell, std::uint32_t seed) {
  // The cell size must divide kSize exactly for the field to tile; 8 gives 16 pebbles a side.
  const int n = GroundTextures::kSize / cell;
  const int cx = x / cell, cy = y / cell;
  // A radius is at most 0.6 of a cell and a pebble's centre stays in its own cell, so only the
  // nearest neighbours can cover this texel.
  for (int j = -1; j <= 1; ++j)
    for (int i = -1; i <= 1; ++i) {
      // Only the hash uses the wrapped index; the position keeps the unwrapped one. At x = 0 the
      // left neighbour is cell 15, drawn just outside the edge, so a pebble cut by one side
      // continues on the other.
      const int ix = ((cx + i) % n + n) % n, iy = ((cy + j) % n + n) % n;
      const float ox = Noise::Hash(ix, iy, seed), oy = Noise::Hash(ix, iy, seed + 1);
      const float r = cell * (0.3f + 0.3f * Noise::Hash(ix, iy, seed + 2));
      const float px = (cx + i + ox) * cell, py = (cy + j + oy) * cell;
      // Where pebbles overlap, the first found wins.
      if (std::hypot(x + 0.5f - px, y + 0.5f - py) < r) return Noise::Hash(ix, iy, seed + 3);
    }
  return -1;
}

// How light the texel is, 0..1, for a pattern.
float Shade(Pattern p, int x, int y, std::uint32_t seed) {
  const float u = static_cast<float>(x) / GroundTextures::kSize * kPeriod;
  const float v = static_cast<float>(y) / GroundTextures::kSize * kPeriod;
  const float base = Noise::Fbm(u, v, seed, 4, kPeriod);
  switch (p) {
    case Pattern::Grass: {
      // Mottled turf with blades: a fine grain, and lighter and darker tufts.
      const float streak = Noise::Value(u * 8, v * 8, seed + 7, kPeriod * 8);
      const float tuft = Noise::Hash(x, y, seed + 9);
      // The tufts can push this past either end, up to 0.95 + 0.22 = 1.17, and Make clamps it.
      float s = 0.55f * base + 0.3f * streak + 0.1f;
      if (tuft > 0.86f) s += 0.22f;
      if (tuft < 0.08f) s -= 0.18f;
      return s;
    }
    case Pattern::Dirt: {
      const float stone = Pebble(x, y, 8, seed + 3);
      // Zero is a valid pebble shade; only the negative result means bare ground, which falls back
      // to the noise.
      return stone >= 0 ? 0.35f + 0.5f * stone : 0.15f + 0.7f * base;
    }
    case Pattern::Snow: {
      const float sparkle = Noise::Hash(x, y, seed + 5);
      return sparkle > 0.985f ? 1.0f : 0.25f + 0.7f * base;
    }
    case Pattern::Strata: {
      // Bands of rock bent by the noise, split by dark cracks.
      const float band =
          0.5f + 0.5f * std::sin((v * 0.75f + base * 2.5f) * 2 * std::numbers::pi_v<float>);
      // Cracks follow the lines where this noise passes through 0.5; widening the 0.025 below
      // thickens them.
      const float crack = std::abs(Noise::Value(u * 2, v * 2, seed + 11, kPeriod * 2) - 0.5f);
      return crack < 0.025f ? 0.05f : 0.3f * band + 0.6f * base;
    }
    case Pattern::Gravel: {
      const float stone = Pebble(x, y, 8, seed + 13);
      return stone >= 0 ? 0.3f + 0.7f * stone : 0.1f + 0.3f * base;
    }
    case Pattern::Mud: {
      // Wet hollows a little darker, with glints where water stands.
      const float wet = Noise::Fbm(u * 0.5f, v * 0.5f, seed + 17, 2, kPeriod / 2);
      float s = 0.15f + 0.75f * base - (wet > 0.55f ? 0.15f : 0.0f);
      // This threshold lies above the darkening one, so glints appear only inside hollows already
      // darkened.
      if (wet > 0.6f && Noise::Hash(x, y, seed + 19) > 0.93f) s += 0.35f;
      return s;
    }
  }
  return base;
}

}  // namespace

GroundTextures::Set GroundTextures::Make(Look look) {
  Set set;
  for (int layer = 0; layer < kLayers; ++layer) {
    // The look indexes the table directly, so it must be a real look and never kLooks, and the
    // rows must keep the order of the enum.
    const Recipe& r = kRecipes[look][layer];
    // Distinct for each look and layer: layers add at most 12, less than the 16 between looks.
    // kSnow with kPatch gives 16 + 8 + 1 = 25.
    const auto seed = static_cast<std::uint32_t>(look * 16 + layer * 4 + 1);
    // The recipe is captured by copy, so the painter stays valid after this loop ends.
    set.push_back(render::Texture::Create(r.name, kSize, kSize, [r, seed](int x, int y) {
      return Color::Lerp(r.dark, r.light, std::clamp(Shade(r.pattern, x, y, seed), 0.0f, 1.0f));
    }));
  }
  return set;
}

}  // namespace content::scenery

// The smaller copies of a texture for mipmapping, made on the CPU.
#include <gtest/gtest.h>

#include "platform/window/MipChain.h"

namespace {

// Red from value, opaque.
std::vector<std::uint8_t> Image(int w, int h, std::uint8_t (*value)(int x, int y)) {
  // The cast comes first, so the whole product is worked out in size_t and not in int. Texels
  // start at 0, which leaves green and blue black.
  std::vector<std::uint8_t> out(static_cast<std::size_t>(w) * h * 4, 0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      std::uint8_t* texel = &out[(static_cast<std::size_t>(y) * w + x) * 4];
      texel[0] = value(x, y);
      texel[3] = 255;
    }
  return out;
}

// Each side halves on its own, rounding down and stopping at 1: 5x3 gives 2x1 and then 1x1, and
// 64x256 goes on from 1x4 by height alone. A 1x1 image has nothing below it.
TEST(MipChain, LevelsHalveDownToOneTexel) {
  const struct {
    int w, h;
    std::vector<std::pair<int, int>> levels;
  } kCases[] = {
      {8, 8, {{4, 4}, {2, 2}, {1, 1}}},
      {64, 256, {{32, 128}, {16, 64}, {8, 32}, {4, 16}, {2, 8}, {1, 4}, {1, 2}, {1, 1}}},
      {5, 3, {{2, 1}, {1, 1}}},
      {1, 1, {}},
  };
  for (const auto& c : kCases) {
    const auto image = Image(c.w, c.h, [](int, int) -> std::uint8_t { return 7; });
    const auto levels = window::MipChain::Below(c.w, c.h, image.data());
    // The loop below indexes the expected list by the actual count, so a wrong count has to end
    // the test here.
    ASSERT_EQ(levels.size(), c.levels.size()) << c.w << "x" << c.h;
    for (std::size_t i = 0; i < levels.size(); ++i) {
      EXPECT_EQ(levels[i].width, c.levels[i].first) << c.w << "x" << c.h << " level " << i + 1;
      EXPECT_EQ(levels[i].height, c.levels[i].second) << c.w << "x" << c.h << " level " << i + 1;
      EXPECT_EQ(levels[i].rgba.size(), 4u * levels[i].width * levels[i].height);
      EXPECT_EQ(levels[i].rgba[0], 7) << "a flat image stays flat";
    }
  }
}

TEST(MipChain, EachTexelAveragesTheTwoByTwoAboveIt) {
  // Columns of 0 and 200: each level-1 texel takes one of each, twice.
  const auto image = Image(4, 2, [](int x, int) -> std::uint8_t { return x % 2 ? 200 : 0; });
  const auto level = window::MipChain::Halve(4, 2, image.data());
  ASSERT_EQ(level.width, 2);
  ASSERT_EQ(level.height, 1);
  EXPECT_EQ(level.rgba[0], 100);
  // Index 4 is the red of the second texel, again (0 + 200 + 0 + 200) / 4.
  EXPECT_EQ(level.rgba[4], 100);
  EXPECT_EQ(level.rgba[3], 255) << "alpha averages too";
  const auto ramp = Image(2, 2, [](int x, int y) -> std::uint8_t { return (x + 2 * y) * 40; });
  // The answer is 60. Averaging just one row would give 20 or 100, and just one column 40 or 80.
  EXPECT_EQ(window::MipChain::Halve(2, 2, ramp.data()).rgba[0], (0 + 40 + 80 + 120) / 4);
}

}  // namespace

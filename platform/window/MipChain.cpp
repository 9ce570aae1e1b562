/*
 * Builds the mip levels of an RGBA8 image by repeated halving: Below feeds each result of Halve
 * back in as the next source until both sides are 1.
 */
#include "platform/window/MipChain.h"

#include <algorithm>
#include <cstddef>

namespace window {

MipChain::Level MipChain::Halve(int width, int height, const std::uint8_t* rgba) {
  Level out;
  out.width = std::max(1, width / 2);
  out.height = std::max(1, height / 2);
  out.rgba.resize(static_cast<std::size_t>(out.width) * out.height * 4);
  // A side of 1 stays 1; an odd side drops its last row or column, as the
  // usual box filter does.
  const int sx = width > 1 ? 2 : 1, sy = height > 1 ? 2 : 1;
  for (int y = 0; y < out.height; ++y) {
    const std::uint8_t* row0 = rgba + static_cast<std::size_t>(y * sy) * width * 4;
    // For a side of 1 this is row0 again, so the average counts the same texels twice and never
    // reads past the image.
    const std::uint8_t* row1 = rgba + static_cast<std::size_t>(y * sy + sy - 1) * width * 4;
    std::uint8_t* dst = &out.rgba[static_cast<std::size_t>(y) * out.width * 4];
    for (int x = 0; x < out.width; ++x) {
      const std::size_t a = static_cast<std::size_t>(x * sx) * 4;
      const std::size_t b = static_cast<std::size_t>(x * sx + sx - 1) * 4;
      for (int c = 0; c < 4; ++c) {
        // Adding 2 rounds to nearest: 0, 0, 1, 1 gives 4 / 4 = 1.
        dst[x * 4 + c] = static_cast<std::uint8_t>(
            (row0[a + c] + row0[b + c] + row1[a + c] + row1[b + c] + 2) / 4);
      }
    }
  }
  return out;
}

std::vector<MipChain::Level> MipChain::Below(int width, int height, const std::uint8_t* rgba) {
  std::vector<Level> levels;
  // A 5x3 image yields 2x1, then 1x1; a 1x1 image yields no levels.
  while (width > 1 || height > 1) {
    levels.push_back(Halve(width, height, rgba));
    width = levels.back().width;
    height = levels.back().height;
    rgba = levels.back().rgba.data();
  }
  return levels;
}

}  // namespace window

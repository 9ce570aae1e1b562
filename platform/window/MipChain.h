#pragma once
#include <cstdint>
#include <vector>

namespace window {

// The smaller copies of an RGBA8 image that mipmapping reads, made on the CPU:
// each level averages 2x2 texels of the one above, down to 1x1. OpenGL's own
// glGenerateMipmap runs on the GPU, which for a software rasteriser means
// compiling blit shaders the first time a texture is made, and that cost lands
// on the game's first frame.
class MipChain {
 public:
  struct Level {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
  };

  // Levels 1.. of a width x height image (level 0 is the image itself).
  static std::vector<Level> Below(int width, int height, const std::uint8_t* rgba);
  // The level under a width x height one (halved, at least 1 a side).
  static Level Halve(int width, int height, const std::uint8_t* rgba);
};

}  // namespace window

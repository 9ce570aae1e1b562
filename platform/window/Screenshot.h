#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace window {

// An RGBA8 picture, top row first, as a PNG file holds it.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  // The pixel x from the left, y from the top; alpha is always 255.
  std::uint32_t At(int x, int y) const;
  std::uint8_t Channel(int x, int y, int c) const {
    return rgba[(static_cast<std::size_t>(y) * width + x) * 4 + c];
  }
};

// Reads what the current OpenGL context has drawn into its back buffer.
Picture ReadFramebuffer(int width, int height);
// Writes the picture as a PNG; throws WindowError naming the file when it cannot.
void WritePng(const Picture& picture, const std::string& path);

}  // namespace window

/*
 * Copies the OpenGL back buffer into a picture whose top row comes first, and encodes such a
 * picture as a PNG, turning an empty picture or a failed write into a WindowError.
 */
#include "platform/window/Screenshot.h"

#include <epoxy/gl.h>
#include <stb_image_write.h>

#include <cstring>

#include "platform/window/WindowError.h"

namespace window {

// Packs red, green and blue as 0xRRGGBB and leaves alpha out; x and y must lie inside the picture.
std::uint32_t Picture::At(int x, int y) const {
  const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
  return (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2];
}

Picture ReadFramebuffer(int width, int height) {
  Picture pic;
  pic.width = width;
  pic.height = height;
  pic.rgba.resize(static_cast<std::size_t>(width) * height * 4);
  std::vector<std::uint8_t> bottomUp(pic.rgba.size());
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  const std::size_t row = static_cast<std::size_t>(width) * 4;
  for (int y = 0; y < height; ++y) {
    // OpenGL returns the bottom row first, so the rows are copied in reverse: with a height of 3,
    // row 0 comes from row 2.
    std::memcpy(&pic.rgba[y * row], &bottomUp[(height - 1 - y) * row], row);
  }
  // Blending leaves partial alpha in the buffer; the screen shows it opaque.
  for (std::size_t i = 3; i < pic.rgba.size(); i += 4) pic.rgba[i] = 255;
  return pic;
}

void WritePng(const Picture& picture, const std::string& path) {
  if (picture.width <= 0 || picture.height <= 0) {
    throw WindowError("cannot write the screenshot \"" + path + "\": there is no picture");
  }
  if (!stbi_write_png(path.c_str(), picture.width, picture.height, 4, picture.rgba.data(),
                      picture.width * 4)) {
    throw WindowError("cannot write the screenshot \"" + path + "\": " + std::strerror(errno));
  }
}

}  // namespace window

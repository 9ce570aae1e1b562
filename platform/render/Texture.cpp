#include "platform/render/Texture.h"

#include <atomic>
#include <stdexcept>
#include <string>

namespace render {
namespace {

// Revisions come from one count for every texture, so that no two states of
// any two of them share one (a copy keyed by address and revision cannot be
// fooled by a new object where a dead one lived).
std::uint64_t NextRevision() {
  static std::atomic<std::uint64_t> count{0};
  return count.fetch_add(1, std::memory_order_relaxed) + 1;
}

}  // namespace

Texture::Texture(std::string n, int width, int height, Generator g)
    : name(std::move(n)), generator(std::move(g)), width_(width), height_(height) {
  if (width <= 0 || height <= 0) {
    throw std::invalid_argument("texture \"" + name + "\" needs a positive size, not " +
                                std::to_string(width) + "x" + std::to_string(height));
  }
}

std::shared_ptr<Texture> Texture::Create(std::string name, int width, int height,
                                         Generator generator) {
  return std::make_shared<Texture>(std::move(name), width, height, std::move(generator));
}

std::shared_ptr<Texture> Texture::Solid(std::string name, const Color& color, int width,
                                        int height) {
  return Create(std::move(name), width, height, [color](int, int) { return color; });
}

const std::vector<std::uint8_t>& Texture::pixels() {
  EnsurePixels();
  return pixels_;
}

void Texture::EnsurePixels() {
  if (pixels_.empty()) Generate();
}

void Texture::Generate() {
  pixels_.assign(static_cast<std::size_t>(width_) * height_ * 4, 0);
  revision_ = NextRevision();
  if (!generator) return;
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) SetPixel(x, y, generator(x, y));
}

std::size_t Texture::Offset(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) {
    throw std::out_of_range("texel (" + std::to_string(x) + ", " + std::to_string(y) +
                            ") is outside texture \"" + name + "\" of " + std::to_string(width_) +
                            "x" + std::to_string(height_));
  }
  return (static_cast<std::size_t>(y) * width_ + x) * 4;
}

Color Texture::GetPixel(int x, int y) {
  EnsurePixels();
  const std::uint8_t* p = &pixels_[Offset(x, y)];
  return {Color::FromByte(p[0]), Color::FromByte(p[1]), Color::FromByte(p[2]),
          Color::FromByte(p[3])};
}

void Texture::SetPixel(int x, int y, const Color& c) {
  const std::size_t at = Offset(x, y);
  EnsurePixels();  // a texel set by hand lands on the generated image, not on a blank one
  pixels_[at] = Color::ToByte(c.r);
  pixels_[at + 1] = Color::ToByte(c.g);
  pixels_[at + 2] = Color::ToByte(c.b);
  pixels_[at + 3] = Color::ToByte(c.a);
  revision_ = NextRevision();
}

void Texture::Fill(const Color& c) {
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) SetPixel(x, y, c);
}

}  // namespace render

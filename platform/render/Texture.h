#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Color.h"

namespace render {

// An RGBA8 image made in code (the game ships no image files). Row 0 is the
// bottom row, as OpenGL uploads it. A texture with a generator fills its pixels
// from it the first time they are needed.
class Texture {
 public:
  using Generator = std::function<Color(int x, int y)>;

  std::string name;
  Generator generator;

  Texture() = default;
  Texture(std::string name, int width, int height, Generator generator = {});
  static std::shared_ptr<Texture> Create(std::string name, int width, int height,
                                         Generator generator = {});
  // A width x height texture of one colour.
  static std::shared_ptr<Texture> Solid(std::string name, const Color& color, int width = 4,
                                        int height = 4);

  int width() const { return width_; }
  int height() const { return height_; }
  // Four bytes per texel, rows bottom to top; runs the generator if it has not run.
  const std::vector<std::uint8_t>& pixels();
  bool generated() const { return !pixels_.empty(); }
  // Runs the generator again (after it was changed), or clears to transparent black.
  void Generate();

  Color GetPixel(int x, int y);
  void SetPixel(int x, int y, const Color& c);
  void Fill(const Color& c);
  // Moves on whenever the pixels change (generated, set or filled), so that a
  // copy made of them knows when it is stale.
  std::uint64_t revision() const { return revision_; }

 private:
  std::size_t Offset(int x, int y) const;
  void EnsurePixels();

  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> pixels_;
  std::uint64_t revision_ = 0;
};

}  // namespace render

// Procedural textures: lazy generation, texel access and its faults.
#include <gtest/gtest.h>

#include "platform/render/Texture.h"

using render::Color;
using render::Texture;

namespace {

// Checks that a texture made from a per-texel function stays unbuilt until its pixels are asked
// for, and that one RGBA image then serves both reads and texels set by hand.
TEST(Texture, TheGeneratorRunsOnceWhenPixelsAreFirstNeeded) {
  int calls = 0;
  auto t = Texture::Create("checker", 4, 2, [&calls](int x, int y) {
    ++calls;
    return (x + y) % 2 ? Color::white : Color::black;
  });
  EXPECT_FALSE(t->generated());
  EXPECT_EQ(calls, 0);

  EXPECT_EQ(t->pixels().size(), 4u * 2u * 4u);
  EXPECT_EQ(calls, 8);
  EXPECT_EQ(t->GetPixel(1, 0), Color::white);
  EXPECT_EQ(t->GetPixel(1, 1), Color::black);
  t->pixels();
  EXPECT_EQ(calls, 8);
}

TEST(Texture, PixelsAreRgbaBytesRowByRowFromTheBottom) {
  auto t = Texture::Create("rows", 2, 2, [](int, int y) { return y ? Color::red : Color::blue; });
  // Blue is y = 0 and red is y = 1, so blue's two texels coming first shows the bottom row stored
  // first.
  const std::vector<std::uint8_t> expected = {0,   0, 255, 255, 0,   0, 255, 255,
                                              255, 0, 0,   255, 255, 0, 0,   255};
  EXPECT_EQ(t->pixels(), expected);
}

TEST(Texture, ATexelSetByHandLandsOnTheGeneratedImage) {
  auto t = Texture::Solid("grass", Color::green, 3, 3);
  // Nothing has read the texture yet, so the write must not cost the other texels their generated
  // green.
  t->SetPixel(2, 2, Color::white);
  EXPECT_EQ(t->GetPixel(0, 0), Color::green);
  EXPECT_EQ(t->GetPixel(2, 2), Color::white);
}

TEST(Texture, FaultsNameTheTexture) {
  EXPECT_THROW(Texture("flat", 0, 4), std::invalid_argument);
  auto t = Texture::Solid("snow", Color::white, 2, 2);
  try {
    // Columns run from 0 to 1, so x = 2 is the first one outside.
    t->GetPixel(2, 0);
    FAIL() << "no error";
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "texel (2, 0) is outside texture \"snow\" of 2x2");
  }
}

}  // namespace

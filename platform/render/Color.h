/*
 * Holds a float colour with the arithmetic, blending and byte conversion that rendering code
 * needs. Values are not limited when stored or combined, so sums and products may leave 0 to 1;
 * clamping happens only to the blend factor in Lerp and to the channel in ToByte. Nearly all of it
 * is constexpr, so colours can be compile-time constants.
 */
#pragma once
#include <algorithm>
#include <ostream>

#include "platform/engine/Math.h"

namespace render {

// A linear RGBA colour, each channel nominally 0 to 1.
struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 1.0f;

  constexpr Color() = default;
  constexpr Color(float red, float green, float blue, float alpha = 1.0f)
      : r(red), g(green), b(blue), a(alpha) {}

  // Only declared here, because Color is still incomplete inside its own body; the values follow
  // the class.
  static const Color white;
  static const Color black;
  static const Color grey;  // half grey, the default of sky tints and fog
  static const Color red;
  static const Color green;
  static const Color blue;
  static const Color yellow;
  static const Color cyan;
  static const Color magenta;
  static const Color clear;  // transparent black

  // Channel-wise blend, t limited to 0..1 as colour fades expect.
  static constexpr Color Lerp(const Color& from, const Color& to, float t) {
    return LerpUnclamped(from, to, std::clamp(t, 0.0f, 1.0f));
  }
  // A t outside 0 to 1 extrapolates: from 0 to 1 with t = 1.5 gives 1.5.
  static constexpr Color LerpUnclamped(const Color& from, const Color& to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
            from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
  }

  // Alpha is scaled too, so halving a colour also halves its opacity.
  constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  friend constexpr bool operator==(const Color&, const Color&) = default;

  engine::Vec4 ToVec4() const { return {r, g, b, a}; }
  // Each channel of the colour as a byte, for RGBA8 pixels.
  static constexpr unsigned char ToByte(float channel) {
    // Adding 0.5 rounds to nearest where the cast alone would truncate: 0.5 becomes 127.5, then
    // 128.
    return static_cast<unsigned char>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
  }
  // Byte 128 gives about 0.502, which ToByte turns back into 128.
  static constexpr float FromByte(unsigned char channel) { return channel / 255.0f; }
};

inline constexpr Color Color::white{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::black{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::grey{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::red{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::green{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Color::blue{0.0f, 0.0f, 1.0f, 1.0f};
// Not pure red plus green: the green channel is 0.92 and there is a trace of blue.
inline constexpr Color Color::yellow{1.0f, 0.92f, 0.016f, 1.0f};
inline constexpr Color Color::cyan{0.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::magenta{1.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::clear{0.0f, 0.0f, 0.0f, 0.0f};

// For test failure messages.
inline std::ostream& operator<<(std::ostream& os, const Color& c) {
  return os << "RGBA(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

}  // namespace render

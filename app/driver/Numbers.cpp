/*
 * Turns script words into numbers and turns values back into text, without keeping state between
 * calls. The parsers accept a word only when all of it is used up, and report failure through
 * their result rather than by throwing. The comparison of a printed value with an expected one
 * splits both into words and falls back on the number parser where the texts differ.
 */
#include "app/driver/Numbers.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/driver/WordSplitter.h"
#include "platform/engine/Names.h"

namespace driver {
namespace {

// Drops one leading '+', which from_chars does not take; false for "+-1" and "++1".
bool DropPlus(std::string_view& text) {
  if (text.empty() || text.front() != '+') return true;
  text.remove_prefix(1);
  return !text.empty() && text.front() != '+' && text.front() != '-';
}

}  // namespace

bool ParseWhole(std::string_view text, int& out) {
  if (!DropPlus(text) || text.empty()) return false;
  // A number too large for an int fails through ec, and leftover text such as the ".0" of "1.0"
  // fails the end test. In the second case out has already been written, so callers must look at
  // the result first.
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

bool ParseNumber(std::string_view text, double& out) {
  if (!DropPlus(text) || text.empty()) return false;
  // Only digits, a point, signs and an exponent: from_chars alone would take "inf" and "nan".
  for (char c : text) {
    const bool ok =
        (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E';
    if (!ok) return false;
  }
#if __cpp_lib_to_chars >= 201611L
  auto [end, ec] =
      std::from_chars(text.data(), text.data() + text.size(), out, std::chars_format::general);
  return ec == std::errc() && end == text.data() + text.size() && std::isfinite(out);
#else  // a library without floating-point from_chars (emscripten's); the C locale reads it alike
  const std::string copy(text);
  char* end = nullptr;
  out = std::strtod(copy.c_str(), &end);
  return end == copy.c_str() + copy.size() && std::isfinite(out);
#endif
}

std::string FormatNumber(double v) {
  return engine::names::PrintFloat(v);
}

std::string FormatBound(double v) {
  // Infinity equals its own floor, so the size test is what sends it to FormatNumber; below 1e15
  // the digits fit the buffer easily.
  if (v != std::floor(v) || std::fabs(v) >= 1e15) return FormatNumber(v);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.0f", v);
  return buf;
}

std::string FormatRounded(double v) {
  double r = std::round(v * 1000.0) / 1000.0;
  if (r == 0.0) r = 0.0;  // drops the sign of -0
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.3f", r);
  // "%.3f" always writes a point for a finite number, so stripping zeros stops there: "10.000"
  // becomes "10." and then "10".
  std::string s = buf;
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s;
}

std::string FormatTriple(const engine::Vec3& v) {
  return FormatRounded(v.x) + " " + FormatRounded(v.y) + " " + FormatRounded(v.z);
}

std::string FormatAngles(const engine::Vec3& degrees) {
  engine::Vec3 wrapped = degrees;
  for (int i = 0; i < 3; ++i) {
    double a = std::fmod(static_cast<double>(degrees[i]), 360.0);
    // fmod keeps the sign of its input: -90 stays -90 and becomes 270 here.
    if (a < 0) a += 360.0;
    if (std::round(a * 1000.0) >= 360000.0) a = 0.0;  // 359.9996 rounds to 360: that is 0
    wrapped[i] = static_cast<float>(a);
  }
  return FormatTriple(wrapped);
}

std::string Quote(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (c == '\n') {
      out += "\\n";
    } else {
      out += c;
    }
  }
  return out + "\"";
}

bool ValuesMatch(std::string_view got, std::string_view expected) {
  // Equal texts match before any splitting, even if the splitter would refuse them.
  if (got == expected) return true;
  std::vector<Word> a, b;
  try {
    a = WordSplitter::Split(got);
    b = WordSplitter::Split(expected);
  } catch (const std::exception&) {
    return false;
  }
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].quoted != b[i].quoted) return false;
    if (a[i].text == b[i].text) continue;
    double x = 0, y = 0;
    // Quoted words are text, so "1" and "1.0" in quotes differ, while unquoted they compare as
    // equal numbers.
    if (a[i].quoted || !ParseNumber(a[i].text, x) || !ParseNumber(b[i].text, y) || x != y) {
      return false;
    }
  }
  return true;
}

}  // namespace driver

/*
 * Turns an answer's bytes into a quoted tag and looks for that tag in a client's list, so that an
 * unchanged answer can be recognised. Matching works on views into the caller's text; the finished
 * tag is a new string.
 */
#include "tools/config-server/ETag.h"

#include <cinttypes>
#include <cstdint>
#include <cstdio>

namespace configserver {
namespace {

std::string_view Trim(std::string_view s) {
  const std::size_t first = s.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

// Drops the weak mark, so that W/"2-ab" and "2-ab" compare equal.
std::string_view Opaque(std::string_view tag) {
  if (tag.rfind("W/", 0) == 0) tag.remove_prefix(2);
  return tag;
}

}  // namespace

std::string StrongETag(std::string_view bytes) {
  // FNV-1a, 64 bits.
  std::uint64_t h = 14695981039346656037ull;
  for (const char c : bytes) {
    h ^= static_cast<unsigned char>(c);
    h *= 1099511628211ull;
  }
  // The longest tag needs 40 bytes: 20 size digits, a dash, 16 hex digits, two quotes and the
  // ending zero.
  char tag[48];
  std::snprintf(tag, sizeof tag, "\"%zu-%016" PRIx64 "\"", bytes.size(), h);
  return tag;
}

bool NoneMatchHolds(std::string_view ifNoneMatch, std::string_view etag) {
  ifNoneMatch = Trim(ifNoneMatch);
  if (ifNoneMatch == "*") return true;
  while (!ifNoneMatch.empty()) {
    const std::size_t comma = ifNoneMatch.find(',');
    const std::string_view tag = Trim(ifNoneMatch.substr(0, comma));
    if (!tag.empty() && Opaque(tag) == Opaque(etag)) return true;
    if (comma == std::string_view::npos) break;
    ifNoneMatch.remove_prefix(comma + 1);
  }
  return false;
}

}  // namespace configserver

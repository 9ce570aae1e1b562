#pragma once
// Strong entity tags of the configuration answer, and If-None-Match matching.
#include <string>
#include <string_view>

namespace configserver {

// A strong tag that depends only on the bytes ("\"<size>-<16 hex digits>\""), so
// that every instance serving the same answer gives the same tag.
std::string StrongETag(std::string_view bytes);
// Whether an If-None-Match value ("*", or tags separated by commas, weak or
// strong) names the tag; the comparison is the weak one that header asks for.
bool NoneMatchHolds(std::string_view ifNoneMatch, std::string_view etag);

}  // namespace configserver

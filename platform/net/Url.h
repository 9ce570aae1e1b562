#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace net {

// An absolute http or https address split where the client needs it.
struct Url {
  std::string origin;  // "scheme://host[:port]"
  std::string target;  // path and query, starting with '/'
  bool secure = false;

  // nullopt for anything that is not http:// or https:// followed by a host.
  static std::optional<Url> Parse(std::string_view address);
  // The address a redirect's Location names, seen from this one: absolute,
  // "//host/path", "/path", or a path beside this target's.
  std::string Resolve(std::string_view location) const;
};

}  // namespace net

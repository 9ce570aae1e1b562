/*
 * Splits an http or https address into origin and target, and turns a redirect's location into a
 * full address. Resolve relies on the target starting with '/', which Parse ensures.
 */
#include "platform/net/Url.h"

namespace net {

std::optional<Url> Url::Parse(std::string_view address) {
  struct Scheme {
    std::string_view prefix;
    bool secure;
  };
  static constexpr Scheme kSchemes[] = {{"http://", false}, {"https://", true}};
  for (const Scheme& s : kSchemes) {
    if (address.substr(0, s.prefix.size()) != s.prefix) continue;
    const std::string_view rest = address.substr(s.prefix.size());
    const std::size_t slash = rest.find_first_of("/?#");
    const std::string_view host = rest.substr(0, slash);
    // Refusing '@' keeps user names and passwords out of the origin; a port stays part of the
    // host.
    if (host.empty() || host.find_first_of(" \t\r\n@") != std::string_view::npos)
      return std::nullopt;
    Url url;
    url.secure = s.secure;
    url.origin = std::string(s.prefix) + std::string(host);
    // With "h:80?x=1#top" after the scheme, the host is "h:80" and this is "?x=1#top", which ends
    // up as "/?x=1".
    std::string_view target = slash == std::string_view::npos ? "" : rest.substr(slash);
    target = target.substr(0, target.find('#'));  // a fragment never goes to the server
    // Built by push_back and append: GCC 12 warns falsely (-Wrestrict) at -O3 on
    // both "/" + std::string and assigning "/" here.
    if (target.empty() || target[0] != '/') url.target.push_back('/');
    url.target.append(target);
    return url;
  }
  return std::nullopt;
}

std::string Url::Resolve(std::string_view location) const {
  if (location.find("://") != std::string_view::npos) return std::string(location);
  if (location.substr(0, 2) == "//") return (secure ? "https:" : "http:") + std::string(location);
  if (!location.empty() && location[0] == '/') return origin + std::string(location);
  // The query is cut first because it may hold slashes: "/a/b?c=/d" gives the directory "/a/", so
  // "e" resolves to "/a/e" on this origin.
  const std::string path = target.substr(0, target.find('?'));
  return origin + path.substr(0, path.rfind('/') + 1) + std::string(location);
}

}  // namespace net

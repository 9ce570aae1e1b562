/*
 * Checks how Url splits an address into origin, target and a secure flag, which addresses it
 * refuses, and how a redirect location is resolved against the address it came from. Parse gives
 * an optional-like result that is empty on refusal, so each use tests it before reading the parts.
 */
#include "platform/net/Url.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

TEST(UrlTest, SplitsOriginAndTarget) {
  struct Case {
    const char* address;
    const char* origin;
    const char* target;
    bool secure;
  };
  const Case cases[] = {
      {"http://127.0.0.1:8642/game/appdata", "http://127.0.0.1:8642", "/game/appdata", false},
      {"https://example.org/game/appdata?x=1", "https://example.org", "/game/appdata?x=1", true},
      {"http://localhost", "http://localhost", "/", false},
      {"http://host?q", "http://host", "/?q", false},
      {"http://host/a#frag", "http://host", "/a", false},
  };
  for (const Case& c : cases) {
    auto url = net::Url::Parse(c.address);
    ASSERT_TRUE(url) << c.address;
    EXPECT_EQ(url->origin, c.origin);
    EXPECT_EQ(url->target, c.target);
    EXPECT_EQ(url->secure, c.secure);
  }
}

TEST(UrlTest, RefusesWhatIsNotAnHttpAddress) {
  for (const char* bad : {"", "/game/appdata", "ftp://host/x", "http://", "http:///path",
                          "host:80/x", "http://us er@host/"}) {
    EXPECT_FALSE(net::Url::Parse(bad)) << bad;
  }
}

TEST(UrlTest, ResolvesWhereARedirectPoints) {
  const auto base = net::Url::Parse("https://host:8443/game/appdata?x=1");
  ASSERT_TRUE(base);
  // A relative location replaces what follows the last slash of the base path, and the base query
  // is dropped: "adddetails" against /game/appdata?x=1 gives /game/adddetails. One starting with
  // two slashes keeps only the scheme.
  const std::pair<const char*, const char*> cases[] = {
      {"http://other/x", "http://other/x"},
      {"//mirror/game", "https://mirror/game"},
      {"/new/place", "https://host:8443/new/place"},
      {"adddetails", "https://host:8443/game/adddetails"},
      {"v2/appdata?y", "https://host:8443/game/v2/appdata?y"},
  };
  for (const auto& [location, address] : cases) EXPECT_EQ(base->Resolve(location), address);
}

}  // namespace

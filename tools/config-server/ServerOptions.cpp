/*
 * Turns the command line into a filled ServerOptions or one error message. Parse reads the
 * arguments as pairs of flag and value and looks the flag up in two tables, one for numbers and
 * one for texts, whose rows name the field to set. Defaults come from the struct itself. After the
 * loop it checks that nothing required is missing, and IsOrigin then checks the CORS origin if one
 * was given.
 */
#include "tools/config-server/ServerOptions.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string_view>

namespace configserver {
namespace {

// A web origin as browsers send it: a scheme, a host of letters, digits, dots and
// dashes, and maybe a port; no path, no wildcard, nothing that could end a header.
bool IsOrigin(const std::string& s) {
  std::string_view rest = s;
  for (std::string_view scheme : {"http://", "https://"}) {
    if (rest.substr(0, scheme.size()) == scheme) {
      rest.remove_prefix(scheme.size());
      const std::size_t colon = rest.find(':');
      // Without a colon, find gives npos and the host is all that follows the scheme. A slash, a
      // user name or an IPv6 bracket fails the character test below.
      const std::string_view host = rest.substr(0, colon);
      const bool hostOk = !host.empty() && std::all_of(host.begin(), host.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-';
      });
      if (!hostOk) return false;
      if (colon == std::string_view::npos) return true;
      const std::string_view port = rest.substr(colon + 1);
      int n = 0;
      auto [end, ec] = std::from_chars(port.data(), port.data() + port.size(), n);
      // from_chars must consume the whole port: "8080/" stops at the slash and an empty port has
      // no digits, so both are refused.
      return ec == std::errc() && end == port.data() + port.size() && n > 0 && n <= 65535;
    }
  }
  return false;
}

}  // namespace

const char* ServerOptions::Usage() {
  return "usage: trelvane-config-server --port N --appdata FILE (--store STORE | --db FILE)\n"
         "                              [--bind ADDR] [--max-age SECONDS] [--per-address N]\n"
         "                              [--cors-origin ORIGIN]\n"
         "  --port N           TCP port to listen on, 0 to 65535 (0 takes a free one)\n"
         "  --appdata FILE     the JSON answered to GET /game/appdata\n"
         "  --store STORE      where registrations go: sqlite:PATH, or a PostgreSQL URI\n"
         "                     (postgresql://USER@HOST:PORT/DB); the schema is made at start\n"
         "  --db FILE          the same as --store sqlite:FILE\n"
         "  --bind ADDR        address to listen on (default 127.0.0.1, loopback only)\n"
         "  --max-age SECONDS  how long caches may keep the answer (default 60)\n"
         "  --per-address N    connections one client address may hold (default 128; 0 for\n"
         "                     no cap, behind a proxy that connects from one address)\n"
         "  --cors-origin ORIGIN  the web origin whose pages may read the answers\n"
         "                     (http://HOST[:PORT] or https://HOST[:PORT]; default none)\n";
}

std::optional<ServerOptions> ServerOptions::Parse(const std::vector<std::string>& args,
                                                  std::string& error) {
  ServerOptions o;
  struct Number {
    const char* flag;
    int ServerOptions::*field;
    int min, max;
  };
  static const Number kNumbers[] = {{"--port", &ServerOptions::port, 0, 65535},
                                    {"--max-age", &ServerOptions::maxAge, 0, 31536000},
                                    {"--per-address", &ServerOptions::perAddress, 0, 1000000}};
  struct Text {
    const char* flag;
    std::string ServerOptions::*field;
    const char* prefix;
  };
  static const Text kTexts[] = {{"--appdata", &ServerOptions::appdataFile, ""},
                                {"--store", &ServerOptions::store, ""},
                                {"--db", &ServerOptions::store, "sqlite:"},
                                {"--bind", &ServerOptions::bindAddress, ""},
                                {"--cors-origin", &ServerOptions::corsOrigin, ""}};
  // --store and --db write the same field, so one flag covers both, and a second use of either is
  // refused.
  bool storeGiven = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // A flag in last place has no value. This comes before the lookup, so an unknown last flag
    // also gets "needs a value".
    if (i + 1 >= args.size()) {
      error = a.rfind("--", 0) == 0 ? a + " needs a value" : "unexpected argument " + a;
      return std::nullopt;
    }
    // The value is taken as it stands, even if it starts with dashes. The ++i makes the loop
    // advance by pairs.
    const std::string& value = args[++i];
    bool known = false;
    for (const Number& n : kNumbers) {
      if (a != n.flag) continue;
      int v = -1;
      auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), v);
      // "80x" parses as 80 but stops before the end, and a number too large for int sets ec; both
      // are refused like one outside min and max.
      if (ec != std::errc() || end != value.data() + value.size() || v < n.min || v > n.max) {
        error = a + " wants a number from " + std::to_string(n.min) + " to " +
                std::to_string(n.max) + ", not \"" + value + "\"";
        return std::nullopt;
      }
      o.*n.field = v;
      known = true;
    }
    for (const Text& t : kTexts) {
      if (a != t.flag) continue;
      if (value.empty()) {
        error = a + " needs a value";
        return std::nullopt;
      }
      if (t.field == &ServerOptions::store) {
        if (storeGiven) {
          error = "give one of --store and --db, once";
          return std::nullopt;
        }
        storeGiven = true;
      }
      // With --db a.db the prefix gives "sqlite:a.db"; the other rows have an empty prefix.
      o.*t.field = t.prefix + value;
      known = true;
    }
    if (!known) {
      error = "unknown option " + a;
      return std::nullopt;
    }
  }
  // port keeps -1 unless --port was given, as the table admits nothing below 0; 0 itself is a
  // valid choice.
  const char* missing = o.port < 0              ? "--port"
                        : o.appdataFile.empty() ? "--appdata"
                        : o.store.empty()       ? "--store or --db"
                                                : nullptr;
  if (missing) {
    error = std::string(missing) + " is required";
    return std::nullopt;
  }
  if (!o.corsOrigin.empty() && !IsOrigin(o.corsOrigin)) {
    error = "--cors-origin wants http://HOST[:PORT] or https://HOST[:PORT], not \"" +
            o.corsOrigin + "\"";
    return std::nullopt;
  }
  return o;
}

}  // namespace configserver

#include "CommandLine.h"

#include <charconv>
#include <cstdlib>

namespace {

bool ToInt(const std::string& s, int& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

bool ToDouble(const std::string& s, double& out) {
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  return !s.empty() && end == s.c_str() + s.size() && out >= 0;
}

}  // namespace

std::string Usage() {
  return "usage: trelvane [--headless] [--script FILE|-] [--data-dir DIR] [--fresh]\n"
         "                [--network on|off] [--config-url URL] [--size WxH] [--fps N]\n"
         "                [--screenshot FILE --after SECONDS] [--seconds S]\n";
}

CommandLine ParseCommandLine(const std::vector<std::string>& args, std::string& error) {
  CommandLine cl;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") {
      cl.headless = true;
    } else if (a == "--fresh") {
      cl.fresh = true;
    } else if (a == "--help" || a == "-h") {
      cl.help = true;
    } else if (a == "--script") {
      if (!value(cl.script)) return cl;
    } else if (a == "--data-dir") {
      if (!value(cl.dataDir)) return cl;
    } else if (a == "--config-url") {
      if (!value(cl.configUrl)) return cl;
    } else if (a == "--screenshot") {
      if (!value(cl.screenshot)) return cl;
    } else if (a == "--network") {
      if (!value(v)) return cl;
      if (v != "on" && v != "off") {
        error = "--network takes on or off, not " + v;
        return cl;
      }
      cl.network = v == "on";
    } else if (a == "--size") {
      if (!value(v)) return cl;
      const auto x = v.find('x');
      if (x == std::string::npos || !ToInt(v.substr(0, x), cl.width) ||
          !ToInt(v.substr(x + 1), cl.height) || cl.width < 160 || cl.height < 120) {
        error = "--size takes WIDTHxHEIGHT of at least 160x120, not " + v;
        return cl;
      }
    } else if (a == "--fps") {
      if (!value(v)) return cl;
      if (!ToInt(v, cl.fps) || cl.fps < 0) {
        error = "--fps takes a whole number of frames per second (0 for no cap), not " + v;
        return cl;
      }
    } else if (a == "--after") {
      if (!value(v)) return cl;
      if (!ToDouble(v, cl.after)) {
        error = "--after takes a number of seconds, not " + v;
        return cl;
      }
    } else if (a == "--seconds") {
      if (!value(v)) return cl;
      if (!ToDouble(v, cl.seconds)) {
        error = "--seconds takes a number of seconds, not " + v;
        return cl;
      }
    } else {
      error = "unknown option " + a;
      return cl;
    }
  }
  return cl;
}

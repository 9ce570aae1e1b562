#pragma once
// The error texts a request reports, as a player-facing engine would word them.
#include <string>

namespace httplib {
enum class Error;
}

namespace net {

class HttpTexts {
 public:
  static constexpr const char* kMalformedUrl = "Malformed URL";
  static constexpr const char* kAborted = "Request aborted";

  // What went wrong below HTTP, in words ("Cannot connect to destination host").
  static std::string TransportError(httplib::Error error);
  // "HTTP/1.1 404 Not Found"; codes without a known phrase give "HTTP/1.1 599".
  static std::string StatusLine(int status);
};

}  // namespace net

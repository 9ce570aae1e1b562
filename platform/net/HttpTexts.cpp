/*
 * Turns failure codes into the texts a request reports as its error. Exchange::Run uses
 * TransportError when no usable answer came or the redirects ran out, and StatusLine for statuses
 * from 400 up. Both scan a small constant table and fall back to a text that still identifies the
 * code, so neither returns an empty string.
 */
#include "platform/net/HttpTexts.h"

#include <httplib.h>

namespace net {

std::string HttpTexts::TransportError(httplib::Error error) {
  struct Entry {
    httplib::Error error;
    const char* text;
  };
  // Canceled shares kAborted with Exchange::Run, so both ways of reporting a stopped request read
  // the same.
  static constexpr Entry kTexts[] = {
      {httplib::Error::Connection, "Cannot connect to destination host"},
      {httplib::Error::BindIPAddress, "Cannot bind the local address"},
      {httplib::Error::Read, "Connection dropped while receiving data"},
      {httplib::Error::Write, "Connection dropped while sending data"},
      {httplib::Error::ExceedRedirectCount, "Redirect limit exceeded"},
      {httplib::Error::Canceled, kAborted},
      {httplib::Error::SSLConnection, "Unable to complete SSL connection"},
      {httplib::Error::SSLLoadingCerts, "Unable to load the trusted certificates"},
      {httplib::Error::SSLServerVerification, "Certificate of the server could not be verified"},
      {httplib::Error::Compression, "Unable to decompress the answer"},
      {httplib::Error::ConnectionTimeout, "Request timeout"},
  };
  for (const Entry& e : kTexts)
    if (e.error == error) return e.text;
  // Errors outside the table keep httplib's own name for them in the brackets.
  return "Unknown network error (" + httplib::to_string(error) + ")";
}

std::string HttpTexts::StatusLine(int status) {
  struct Entry {
    int status;
    const char* phrase;
  };
  static constexpr Entry kPhrases[] = {
      {400, "Bad Request"},
      {401, "Unauthorized"},
      {403, "Forbidden"},
      {404, "Not Found"},
      {405, "Method Not Allowed"},
      {408, "Request Timeout"},
      {409, "Conflict"},
      {410, "Gone"},
      {413, "Payload Too Large"},
      {414, "URI Too Long"},
      {415, "Unsupported Media Type"},
      {429, "Too Many Requests"},
      {500, "Internal Server Error"},
      {501, "Not Implemented"},
      {502, "Bad Gateway"},
      {503, "Service Unavailable"},
      {504, "Gateway Timeout"},
  };
  // The protocol version is fixed text, not taken from the answer. 503 gives "HTTP/1.1 503 Service
  // Unavailable"; 418, which has no entry, stays "HTTP/1.1 418".
  std::string line = "HTTP/1.1 " + std::to_string(status);
  for (const Entry& e : kPhrases)
    if (e.status == status) return line + " " + e.phrase;
  return line;
}

}  // namespace net

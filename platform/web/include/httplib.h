#pragma once
// The web build has no cpp-httplib (the browser carries its requests). This names
// the transport errors that net::HttpTexts words, so that it builds unchanged.
#include <string>

namespace httplib {

enum class Error {
  Success, Unknown, Connection, BindIPAddress, Read, Write, ExceedRedirectCount, Canceled,
  SSLConnection, SSLLoadingCerts, SSLServerVerification, UnsupportedMultipartBoundaryChars,
  Compression, ConnectionTimeout,
};

inline std::string to_string(Error e) {
  return std::to_string(static_cast<int>(e));
}

}  // namespace httplib

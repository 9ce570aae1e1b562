#pragma once
// Web requests of the game. Each runs on a worker thread of its own; the main
// thread only looks at the outcome once done() is true, and a timed sequence
// waits for one with `co_await request;` (tested once per frame).
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Sequence.h"
#include "platform/net/Form.h"

namespace net {

enum class Result {
  InProgress,
  Success,
  ConnectionError,  // no connection, name not resolved, connection dropped, bad address
  ProtocolError,    // the server answered with an HTTP error status (400 and up)
};

class Exchange;

class Request {
 public:
  // Header lines sent with a request, as name and value.
  using Headers = std::vector<std::pair<std::string, std::string>>;

  // Starts the request at once. There is no time limit on the answer.
  static Request Get(std::string url, Headers headers = {});
  // Sends the form URL-encoded (application/x-www-form-urlencoded).
  static Request Post(std::string url, const Form& form);

  Request() = default;
  Request(Request&&) noexcept = default;
  Request& operator=(Request&& other) noexcept;
  Request(const Request&) = delete;
  Request& operator=(const Request&) = delete;
  // Abandons a request still running: its connection is shut and nothing it
  // finds reaches anyone.
  ~Request();

  bool done() const;
  Result result() const;
  // Empty on success; the transport's text or "HTTP/1.1 404 Not Found" otherwise.
  const std::string& error() const;
  // The HTTP status, 0 when no answer came.
  int status() const;
  // The answer body, whatever the status.
  const std::string& text() const;
  // The answer's first header of that name (in any case); empty when it has none.
  std::string header(std::string_view name) const;
  const std::string& url() const;

  // Blocks the calling thread until done (tools and tests; never the game).
  void Wait() const;
  // Lets a timed sequence wait until the request is done.
  engine::Until operator co_await() const;

  // The certificate file that https answers are checked against; empty (the
  // default) trusts the system's store. Certificates are always verified.
  static void SetCaCertFile(std::string path);
  // Requests still running on worker threads, abandoned ones included.
  static int RunningCount();

 private:
  explicit Request(std::shared_ptr<Exchange> exchange) : exchange_(std::move(exchange)) {}
  void Abandon();
  std::shared_ptr<Exchange> exchange_;
};

}  // namespace net

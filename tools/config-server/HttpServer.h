#pragma once
// The HTTP/1.1 listener under the configuration server. Connections are served
// asynchronously on a few threads, so a client that sends slowly costs a socket
// and a timer, never a thread. Every request must bring its headers within a
// deadline; a client address may hold only so many connections; bodies share one
// limit whatever their type.
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace configserver {

struct HttpLimits {
  // Largest request body, of any content type.
  std::size_t maxBody = 16 * 1024;
  // Largest request line and headers together.
  std::size_t maxHeader = 8 * 1024;
  // From a connection's start (or its previous answer) to the end of the headers.
  std::chrono::milliseconds headerDeadline{5000};
  // From the end of the headers to the end of the body, and for writing an answer.
  std::chrono::milliseconds bodyDeadline{5000};
  // Connections one client address may hold at once; 0 for no cap (behind a proxy).
  int connectionsPerAddress = 128;
  // Threads that serve the connections; 0 for one per core (at least 4).
  int threads = 0;
};

struct HttpRequest {
  std::string method;  // "GET", "POST", ...
  std::string path;    // the target without its query
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  // The first header of that name (any case); empty when absent.
  std::string Header(std::string_view name) const;
};

struct HttpResponse {
  int status = 200;
  std::string contentType = "application/json";
  std::string body;
  std::vector<std::pair<std::string, std::string>> headers;
};

class HttpServer {
 public:
  // The answer to a request.
  using Handler = std::function<HttpResponse(const HttpRequest&)>;
  // The answer to a request refused before it reached the handler (413, 400, 503, ...).
  using Refusal = std::function<HttpResponse(int status, const std::string& why)>;
  // Told after each answer went out: the path ("" when unreadable), the status,
  // and the seconds from the complete request to the written answer.
  using Observer = std::function<void(const std::string& path, int status, double seconds)>;

  HttpServer(HttpLimits limits, Handler handler, Refusal refusal, Observer observer);
  ~HttpServer();
  HttpServer(const HttpServer&) = delete;
  HttpServer& operator=(const HttpServer&) = delete;

  // Listens on address:port (0: a free port); returns the port. Throws
  // std::runtime_error naming the address when it cannot.
  int Start(const std::string& address, int port);
  // Stops accepting at once. Requests under way get up to `grace` to be answered
  // (with "Connection: close"); idle connections are closed. Then every thread
  // is joined. Safe to call twice.
  void Stop(std::chrono::milliseconds grace = std::chrono::milliseconds(0));
  bool running() const;

  struct Impl;

 private:
  HttpLimits limits_;
  Handler handler_;
  Refusal refusal_;
  Observer observer_;
  std::unique_ptr<Impl> impl_;
};

}  // namespace configserver
